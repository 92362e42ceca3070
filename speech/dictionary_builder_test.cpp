/*
 * Builds dictionaries from files in a temporary test folder and reads them back through
 * readIndexFile, soundFilePath and TPronDict to check what readers would get. The fixture writes
 * each Recording as a 16-bit mono WAV, hands the list to buildDictionary, and maps each read-back
 * entry to its recording by key and speaker. The tests cover sound offsets, the split into index
 * files and their sort order, stereo mixdown, resampling, refused input, sound-file codes across
 * rebuilds, rebuilds that fail or are empty, and where keys of index byte zero end up.
 */
#include "speech/dictionary_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "audio/wav_file.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_files.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"
#include "speech/key_text.h"
#include "speech/playable_entry.h"
#include "speech/pron_dict.h"

namespace nerq::speech {
namespace {

// Distinct sample bytes per file, so that a sound put at the wrong offset shows.
std::string samples(std::size_t count, char seed) {
    std::string data(count, '\0');
    // Byte i is seed + 3·i, wrapping as char; samples(4, 2) gives 2, 5, 8, 11.
    for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<char>(seed + static_cast<char>(i * 3));
    return data;
}

std::string writeWav(const stream::TestFolder& folder, const std::string& name, int channels, int bits,
                     const std::string& data, std::uint32_t rate = 22050) {
    // The size argument is the header size plus the sample bytes.
    const std::string wav = audio::wavHeader(channels, rate, audio::kWavHeaderSize + std::int64_t(data.size()), bits);
    // Returns what folder.write returns, which the index-byte test uses directly as an entry's
    // sound path.
    return folder.write(name, wav + data);
}

// Names starting with "." separated by blanks; the tests expect "" so that no temporary sibling
// outlives a build.
std::string hiddenFilesIn(const std::string& dir) {
    std::string names;
    for (const auto& item : std::filesystem::directory_iterator(dir))
        if (item.path().filename().string().starts_with(".")) names += item.path().filename().string() + " ";
    return names;
}

// charset is 204 with the Cyrillic keys and 0 with the Latin ones; data becomes the WAV's sample
// bytes.
struct Recording {
    const char* keyUtf8;
    std::uint8_t charset;
    std::uint8_t speaker;
    std::string data;
};

class DictionaryBuilder : public ::testing::Test {
protected:
    // Writes w0.wav, w1.wav, … anew on each call, so rebuild tests can call it again and get the
    // same recordings.
    std::vector<ListedEntry> list() {
        std::vector<ListedEntry> entries;
        for (std::size_t i = 0; i < recordings.size(); ++i) {
            const auto& r = recordings[i];
            const std::string name = "w" + std::to_string(i) + ".wav";
            writeWav(folder, name, 1, 16, r.data);
            entries.push_back({keyFromUtf8(r.keyUtf8, r.charset), r.charset, r.speaker, folder.path(name)});
        }
        return entries;
    }
    // Matches on the converted key and the speaker; nullptr when no recording matches, which the
    // first test asserts against.
    const Recording* recordingOf(const audio::TAudioSeg& e) const {
        for (const auto& r : recordings)
            if (keyFromUtf8(r.keyUtf8, r.charset) == e.key && r.speaker == e.speaker) return &r;
        return nullptr;
    }

    stream::TestFolder folder;
    // The sample counts add up to 40 + 6 + 10 + 8 + 12 + 4 = 80 bytes, the sound-file size
    // expected below.
    std::vector<Recording> recordings{
        {"дом", 204, 0, samples(40, 1)},        {"во\u0301да", 204, 1, samples(6, 2)},
        {"ба", 204, 0, samples(10, 3)},         {"Haus", 0, 2, samples(8, 4)},
        {"да\\acu ма", 204, 0, samples(12, 5)}, {"вода\u0301", 204, 1, samples(4, 6)},
    };
};

TEST_F(DictionaryBuilder, EveryEntryReadsBackWithItsOwnSound) {
    const auto built = buildDictionary("TESTDE", folder.path(""), list());
    EXPECT_EQ(built.entryCount, recordings.size());
    const std::string sounds = stream::TestFolder::read(built.soundFile);
    std::size_t seen = 0;
    for (const auto& file : built.indexFiles) {
        for (const auto& e : readIndexFile(file)) {
            const Recording* r = recordingOf(e);
            ASSERT_NE(r, nullptr) << e.key;
            EXPECT_EQ(sounds.substr(e.start, e.stop - e.start), r->data);
            EXPECT_EQ(e.charset, r->charset);
            // Every recording is 16-bit mono at the WAV default of 22050 Hz, so all entries share
            // these header values; soundFlags 1 goes with 16-bit samples, as the stereo test
            // shows.
            EXPECT_EQ(e.headerSize, 24);
            EXPECT_EQ(e.sampleRate, 22050);
            EXPECT_EQ(e.format, 0);
            EXPECT_EQ(e.soundFlags, 1);
            // A first build in an empty folder takes code "00".
            EXPECT_EQ(std::string(e.soundFileCode, 2), "00");
            ++seen;
        }
    }
    EXPECT_EQ(seen, recordings.size());
    EXPECT_EQ(sounds.size(), 80u);
}

TEST_F(DictionaryBuilder, IndexFilesSplitByFirstCollationByteAndSorted) {
    const auto built = buildDictionary("TESTDE", folder.path(""), list());
    ASSERT_EQ(built.indexFiles.size(), 4u);  // б, в, д, H
    for (const auto& file : built.indexFiles) {
        const auto entries = readIndexFile(file);
        ASSERT_FALSE(entries.empty());
        // The byte is taken from the first entry; the file name must encode it, and every later
        // entry must share it and not sort before its predecessor.
        const std::uint8_t byte = indexByteOfKey(entries[0].key, entries[0].charset);
        EXPECT_EQ(std::filesystem::path(file).filename().string(), indexFileName("TESTDE", byte));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(indexByteOfKey(entries[i].key, entries[i].charset), byte);
            if (i == 0) continue;
            EXPECT_LE(text::compareKeys(entries[i - 1].key, entries[i].key, entries[i - 1].charset, 0,
                                        entries[i].charset),
                      0);
        }
    }
    // Latin H sorts first; the last file holds both keys that start with д.
    const auto last = readIndexFile(built.indexFiles[3]);
    ASSERT_EQ(last.size(), 2u);
    // compareKeys puts "да\acu ма" ahead of "дом".
    EXPECT_EQ(last[0].key, keyFromUtf8("да\\acu ма", 204));
    EXPECT_EQ(last[1].key, keyFromUtf8("дом", 204));
}

TEST_F(DictionaryBuilder, StereoIsMixedDownToMonoAndKeepsItsSampleSize) {
    // 8-bit frames (left, right): (0x80, 0x90) (0x10, 0x30) (0xFF, 0xFD)
    writeWav(folder, "s8.wav", 2, 8, std::string("\x80\x90\x10\x30\xFF\xFD", 6));
    // 16-bit frames: (1000, 3000) (-2000, -4000)
    writeWav(folder, "s16.wav", 2, 16, std::string("\xE8\x03\xB8\x0B\x30\xF8\x60\xF0", 8));
    const auto built = buildDictionary("TESTDE", folder.path(""),
                                       {{"a", 0, 0, folder.path("s8.wav")}, {"b", 0, 0, folder.path("s16.wav")}});
    std::vector<audio::TAudioSeg> entries;
    for (const auto& file : built.indexFiles)
        for (const auto& e : readIndexFile(file)) entries.push_back(e);
    ASSERT_EQ(entries.size(), 2u);
    const std::string sounds = stream::TestFolder::read(built.soundFile);
    // The file of "a" has the lower index byte, so its entry is read first; 8-bit sound gets
    // soundFlags 0.
    EXPECT_EQ(entries[0].soundFlags, 0);
    // Each mono sample is the mean of its frame: (0x80 + 0x90) / 2 = 0x88, (0x10 + 0x30) / 2 =
    // 0x20, (0xFF + 0xFD) / 2 = 0xFE.
    EXPECT_EQ(sounds.substr(entries[0].start, entries[0].stop - entries[0].start), "\x88\x20\xFE");
    EXPECT_EQ(entries[1].soundFlags, 1);
    // (1000 + 3000) / 2 = 2000 is 0x07D0, stored D0 07; (−2000 − 4000) / 2 = −3000 is 0xF448,
    // stored 48 F4.
    EXPECT_EQ(sounds.substr(entries[1].start, entries[1].stop - entries[1].start),
              std::string("\xD0\x07\x48\xF4", 4));  // 2000, -3000
    for (const auto& e : entries) EXPECT_EQ(e.sampleRate, 22050);
}

TEST_F(DictionaryBuilder, OtherRatesAreResampledToADictionaryRate) {
    const struct {
        std::uint32_t rate;
        std::uint16_t expected;
    } cases[] = {{8000, 11025}, {11025, 11025}, {16000, 22050}, {32000, 44100}, {48000, 44100}, {96000, 44100}};
    for (const auto& c : cases) {
        const std::size_t frames = c.rate / 10;  // 100 ms
        writeWav(folder, "r.wav", 1, 16, std::string(frames * 2, '\0'), c.rate);
        // Each case rebuilds TESTDE in the same folder; with the single key "r" there is one index
        // file holding one entry.
        const auto built = buildDictionary("TESTDE", folder.path(""), {{"r", 0, 0, folder.path("r.wav")}});
        const auto entry = readIndexFile(built.indexFiles.at(0)).at(0);
        EXPECT_EQ(entry.sampleRate, c.expected) << c.rate;
        // Rounded up: at 8000 Hz, 800 frames give ceil(800 · 11025 / 8000) = ceil(1102.5) = 1103
        // frames, i.e. 2206 bytes.
        const std::size_t expectedFrames = (frames * c.expected + c.rate - 1) / c.rate;  // the same 100 ms
        EXPECT_EQ(entry.stop - entry.start, expectedFrames * 2) << c.rate;
        EXPECT_EQ(unplayableReason(entry), "");
    }
}

TEST_F(DictionaryBuilder, SoundTheEngineCannotPlayIsRefusedNamingTheFile) {
    const std::string testdata = NERQ_AUDIO_TESTDATA "/";
    folder.write("empty.wav", audio::wavHeader(1, 22050, audio::kWavHeaderSize + 2, 16));  // data: none
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {folder.path("empty.wav"), "kein Sound"},
        {testdata + "tone_22050_stereo_56k.mp3", "Bitrate 56"},
        {testdata + "tone_32000_mono_48k_info.mp3", "32000 Hz, Mono"},
    };
    for (const auto& c : cases) {
        try {
            buildDictionary("TESTDE", folder.path(""), {{"x", 0, 0, c.file}});
            ADD_FAILURE() << c.file;
        } catch (const NerqError& error) {
            // The message text is taken as Windows-1252 and converted to UTF-8 before it is
            // searched for the path and the reason.
            const std::string message = text::toDisplayUtf8(error.what(), text::CodePage::Western1252);
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    // No refusal may leave an index file behind.
    EXPECT_TRUE(findIndexFiles(folder.path(""), "TESTDE").empty());
}

TEST_F(DictionaryBuilder, ARebuildTakesANewSoundFileAndRemovesTheOldOne) {
    const auto first = buildDictionary("TESTDE", folder.path(""), list());
    EXPECT_EQ(std::filesystem::path(first.soundFile).filename(), "TESTDE00.rso");
    const auto second = buildDictionary("TESTDE", folder.path(""), list());
    // "00" is still named by the old index files, so the rebuild takes the next free code.
    EXPECT_EQ(std::filesystem::path(second.soundFile).filename(), "TESTDE01.rso");
    EXPECT_FALSE(std::filesystem::exists(first.soundFile));
    for (const auto& file : second.indexFiles)
        for (const auto& e : readIndexFile(file)) EXPECT_EQ(std::string(e.soundFileCode, 2), "01");
    const auto third = buildDictionary("TESTDE", folder.path(""), list());
    // The second build removed TESTDE00.rso and its index files name only "01", so "00" is free
    // again.
    EXPECT_EQ(third.soundFile, first.soundFile);
    EXPECT_FALSE(std::filesystem::exists(second.soundFile));
    EXPECT_EQ(hiddenFilesIn(folder.path("")), "");
}

// The dictionary as a reader hears it: the sound of each key.
std::map<std::string, std::string> soundsByKey(const std::string& dir) {
    std::map<std::string, std::string> sounds;
    for (const auto& file : findIndexFiles(dir, "TESTDE")) {
        // Skipped because the failure test puts a directory named like an index file into the
        // folder.
        if (!std::filesystem::is_regular_file(file)) continue;
        for (const auto& e : readIndexFile(file)) {
            const std::string all = stream::TestFolder::read(soundFilePath(dir, "TESTDE", e.soundFileCode));
            sounds[e.key + "/" + std::to_string(e.speaker)] = all.substr(e.start, e.stop - e.start);
        }
    }
    return sounds;
}

TEST_F(DictionaryBuilder, AFailedOrEmptyRebuildLeavesTheOldDictionaryPlayingItsOwnSound) {
    buildDictionary("TESTDE", folder.path(""), list());
    const auto before = soundsByKey(folder.path(""));
    ASSERT_EQ(before.size(), recordings.size());
    EXPECT_THROW(buildDictionary("TESTDE", folder.path(""), {}), NerqError);
    EXPECT_EQ(soundsByKey(folder.path("")), before);
    // A folder where the new index file for "Z" must go: its rename fails after the sound file
    // and the index files before it were put in place, which address the new sound file.
    std::filesystem::create_directory(folder.path("TESTDE5A.AIX"));
    writeWav(folder, "z.wav", 1, 16, samples(30, 7));
    auto entries = list();
    // "Zug" needs the index file that the directory made above now blocks.
    entries.push_back({"Zug", 0, 0, folder.path("z.wav")});
    EXPECT_THROW(buildDictionary("TESTDE", folder.path(""), entries), NerqError);
    // The map stays equal because list() yields the same recordings: index files renamed before
    // the failure address the new sound file holding the same bytes, the rest still address the
    // old one, and "Zug" sits in no renamed file.
    EXPECT_EQ(soundsByKey(folder.path("")), before);
    EXPECT_EQ(hiddenFilesIn(folder.path("")), "");
}

TEST_F(DictionaryBuilder, ARebuildRemovesIndexFilesItNoLongerWrites) {
    buildDictionary("TESTDE", folder.path(""), list());
    writeWav(folder, "x.wav", 1, 16, samples(4, 1));
    const auto built = buildDictionary("TESTDE", folder.path(""), {{"Zug", 0, 0, folder.path("x.wav")}});
    // Only the file of "Zug" is left; the four older index files are removed.
    EXPECT_EQ(findIndexFiles(folder.path(""), "TESTDE"), built.indexFiles);
    EXPECT_EQ(built.indexFiles.size(), 1u);
}

TEST_F(DictionaryBuilder, RefusesBadNamesAndSoundFiles) {
    // "AB..CD" has six characters but "." is not allowed; "DÖM12" is six bytes in UTF-8, but those
    // of Ö are no ASCII letters.
    for (const char* name : {"KURZ", "SIEBENN", "A/B/CD", "AB..CD", "DÖM12"}) {
        try {
            buildDictionary(name, folder.path(""), list());
            ADD_FAILURE() << name;
        } catch (const NerqError& error) {
            EXPECT_NE(std::string(error.what()).find("sechs Zeichen aus Buchstaben"), std::string::npos) << name;
        }
    }
    // A file with no WAV header and a file that does not exist are refused alike.
    folder.write("not.wav", "kein Sound");
    EXPECT_THROW(buildDictionary("TESTDE", folder.path(""), {{"x", 0, 0, folder.path("not.wav")}}),
                 NerqError);
    EXPECT_THROW(buildDictionary("TESTDE", folder.path(""), {{"x", 0, 0, folder.path("none.wav")}}),
                 NerqError);
}

TEST_F(DictionaryBuilder, AKeyTooLongForItsEntryLeavesNoFiles) {
    writeWav(folder, "x.wav", 1, 16, samples(4, 1));
    // One byte longer than the 16-bit key length allows; the build must fail while encoding,
    // before any file is written.
    const std::string longKey(65536, 'a');
    EXPECT_THROW(buildDictionary("TESTDE", folder.path(""), {{longKey, 0, 0, folder.path("x.wav")}}),
                 NerqError);
    EXPECT_FALSE(std::filesystem::exists(folder.path("TESTDE00.rso")));
    EXPECT_TRUE(findIndexFiles(folder.path(""), "TESTDE").empty());
}

TEST_F(DictionaryBuilder, TakesMp3FramesAtTheBitRatesAnEntryCanState) {
    const std::string testdata = NERQ_AUDIO_TESTDATA "/";
    const auto built = buildDictionary("TESTDE", folder.path(""),
                                       {{"ab", 0, 0, testdata + "tone_44100_mono_48k.mp3"},
                                        {"ac", 0, 0, testdata + "tone_22050_mono_32k.mp3"}});
    const auto entries = readIndexFile(built.indexFiles.at(0));
    ASSERT_EQ(entries.size(), 2u);
    // Both keys begin with "a", so they share the first index file, in key order.
    EXPECT_EQ(entries[0].format, 64);
    EXPECT_EQ(entries[0].sampleRate, 44100);
    EXPECT_EQ(entries[1].format, 32);
    EXPECT_EQ(entries[1].soundFlags, 1);
    // The stereo 56k file that the refusal test names is refused here too.
    EXPECT_THROW(
        buildDictionary("TESTDE", folder.path(""), {{"c", 0, 0, testdata + "tone_22050_stereo_56k.mp3"}}),
        NerqError);
}

}  // namespace
}  // namespace nerq::speech

namespace nerq::speech {
namespace {

// Keys whose first collation byte is 0 ("%%fehlt") go to the lowest file readers open; with no
// other key they get a file of their own that readers do open.
TEST(DictionaryBuilderIndexBytes, KeysOfByteZeroGoWhereLookUpsSearchThem) {
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> files;
    } cases[] = {{{"%%fehlt", "b", "c"}, {"TESTDE42.AIX", "TESTDE43.AIX"}}, {{"%%fehlt"}, {"TESTDE01.AIX"}}};
    for (const auto& c : cases) {
        stream::TestFolder folder;
        std::vector<ListedEntry> entries;
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            entries.push_back({c.keys[i], 0, 0, writeWav(folder, "k" + std::to_string(i) + ".wav", 1, 16, samples(8, 5))});
        const BuiltDictionary built = buildDictionary("TESTDE", folder.path(""), entries);
        std::vector<std::string> names;
        for (const std::string& path : built.indexFiles) names.push_back(std::filesystem::path(path).filename());
        EXPECT_EQ(names, c.files);
        TPronDict dict;
        dict.setFileName(folder.path("TESTDE??.AIX"));
        audio::TAudioSeg entry;
        LookupState state;
        for (const std::string& key : c.keys) EXPECT_TRUE(dict.lookup(key.c_str(), entry, state, 0, kAnySpeaker, 0)) << key;
    }
}

}  // namespace
}  // namespace nerq::speech
