/*
 * sayKey speaks one dictionary key. It can join the key to the next with a trailing "-", and with
 * kTolerant it retries using the first letter's case partner and an ending changed step by step
 * until a key exists. sayKeys splits a key string at "_" and passes each key to sayKey tolerantly.
 * It turns ":P" with digits into a pause and joins ".." with the following key into one key.
 */
#include "speech/reading/say_key.h"

#include <algorithm>

#include "common/text/case_map.h"

namespace nerq::speech::reading {
namespace {

constexpr const char* kDotKey = ".";
constexpr int kPauseStepMs = 100;
constexpr int kMaxPauseTenths = 600;  // a minute: a key string cannot stall the queue for longer

// Returns c itself when neither case map changes it; findTolerant then skips the case retry.
char casePartner(char c) {
    const char upper = text::westUpper(c);
    return upper != c ? upper : text::westLower(c);
}

// The next key to try after `key` failed; false when there is none left.
bool changeEnd(std::string& key, bool& lastTry) {
    if (key.empty()) return false;
    const char last = key.back();
    if (last == '+' || last == '-' || last == '.') {
        key.pop_back();
        return !key.empty();
    }
    if (last == '<' || last == '>' || last == '~') {
        key.back() = '-';
        return true;
    }
    key += '-';
    lastTry = true;
    return true;
}

// The key must not be empty. It is changed in place, so the caller speaks the form that was found.
bool findTolerant(KeyVoice& voice, std::string& key) {
    const char first = key[0];
    const char partner = casePartner(first);
    bool lastTry = false;
    for (;;) {
        if (voice.has(key)) return true;
        if (lastTry) return false;
        if (partner != first) {
            key[0] = partner;
            if (voice.has(key)) return true;
            key[0] = first;
        }
        if (!changeEnd(key, lastTry)) return false;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool sayKey(KeyVoice& voice, std::string key, std::uint8_t options) {
    // Both return true without speaking anything.
    if (key.empty() || key == kDotKey) return true;
    if ((options & say_option::kJoin) && key.back() != '-') {
        // With kJoin, "Haus." becomes "Haus-".
        if (key.back() == '.') key.pop_back();
        key += '-';
    }
    // A missing key is reported under this form, not under the changed forms tried.
    const std::string asked = key;
    const bool found = (options & say_option::kTolerant) ? findTolerant(voice, key) : voice.has(key);
    if (found) {
        voice.speak(key);
        return true;
    }
    if (!(options & say_option::kQuiet)) voice.missing(asked);
    return false;
}

void sayKeys(KeyVoice& voice, std::string_view keys, std::uint8_t options) {
    if (!keys.empty() && keys[0] == '_') keys.remove_prefix(1);
    while (!keys.empty()) {
        const auto end = keys.find('_');
        std::string key(keys.substr(0, end));
        keys = end == std::string_view::npos ? std::string_view() : keys.substr(end + 1);
        if (key.size() > 2 && key.compare(0, 2, ":P") == 0 && isDigit(key[2])) {
            int tenths = 0;
            // Digits stop adding once 600 tenths are reached, so a long digit run cannot overflow.
            // ":P999999999" stops at 999 and is held to 600, which is 60000 ms.
            for (std::size_t i = 2; i < key.size() && isDigit(key[i]) && tenths < kMaxPauseTenths; ++i)
                tenths = tenths * 10 + (key[i] - '0');
            voice.pause(std::min(tenths, kMaxPauseTenths) * kPauseStepMs);
            continue;
        }
        // A ".." at the end of the string is said on its own.
        if (key == ".." && !keys.empty()) {
            const auto nextEnd = keys.find('_');
            key += "_" + std::string(keys.substr(0, nextEnd));
            keys = nextEnd == std::string_view::npos ? std::string_view() : keys.substr(nextEnd + 1);
        }
        sayKey(voice, key, static_cast<std::uint8_t>(options | say_option::kTolerant));
    }
}

}  // namespace nerq::speech::reading
