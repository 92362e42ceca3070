#pragma once
// TPronDict: an opened talking dictionary, its published properties and the look-up of entries
// by key. No dictionary file is held open; each look-up sees its index file as it is on disk
// now (a decoded file is kept only while it stays unchanged).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/codec.h"
#include "audio/waver.h"
#include "speech/dictionary_properties.h"
#include "speech/lookup.h"
#include "speech/sound_file_cache.h"
#include "speech/property_file.h"
#include "speech/speech_actions.h"
#include "speech/speech_string.h"
#include "speech/text_reading.h"

namespace nerq::speech {

namespace aix_version {
inline constexpr int kNone = 0;           // no dictionary named
inline constexpr int kNameTooShort = -2;  // fewer than 7 characters
inline constexpr int kUnreadable = -1;    // no index file longer than two bytes could be read
inline constexpr int kVersion1 = 1;
inline constexpr int kVersion2 = 2;
}  // namespace aix_version

// The next missing sound file is reported at once, as in a new program run.
void forgetMissingSoundReport();

class TPronDict : public SpeechActions {
public:
    TPronDict();
    TPronDict(const TPronDict&) = delete;
    TPronDict& operator=(const TPronDict&) = delete;
    // Opens the dictionary whose index files the name matches: "DIR/WBNAME??.AIX" or any name
    // whose last six characters stand for "??.AIX" ("DIR/WBNAME3F.AIX"). An empty name closes.
    void setFileName(const std::string& value);

    const std::string& fileName() const { return fileName_; }
    const std::string& aixPath() const { return aixPath_; }  // ends in '/'
    const std::string& rsoPath() const { return rsoPath_; }  // ends in '/'
    const std::string& wbName() const { return wbName_; }
    std::string wbLinkName() const { return {}; }
    int aixVersion() const { return aixVersion_; }
    std::uint8_t ipaPrefixSize() const { return ipaPrefixSize_; }
    std::string propertyFileName() const;
    const TSpeakerOrder& speakerOrder() const { return speakerOrder_; }
    const std::vector<std::string>& speakers() const { return texts_.speakers; }
    // The picture of the speaker with that character code, "0" to "z"; empty for others.
    std::string speakerPicture(char code) const;
    const std::string& predef() const { return texts_.predef; }
    const std::string& feedback() const { return texts_.feedback; }
    const std::string& secondFeedback() const { return texts_.e; }

    // Single values of the property file, which is opened anew for each call.
    PropertyFile propertyFile() const { return PropertyFile(propertyFileName()); }

    bool lookup(const char* key, audio::TAudioSeg& entry, LookupState& state, unsigned options,
                std::uint8_t speaker, int charset) {
        return lookup_.lookup(key, entry, state, options, speaker, charset);
    }
    const KeyLookup& keyLookup() const { return lookup_; }

    // The index file of an available index byte.
    std::string indexPath(std::uint8_t indexByte) const;

    // The wave output that receives all sound; none: nothing is queued.
    audio::TWaver* waver() const { return waver_; }
    void setWaver(audio::TWaver* waver) { waver_ = waver; }
    // Who reads numbers, dates and text in speech strings; none: they say nothing.
    void setTextReading(TextReading* reading) { textReading_ = reading ? reading : &silentReading_; }
    // Pause unit, segment tag and spoken flag, set by the speech engine window as well.
    SpeechState& speechState() { return speechState_; }

    // Queues the sound of a found entry.
    void PlayEntry(const audio::TAudioSeg& entry, int tag);
    // Looks the key up with the fallback chain and plays what it finds.
    bool SpeakWord(const std::string& key, int charset, int tag, bool fallback, std::uint8_t speaker);
    // Stops the wave output, then plays every entry from the first not before `first` to the
    // last not after `last` in file order, within one index file.
    bool SpeakRange(const std::string& first, const std::string& last, int charset);
    // Interprets a speech string; `speaker` belongs to the caller and keeps its value.
    void Speak(const std::string& text, int charset, std::vector<std::string>* protocol, int& speaker);
    void AddPause(int milliseconds);
    // The sound file of a two-character code: beside the index files, else in RSOpath. When it
    // is in neither and `report` is set, says so at most once in ten seconds.
    std::string SoundFileName(const char code[2], bool report) const;

    bool speakWord(const std::string& key, int charset, int tag, bool fallback, std::uint8_t speaker) override {
        return SpeakWord(key, charset, tag, fallback, speaker);
    }
    bool speakRange(const std::string& first, const std::string& last, int charset) override {
        return SpeakRange(first, last, charset);
    }
    bool hasWord(const std::string& key, std::uint8_t speaker, int charset) override;
    void addSilence(int milliseconds, int tag) override;
    void playFile(const std::string& name, int tag) override;

private:
    const SoundFileCache::Found& soundFile(const char code[2], bool report) const;
    void close();
    void findIndexFiles();
    int findVersion() const;

    std::string fileName_;
    std::string aixPath_;
    std::string rsoPath_;
    std::string wbName_;
    int aixVersion_ = aix_version::kNone;
    std::uint8_t ipaPrefixSize_ = 0;
    TSpeakerOrder speakerOrder_;
    DictionaryTexts texts_;
    std::map<std::uint8_t, std::string> indexFiles_;  // the files found, by index byte
    KeyLookup lookup_;
    audio::TWaver* waver_ = nullptr;
    std::vector<std::unique_ptr<audio::TCodec>> codecPrototypes_;
    SilentTextReading silentReading_;
    TextReading* textReading_ = &silentReading_;
    SpeechState speechState_;
    mutable SoundFileCache soundFiles_;
};

}  // namespace nerq::speech
