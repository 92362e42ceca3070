#include "speech/dictionary_builder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_files.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"
#include "speech/sound_source.h"

namespace nerq::speech {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<audio::TAudioSeg>;
using SoundCode = std::array<char, 2>;

void checkName(const std::string& wbName) {
    if (wbName.size() != 6 || !std::all_of(wbName.begin(), wbName.end(), isDictionaryNameChar))
        throw NerqError(text::de("Ungültiger Wörterbuchname „" + wbName + "“: " + kWbNameRule));
}

// Appends the sound to `sounds` and returns the entry that addresses it.
audio::TAudioSeg addSound(const ListedEntry& listed, std::string& sounds, const SoundCode& code) {
    const SoundSource source = loadSoundSource(listed.soundPath);
    if (sounds.size() + source.bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw NerqError(text::de("Die Sound-Datei würde größer als 4 GB"));
    audio::TAudioSeg seg;
    seg.key = listed.key;
    seg.headerSize = kShortHeaderSize;
    seg.start = static_cast<std::uint32_t>(sounds.size());
    sounds += source.bytes;
    seg.stop = static_cast<std::uint32_t>(sounds.size());
    seg.sampleRate = source.sampleRate;
    seg.charset = listed.charset;
    seg.speaker = listed.speaker;
    seg.format = source.format;
    seg.soundFlags = source.soundFlags;
    seg.soundFileCode[0] = code[0];
    seg.soundFileCode[1] = code[1];
    // Longer keys are refused by encodeEntry before any file is written.
    seg.keyLength = static_cast<std::uint16_t>(std::min<std::size_t>(seg.key.size(), 65535));
    return seg;
}

void sortByKey(Entries& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return text::compareKeys(a.key, b.key, a.charset, 0, b.charset) < 0;
    });
}

std::string encodeAll(const Entries& entries) {
    std::string data;
    for (const auto& entry : entries) data += encodeEntry(entry);
    return data;
}

// What a build replaces: the index files of the name and the sound files they address.
struct OldDictionary {
    std::vector<std::string> indexFiles;
    std::set<SoundCode> soundCodes;
};

OldDictionary oldDictionary(const std::string& outDir, const std::string& wbName) {
    OldDictionary old;
    old.indexFiles = findIndexFiles(outDir, wbName);
    for (const auto& file : old.indexFiles) {
        try {
            for (const auto& entry : readIndexFile(file)) old.soundCodes.insert({entry.soundFileCode[0], entry.soundFileCode[1]});
        } catch (const NerqError&) {
            // A damaged old index file is replaced like the others; its sound files stay.
        }
    }
    return old;
}

// A sound-file code whose file neither exists nor is named by the old entries: the new sound
// file never overwrites sound the old index files still address.
SoundCode freshSoundCode(const std::string& outDir, const std::string& wbName, const std::set<SoundCode>& used) {
    for (char tens = '0'; tens <= '9'; ++tens) {
        for (char ones = '0'; ones <= '9'; ++ones) {
            const SoundCode code{tens, ones};
            std::error_code error;
            if (!used.contains(code) && !fs::exists(fs::symlink_status(soundFilePath(outDir, wbName, code.data()), error)))
                return code;
        }
    }
    throw NerqError(text::de("Kein freier Name für die Sound-Datei in " + outDir));
}

std::string writeFailure(const std::string& path) {
    const int error = errno;
    std::string why = "Schreibfehler " + std::to_string(error);
    if (error == ENOSPC) why = "Datenträger voll";
    if (error == EFBIG) why = "Größengrenze für Dateien erreicht";
    if (error == EDQUOT) why = "Kontingent erschöpft";
    return text::de("„" + path + "“ kann nicht geschrieben werden (" + why + "); das Wörterbuch bleibt, wie es war");
}

// A file of the new dictionary, complete beside its final name before any file is renamed.
std::unique_ptr<stream::TemporarySibling> writeBeside(const std::string& path, const std::string& bytes) {
    // Earlier builds named their temporaries "<name>.~PID.N".
    auto file = std::make_unique<stream::TemporarySibling>(path, stream::userFileMode(),
                                                           stream::kHiddenForm | stream::kNumberedForm);
    if (!file->valid()) throw NerqError(text::de("„" + path + "“ kann nicht angelegt werden"));
    if (!file->append(bytes.data(), bytes.size())) throw NerqError(writeFailure(path));
    return file;
}

// Puts the new files in place: first the sound file under its new name, then each index file,
// so every index file in the folder, old or new, addresses a complete sound file of its own.
// Then what only the old dictionary used goes.
void replaceDictionary(std::unique_ptr<stream::TemporarySibling> sound,
                       std::vector<std::unique_ptr<stream::TemporarySibling>> indexFiles, const OldDictionary& old,
                       const std::string& outDir, const std::string& wbName, const SoundCode& code) {
    if (!sound->commit()) throw NerqError(writeFailure(sound->target()));
    for (std::size_t i = 0; i < indexFiles.size(); ++i) {
        if (indexFiles[i]->commit()) continue;
        const std::string failure = writeFailure(indexFiles[i]->target());
        std::error_code ignored;
        if (i == 0) fs::remove(sound->target(), ignored);  // no index file names it yet
        throw NerqError(failure);
    }
    std::vector<std::string> written;
    for (const auto& index : indexFiles) written.push_back(index->target());
    std::error_code ignored;
    for (const auto& path : old.indexFiles)
        if (std::find(written.begin(), written.end(), path) == written.end()) fs::remove(path, ignored);
    for (const auto& oldCode : old.soundCodes)
        if (oldCode != code && std::all_of(oldCode.begin(), oldCode.end(), isDictionaryNameChar))
            fs::remove(soundFilePath(outDir, wbName, oldCode.data()), ignored);
}

// Readers never open the files of the bytes 0 and 255 (255 ends the list of index bytes, 0 is
// never added to it): keys with a first byte of 0 are looked for in the lowest file, those
// with 255 in the highest, so that is where they go.
std::map<std::uint8_t, Entries> groupByIndexFile(Entries entries) {
    std::map<std::uint8_t, Entries> groups;
    for (auto& entry : entries) groups[indexByteOfKey(entry.key, entry.charset)].push_back(std::move(entry));
    const auto moveGroup = [&groups](std::uint8_t from, std::uint8_t to) {
        const auto found = groups.find(from);
        if (found == groups.end() || from == to) return;
        Entries moved = std::move(found->second);
        groups.erase(found);
        auto& target = groups[to];
        target.insert(target.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    };
    std::vector<std::uint8_t> readable;
    for (const auto& entry : groups)
        if (entry.first != 0 && entry.first != 255) readable.push_back(entry.first);
    moveGroup(0, readable.empty() ? 1 : readable.front());
    moveGroup(255, readable.empty() ? 1 : readable.back());
    return groups;
}

}  // namespace

BuiltDictionary buildDictionary(const std::string& wbName, const std::string& outDir,
                                const std::vector<ListedEntry>& entries) {
    checkName(wbName);
    if (entries.empty())
        throw NerqError(text::de("Die Liste enthält keine Einträge; das vorhandene Wörterbuch bleibt unverändert"));
    std::error_code error;
    fs::create_directories(outDir, error);
    if (error) throw NerqError(text::de("Der Ordner „" + outDir + "“ kann nicht angelegt werden"));
    const OldDictionary old = oldDictionary(outDir, wbName);
    const SoundCode code = freshSoundCode(outDir, wbName, old.soundCodes);
    std::string sounds;
    Entries segs;
    for (const auto& listed : entries) segs.push_back(addSound(listed, sounds, code));
    auto byIndexByte = groupByIndexFile(std::move(segs));
    // Everything is encoded before the first file is written, so a bad entry leaves no files.
    BuiltDictionary built;
    std::vector<std::string> indexData;
    for (auto& [indexByte, group] : byIndexByte) {
        sortByKey(group);
        built.indexFiles.push_back((fs::path(outDir) / indexFileName(wbName, indexByte)).string());
        indexData.push_back(encodeAll(group));
        built.entryCount += group.size();
    }
    built.soundFile = soundFilePath(outDir, wbName, code.data());
    auto sound = writeBeside(built.soundFile, sounds);
    std::vector<std::unique_ptr<stream::TemporarySibling>> indexFiles;
    for (std::size_t i = 0; i < indexData.size(); ++i) indexFiles.push_back(writeBeside(built.indexFiles[i], indexData[i]));
    replaceDictionary(std::move(sound), std::move(indexFiles), old, outDir, wbName, code);
    return built;
}

}  // namespace nerq::speech
