/*
 * Turns one line of the inhabitant-name pattern file into a TEwPattern, and writes a pattern's
 * conditions back as text. parseEwPatternLine cuts off the comment and lets takeOption consume the
 * option letters. It then takes the ending up to the first TAB and hands each further TAB field to
 * derivedEnding, which counts the leading question marks. trimmed strips blanks and line ends from
 * every piece.
 */
#include "lang/dictionary/ew_pattern.h"

#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

// Only spaces, CR and LF are stripped, never TABs, because TABs separate the fields of a pattern
// line.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// Reads the option letters at the front of the line; false at the first other character.
bool takeOption(TEwPattern& pattern, char c) {
    // A later option of the same kind overwrites an earlier one: "23" leaves minVowels at 3.
    if (c >= '1' && c <= '9') {
        pattern.minVowels = c - '0';
    } else if (c == 'A') {
        pattern.classCondition = word_class::kAdjectivalPlaceName;
    } else if (c == 'S') {
        pattern.classCondition = word_class::kPlaceName;
    } else if (c == 'v') {
        pattern.letter = LetterCondition::Vowel;
    } else if (c == 'k') {
        pattern.letter = LetterCondition::Consonant;
    } else {
        return false;
    }
    return true;
}

DerivedEnding derivedEnding(std::string_view field) {
    DerivedEnding d;
    while (d.uncertainty < 2 && field.starts_with('?')) {
        ++d.uncertainty;
        field.remove_prefix(1);
    }
    d.text = std::string(trimmed(field));
    return d;
}

}  // namespace

std::string TEwPattern::conditionText() const {
    std::string text;
    if (letter == LetterCondition::Vowel) text += 'v';
    if (letter == LetterCondition::Consonant) text += 'k';
    if (classCondition == word_class::kAdjectivalPlaceName) text += 'A';
    if (classCondition == word_class::kPlaceName) text += 'S';
    if (minVowels > 0) text += char('0' + minVowels);
    return text;
}

std::optional<TEwPattern> parseEwPatternLine(std::string_view line) {
    // The comment is cut before anything else, so a ";" ahead of the first TAB leaves no derived
    // ending and the line gives no pattern.
    line = line.substr(0, line.find(';'));
    if (trimmed(line).empty()) return std::nullopt;
    TEwPattern pattern;
    std::size_t p = 0;
    while (p < line.size() && takeOption(pattern, line[p])) ++p;
    // The option letters stop at the first other character, which then starts the ending: "kS2ск"
    // leaves "ск" with three conditions set.
    line.remove_prefix(p);
    const std::size_t tab = line.find('\t');
    pattern.ending = std::string(trimmed(line.substr(0, tab)));
    if (pattern.ending.empty() || tab == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(tab + 1);
    for (;;) {
        const std::size_t next = rest.find('\t');
        DerivedEnding d = derivedEnding(rest.substr(0, next));
        // Empty fields, as from two TABs in a row or a trailing TAB, are dropped rather than kept
        // as empty endings.
        if (!d.text.empty()) pattern.derived.push_back(std::move(d));
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next + 1);
    }
    if (pattern.derived.empty()) return std::nullopt;
    return pattern;
}

}  // namespace nerq::dictionary
