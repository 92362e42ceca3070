/*
 * Loads a map from letter to key out of a letter-name file, then names the letters of a word one
 * by one. namesOf lowers the word, skips blanks and backslash control words, and joins one key per
 * letter with "_". A key gets "-" when any non-blank character follows it, and a leading
 * apostrophe when a blank directly follows. A stressed-I key gets a leading "H" unless it comes
 * first or the previous key already holds that key.
 */
#include "speech/reading/russian_letters.h"

#include <fstream>

#include "common/text/case_map.h"

namespace nerq::speech::reading {
namespace {

constexpr std::size_t kMaxLineLength = 4096;
// Reading stops after this many lines; over-long lines are skipped but still count.
constexpr std::size_t kMaxLines = 10000;  // a letter file has a few dozen; more is not one

bool isControlWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

bool isStressedI(const std::string& key) { return key == "\xE8" "0" || key == "\\acu \xE8" "0"; }

// True when the last produced key holds that key, because no "_" follows its last occurrence.
bool endsWithI0(const std::string& produced) {
    const auto at = produced.rfind("\xE8" "0");
    if (at == std::string::npos) return false;
    for (std::size_t i = at + 2; i < produced.size(); ++i)
        if (produced[i] == '_') return false;
    return true;
}

}  // namespace

RussianLetterNames::RussianLetterNames(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::string line;
    for (std::size_t count = 0; count < kMaxLines && std::getline(in, line); ++count) {
        if (line.size() > kMaxLineLength) continue;
        // The CR is removed so that files with CRLF endings give the same keys.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 3) continue;
        // emplace keeps an existing entry, so a repeated letter keeps the key from its first line.
        names_.emplace(line[0], line.substr(2));  // the first line of a letter counts
    }
}

std::string RussianLetterNames::namesOf(std::string_view word) const {
    const std::string lower = text::cyrLower(word);
    std::string produced;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        if (c == ' ') continue;
        // The index moves past the control word and one blank; for example, "\acu " takes five
        // characters.
        if (c == '\\') {  // a control word such as "\acu " is no letter
            std::size_t end = i + 1;
            while (end < lower.size() && isControlWordChar(lower[end])) ++end;
            if (end < lower.size() && lower[end] == ' ') ++end;
            i = end - 1;
            continue;
        }
        const auto found = names_.find(c);
        std::string key = found != names_.end() ? found->second : "_?" + std::string(1, c) + "?";
        if (isStressedI(key) && !produced.empty() && !endsWithI0(produced)) key.insert(0, "H");
        if (i + 1 < lower.size() && lower[i + 1] == ' ') key.insert(0, "'");
        bool more = false;
        // Any non-blank character after this one, a control word included, joins this key to the
        // next with "-".
        for (std::size_t j = i + 1; j < lower.size() && !more; ++j) more = lower[j] != ' ';
        if (more) key += '-';
        if (!produced.empty()) produced += '_';
        produced += key;
    }
    return produced;
}

}  // namespace nerq::speech::reading
