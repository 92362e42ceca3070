#pragma once
// What a speech string acts on: the talking dictionary and the wave output behind it. The
// interpreter of speech strings talks only to this, so that it can be driven by a recording
// fake as well as by the dictionary.
#include <cstdint>
#include <string>

namespace nerq::speech {

class SpeechActions {
public:
    virtual ~SpeechActions() = default;

    // Looks the key up (exact, then tolerant, then with the fallbacks when `fallback`) and
    // queues its sound; false when no entry was found.
    virtual bool speakWord(const std::string& key, int charset, int tag, bool fallback, std::uint8_t speaker) = 0;
    // Queues every entry from the first not before `first` to the last not after `last`.
    virtual bool speakRange(const std::string& first, const std::string& last, int charset) = 0;
    // True when an accent-tolerant look-up finds the key.
    virtual bool hasWord(const std::string& key, std::uint8_t speaker, int charset) = 0;
    virtual void addSilence(int milliseconds, int tag) = 0;
    // Queues a whole WAV or MP3 file.
    virtual void playFile(const std::string& name, int tag) = 0;
};

}  // namespace nerq::speech
