/*
 * Turns a short text into speech keys for reading it sign by sign: digits, letters (upper-cased
 * first), a few named signs and pauses. One pass fills a KeyList. Blank, ')', ',' and '-' add a
 * short pause and put the key before it into its group-end form; ':' adds a long pause; other
 * characters give no key. Afterwards addLiaisons marks keys that bind to the key before, markEnd
 * drops the last '-' unless more text follows, and the keys are joined with '_'.
 */
#include "speech/reading/character_keys.h"

#include <vector>

#include "common/text/case_map.h"

namespace nerq::speech::reading {
namespace {

constexpr char kLiaison = '\xB6';  // "¶": the variant of a key after a sound it binds to
constexpr const char* kShortPause = ":P2";
constexpr const char* kLongPause = ":P7";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checked after westUpper, so lower-case letters take this path too.
bool isSpelledLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC || b == 0xDF;  // Ä Ö Ü ß
}

// The name of a sign, "" for a character that has none.
std::string signName(char c) {
    switch (static_cast<unsigned char>(c)) {
    case '#': return "Ziffer";
    case '%': return "Prozent";
    case '&': return "und";
    case '+': return "plus";
    case 0xA7: return "Paragraph";
    case 0xB2: return "Quadrat";
    case 0x9B: return "hoch-_3";
    default: return {};
    }
}

// A spelled H or J after F, J, S, X, Z or ß gets no liaison mark; after anything else, including
// the start, it does. "SH" gives "s-_h" and "AH" gives "a-_¶h".
bool bindsToH(char previous) {
    const auto b = static_cast<unsigned char>(previous);
    return previous == 'F' || previous == 'J' || previous == 'S' || previous == 'X' || previous == 'Z' || b == 0xDF;
}

// One-letter keys: lower-case letters and ä ö ü ß.
bool isLetterKey(const std::string& key) {
    const auto b = static_cast<unsigned char>(key[0]);
    return (key[0] >= 'a' && key[0] <= 'z') || b == 0xE4 || b == 0xF6 || b == 0xFC || b == 0xDF;
}

class KeyList {
public:
    void add(std::string key, bool pause = false) { keys_.push_back({std::move(key), pause}); }
    bool empty() const { return keys_.empty(); }

    // The last key before a pause: its variant for the end of a group.
    void markBeforePause() {
        // Nothing is marked after a pause or at the start, so " ," adds two pauses and changes no
        // key. A liaison mark three places from the end is dropped, turning "¶h-" into "h-". Only
        // two-character keys ending in '-' change further: a letter key swaps '-' for '~' ("h~"),
        // and any other key gets a leading apostrophe ("'5-"). Longer keys such as "1s-" or "2o-"
        // stay as they are.
        if (keys_.empty() || keys_.back().pause) return;
        std::string& key = keys_.back().text;
        if (key.size() >= 3 && key[key.size() - 3] == kLiaison) key.erase(key.size() - 3, 1);
        if (key.size() != 2 || key.back() != '-') return;  // sign names keep their form
        if (isLetterKey(key)) key.back() = '~';
        else key.insert(0, "'");
    }

    // "1s-" keeps its '-' even at the end. Any other last key loses one trailing '-', and a
    // trailing pause is left alone.
    void markEnd() {
        if (keys_.empty() || keys_.back().pause) return;
        std::string& key = keys_.back().text;
        if (key == "1s-") return;
        if (!key.empty() && key.back() == '-') key.pop_back();
    }

    // Runs once the whole text is listed, so each key sees the finished key before it. A key
    // starting with 6 or 7 gets the liaison mark unless the key before is a pause or ends binding:
    // "26" gives "2-_¶6". A key starting with 3 or 9 after "8-" turns that key into "8T-": "83"
    // gives "8T-_3".
    void addLiaisons() {
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            std::string& key = keys_[i].text;
            const Key& before = keys_[i - 1];
            if (!keys_[i].pause && (key[0] == '6' || key[0] == '7') && !before.pause && !endsBinding(before.text))
                key.insert(0, 1, kLiaison);
            if (!keys_[i].pause && (key[0] == '3' || key[0] == '9') && before.text == "8-")
                keys_[i - 1].text = "8T-";
        }
    }

    std::string joined() const {
        std::string out;
        for (const Key& key : keys_) {
            if (!out.empty()) out += '_';
            out += key.text;
        }
        return out;
    }

private:
    struct Key {
        std::string text;
        bool pause;
    };
    // Trailing '-' are skipped first. A key of dashes only counts as binding; otherwise the last
    // remaining character decides. "1s-" and "5-" bind, while "2-", "2o-" and "8T-" do not.
    static bool endsBinding(const std::string& key) {
        std::size_t end = key.size();
        while (end > 0 && key[end - 1] == '-') --end;
        if (end == 0) return true;
        static constexpr std::string_view kBinding = " 1568FJSXZfjsxz";
        return kBinding.find(key[end - 1]) != std::string_view::npos;
    }
    std::vector<Key> keys_;
};

}  // namespace

std::string characterKeys(std::string_view text, std::uint16_t options) {
    KeyList keys;
    const bool moreFollows = options & character_option::kMoreFollows;
    char previous = '\0';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Upper-cased first, so "a" and "A" give the same key.
        const char c = text::westUpper(text[i]);
        const bool last = i + 1 == text.size();
        if (isDigit(c)) {
            if (c == '1') keys.add("1s-");
            else if (c == '2') keys.add((options & character_option::kZwo) ? "2o-" : "2-");
            else keys.add(std::string(1, c) + "-");
        } else if (isSpelledLetter(c)) {
            std::string key(1, text::westLower(c));
            // previous is the character before, upper-cased, whether or not it gave a key.
            if ((c == 'H' || c == 'J') && !bindsToH(previous)) key.insert(0, 1, kLiaison);
            keys.add(key + "-");
        } else if (const std::string name = signName(c); !name.empty()) {
            keys.add(last && !moreFollows ? name : name + "-");
        } else if (c == '<' || c == '>') {
            // Each of these gives one list entry holding two keys joined by '_', so pause marking
            // treats it as a single key.
            keys.add(c == '<' ? "kleiner-_als-" : "gr\xF6\xDF" "er-_als-");
        } else if (c == ' ' || c == ')' || c == ',' || c == '-') {
            // The key before the short pause takes its group-end form before the pause is
            // appended.
            keys.markBeforePause();
            keys.add(kShortPause, true);
        } else if (c == ':') {
            // A long pause leaves the key before it unchanged.
            keys.add(kLongPause, true);
        }
        // Stored for every character, even one that gave no key, so in "S.H" the H follows '.' and
        // gets its liaison mark.
        previous = c;
    }
    keys.addLiaisons();
    // With kMoreFollows the last key keeps its '-' for the text that follows.
    if (!moreFollows) keys.markEnd();
    return keys.joined();
}

}  // namespace nerq::speech::reading
