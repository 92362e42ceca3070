/*
 * Parses one tab-separated spelling rule into a match text with anchors, contexts for the
 * neighbouring words, two replacements and two notes, and matches the rule against prepared words.
 * matchPattern is the single matcher behind the rest: matchLength calls it without captures,
 * matchAt calls it a second time to collect captures, and PatternContext::fits slides it along a
 * neighbouring word. replacementFor then hands those captures, in order, to the capture signs of
 * the replacement chosen for the pass.
 */
#include "lang/transcription/change_pattern.h"

#include <algorithm>
#include <vector>

#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

constexpr char kAnyStress = '!';
constexpr char kOptionalStress = '"';
constexpr char kSecondaryStress = '\xB0';  // °
constexpr char kNoChange[] = "\xB0";

bool isCaptureSign(char c) { return c == kAnyStress || c == kOptionalStress || c == kSecondaryStress; }

// The part of `field` after the delimiter at `at`, up to the other delimiter or the end.
std::string contextPart(const std::string& field, std::size_t at, std::size_t other) {
    // No delimiter gives an empty context, which fits any word.
    if (at == std::string::npos) return {};
    // For "ab<cd>ef": lt = 2 and gt = 5, so the left context is "cd"; for the right one the other
    // delimiter lies before it, so it runs to the end and gives "ef".
    const std::size_t end = other != std::string::npos && other > at ? other : field.size();
    return field.substr(at + 1, end - at - 1);
}

PatternContext parseContext(std::string text) {
    PatternContext context;
    // A leading dot anchors the context at the start of the neighbouring word and a trailing dot
    // at its end; a lone "." yields only atStart with empty text.
    if (!text.empty() && text.front() == '.') {
        context.atStart = true;
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == '.') {
        context.atEnd = true;
        text.pop_back();
    }
    context.text = std::move(text);
    return context;
}

std::string field(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

}  // namespace

std::optional<std::size_t> matchPattern(std::string_view pattern, std::string_view word,
                                        std::size_t position, std::string_view mask,
                                        std::string* captures) {
    std::size_t at = position;
    for (const char p : pattern) {
        // This is computed before the bounds check so that an optional stress sign can still pass
        // at the word's end.
        const bool stressHere = at < word.size() && isStressCode(word[at]);
        // An absent optional stress covers no byte but captures a blank, so later captures keep
        // their places for replacementFor.
        if (p == kOptionalStress && !stressHere) {
            if (captures) *captures += ' ';
            continue;
        }
        // A non-empty mask shorter than the word fails at any position past its end.
        if (at >= word.size() || (!mask.empty() && (at >= mask.size() || mask[at] != ' ')))
            return std::nullopt;
        const char w = word[at];
        const bool fits = p == kAnyStress        ? stressHere
                          : p == kOptionalStress ? true
                          : p == kSecondaryStress ? w == '\x1C'
                                                  : w == p;
        if (!fits) return std::nullopt;
        if (captures && isCaptureSign(p)) *captures += w;
        ++at;
    }
    // A pattern made only of optional signs can cover zero bytes; matchLength turns that down.
    return at - position;
}

bool PatternContext::fits(std::string_view word) const {
    if (text.empty()) return true;
    for (std::size_t start = 0; start < word.size(); ++start) {
        // With atStart only start 0 is tried.
        if (atStart && start > 0) return false;
        const auto length = matchPattern(text, word, start, {}, nullptr);
        // With atEnd a match that stops short is passed over and the next start is tried; an empty
        // word never fits a non-empty context.
        if (length && (!atEnd || start + *length == word.size())) return true;
    }
    return false;
}

std::optional<TChangePattern> TChangePattern::parse(const std::string& line) {
    const std::vector<std::string> fields = splitFields(line);
    const std::string& pattern = fields[0];
    const std::size_t lt = pattern.find('<');
    const std::size_t gt = pattern.find('>');
    TChangePattern rule;
    rule.left_ = parseContext(contextPart(pattern, lt, gt));
    rule.right_ = parseContext(contextPart(pattern, gt, lt));
    // The match text runs to the first delimiter, or to the end when neither is present.
    std::string match = pattern.substr(0, std::min(lt, gt));
    // Only one leading sign is stripped: "." and ":" exclude each other.
    if (!match.empty() && match.front() == '.') {
        rule.startAnchor_ = true;
        match.erase(0, 1);
    } else if (!match.empty() && match.front() == ':') {
        rule.prefixAnchor_ = true;
        match.erase(0, 1);
    }
    if (!match.empty() && match.back() == '.') {
        rule.endAnchor_ = true;
        match.pop_back();
    }
    if (match.empty()) return std::nullopt;
    rule.match_ = std::move(match);
    rule.replacement_ = field(fields, 1);
    // An empty replacement before further fields keeps the match: the rule changes only the
    // second reading or only adds a note.
    if (rule.replacement_.empty() && fields.size() > 2) rule.replacement_ = rule.match_;
    rule.alternative_ = field(fields, 2);
    rule.note_ = field(fields, 3);
    rule.alternativeNote_ = field(fields, 4);
    return rule;
}

std::size_t TChangePattern::weight() const {
    // For ".ab." the match text is "ab" with both anchors: 2 * 2 + 1 + 1 = 6.
    return 2 * match_.size() + (startAnchor_ ? 1 : 0) + (endAnchor_ ? 1 : 0);
}

std::optional<std::string> TChangePattern::letterKey() const {
    std::string key;
    for (const char c : match_) {
        if (isStressCode(c)) return std::nullopt;
        if (!isCaptureSign(c)) key += c;
    }
    return key;
}

std::optional<std::size_t> TChangePattern::matchLength(std::string_view word, std::size_t position,
                                                       std::string_view mask) const {
    const auto length = matchPattern(match_, word, position, mask, nullptr);
    // Zero-length matches are refused, because a replacement at such a match would cover nothing.
    if (!length || *length == 0) return std::nullopt;
    if (endAnchor_ && position + *length != word.size()) return std::nullopt;
    return length;
}

std::optional<PatternMatch> TChangePattern::matchAt(std::string_view word, std::size_t position,
                                                    std::string_view mask) const {
    const auto length = matchLength(word, position, mask);
    if (!length) return std::nullopt;
    PatternMatch match{position, *length, {}};
    // The second call only fills captures: matchLength has already accepted this position.
    matchPattern(match_, word, position, mask, &match.captures);
    return match;
}

std::optional<std::string> TChangePattern::replacementFor(int pass, std::string_view captures) const {
    // Pass 2 falls back to the main replacement when the rule has no alternative.
    const std::string& text = pass == 2 && hasAlternative() ? alternative_ : replacement_;
    if (text == kNoChange) return std::nullopt;
    std::string out;
    std::size_t next = 0;
    for (const char c : text) {
        if (!isCaptureSign(c)) {
            out += c;
        } else if (next < captures.size()) {
            if (captures[next] != ' ') out += captures[next];
            ++next;
        }
    }
    return out;
}

}  // namespace nerq::transcription
