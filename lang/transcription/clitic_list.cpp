#include "lang/transcription/clitic_list.h"

#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

bool isCode(char c) { return c == '\x16' || c == '\x19' || c == '\x1A' || c == '\x1C'; }

bool ignored(const std::string& line) { return line.empty() || line[0] == ';'; }

std::string withoutMarkers(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '\x40') ++i;  // the marker and the byte after it
        else out += word[i];
    }
    return out;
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
        } else if (line.back() == '#') {
            words_.emplace(line.substr(0, line.size() - 1), true);
        } else {
            words_.emplace(line, false);
        }
    }
}

TKlitikaList::Entry TKlitikaList::find(std::string_view word) const {
    const auto it = words_.find(withoutCodes(word));
    if (it == words_.end()) return {};
    return {true, it->second};
}

bool TKlitikaList::isPair(std::string_view word, std::string_view next) const {
    const auto [from, to] = pairs_.equal_range(withoutCodes(word));
    const std::string second = withoutCodes(next);
    for (auto it = from; it != to; ++it)
        if (it->second == second) return true;
    return false;
}

void TSchwaList::load(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (!ignored(line)) words_.emplace(line, true);
}

bool TSchwaList::contains(std::string_view word) const {
    return words_.contains(withoutMarkers(withoutCodes(word)));
}

}  // namespace nerq::transcription
