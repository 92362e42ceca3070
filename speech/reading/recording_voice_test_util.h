#pragma once
// A voice that records what the readers say as one key string: keys as spoken, "<key> ???" for
// a missing one, ":P<n>" for pauses. It knows every key, or only those it is given.
#include <optional>
#include <set>
#include <string>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

class RecordingVoice : public KeyVoice {
public:
    std::optional<std::set<std::string>> known;  // none: every key exists

    bool has(const std::string& key) override { return !known || known->count(key) > 0; }
    void speak(const std::string& key) override { add(key); }
    void missing(const std::string& key) override { add(key + " ???"); }
    void pause(int milliseconds) override { add(":P" + std::to_string(milliseconds / 100)); }

    std::string said;

private:
    void add(const std::string& item) { said += (said.empty() ? "" : "_") + item; }
};

}  // namespace nerq::speech::reading
