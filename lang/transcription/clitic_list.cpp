#include "lang/transcription/clitic_list.h"

#include <algorithm>

#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

bool isCode(char c) { return c == '\x16' || c == '\x19' || c == '\x1A' || c == '\x1C'; }

bool ignored(const std::string& line) { return line.empty() || line[0] == ';'; }

// The look-up key of a word, in a buffer kept from word to word: its letters without codes,
// and with withoutMarkers also without highlight markers (0x40 and the letter after it, codes
// passed over).
std::string_view keyOf(std::string_view word, bool withoutMarkers) {
    thread_local std::string key;
    key.resize(word.size());  // the key is never longer; written by index, not appended
    std::size_t length = 0;
    bool markerLetter = false;
    for (const char c : word) {
        if (isCode(c)) continue;
        if (markerLetter) markerLetter = false;
        else if (withoutMarkers && c == '\x40') markerLetter = true;
        else key[length++] = c;
    }
    return std::string_view(key).substr(0, length);
}

// Index of the last byte of the word that is no code, npos for none.
std::size_t lastLetter(std::string_view word) {
    for (std::size_t i = word.size(); i-- > 0;)
        if (!isCode(word[i])) return i;
    return std::string_view::npos;
}

std::size_t codeFreeLength(std::string_view word) {
    std::size_t length = 0;
    for (char c : word)
        if (!isCode(c)) ++length;
    return length;
}

}  // namespace

std::string withoutCodes(std::string_view word) {
    std::string out;
    for (char c : word)
        if (!isCode(c)) out += c;
    return out;
}

void TKlitikaList::load(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (ignored(line)) continue;
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() > 1) {
            pairs_.emplace(fields[0], fields[1]);
            longestFirst_ = std::max(longestFirst_, fields[0].size());
        } else if (line.back() == '#') {
            words_.emplace(line.substr(0, line.size() - 1), true);
            longestWord_ = std::max(longestWord_, line.size() - 1);
        } else {
            words_.emplace(line, false);
            longestWord_ = std::max(longestWord_, line.size());
        }
    }
}

// Most words are longer than any clitic: they are turned away without building a key.
TKlitikaList::Entry TKlitikaList::find(std::string_view word) const {
    if (codeFreeLength(word) > longestWord_) return {};
    const auto it = words_.find(keyOf(word, false));
    if (it == words_.end()) return {};
    return {true, it->second};
}

bool TKlitikaList::isPair(std::string_view word, std::string_view next) const {
    if (codeFreeLength(word) > longestFirst_) return false;
    const auto [from, to] = pairs_.equal_range(withoutCodes(word));
    const std::string second = withoutCodes(next);
    for (auto it = from; it != to; ++it)
        if (it->second == second) return true;
    return false;
}

void TSchwaList::load(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (ignored(line)) continue;
        words_.emplace(line, true);
        longest_ = std::max(longest_, line.size());
        lastLetters_[static_cast<unsigned char>(line.back())] = true;
    }
}

bool TSchwaList::contains(std::string_view word) const {
    // Without markers the key ends in the word's last letter: most words end in none of the
    // list's, which the last bytes and one search for a marker tell.
    const std::size_t last = lastLetter(word);
    if (last != std::string_view::npos && !lastLetters_[static_cast<unsigned char>(word[last])] &&
        word.find('\x40') == std::string_view::npos)
        return false;
    // One pass over the word tells whether the key could be listed at all.
    std::size_t markers = 0;
    std::size_t codeFree = 0;
    for (const char c : word) {
        if (isCode(c)) continue;
        ++codeFree;
        if (c == '\x40') ++markers;
    }
    // A marker with its byte takes two bytes off the key; a word still too long is not listed.
    if (codeFree > longest_ + 2 * markers) return false;
    return words_.contains(keyOf(word, true));
}

}  // namespace nerq::transcription
