#pragma once
// What the readers speak through: exact look-ups of dictionary keys and the queue behind them.
// The talking dictionary is one; a recording fake in the tests is another.
#include <string>

namespace nerq::speech::reading {

class KeyVoice {
public:
    virtual ~KeyVoice() = default;
    // An exact look-up with any speaker and charset 0.
    virtual bool has(const std::string& key) = 0;
    // Queues the key's sound (looked up with the fallbacks).
    virtual void speak(const std::string& key) = 0;
    // A key that no tolerant look-up found: the dictionary's missing-word sound.
    virtual void missing(const std::string& key) = 0;
    virtual void pause(int milliseconds) = 0;
};

}  // namespace nerq::speech::reading
