#pragma once
// One spelling rule of RuPtPat.txt: a match text with anchors and optional contexts in the
// neighbouring words, a replacement, a replacement for the second reading and two notes.
//
// In a match text "!" matches any stress code (0x19, 0x1A, 0x1C), a double quote matches a
// stress code when there is one, "°" matches the secondary stress code 0x1C; each captures what
// it matched (the double quote a blank when nothing). In a replacement the same signs receive
// the captures in order; a captured blank removes its sign.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::transcription {

struct PatternContext {
    std::string text;
    bool atStart = false;  // at the start of the neighbouring word
    bool atEnd = false;    // at its end

    // The neighbouring word holds the context where its anchors demand. An empty context fits
    // any word, a missing one included (an empty word).
    bool fits(std::string_view word) const;
};

struct PatternMatch {
    std::size_t position = 0;  // 0-based, after a skipped prefix
    std::size_t length = 0;
    std::string captures;
};

class TChangePattern {
public:
    // The rule of one line: pattern TAB replacement TAB alternative TAB note TAB alternative
    // note; missing fields are empty. nullopt for a line without a match text.
    static std::optional<TChangePattern> parse(const std::string& line);

    const std::string& matchText() const { return match_; }
    bool startAnchor() const { return startAnchor_; }
    bool endAnchor() const { return endAnchor_; }
    bool prefixAnchor() const { return prefixAnchor_; }
    bool hasAlternative() const { return !alternative_.empty(); }
    const std::string& note() const { return note_; }
    const std::string& alternativeNote() const { return alternativeNote_; }
    const PatternContext& leftContext() const { return left_; }
    const PatternContext& rightContext() const { return right_; }

    // 2 × length of the match text, plus one for each of the start and end anchors.
    std::size_t weight() const;

    // The letters of the match text without its capture signs: a match covers them in this
    // order with nothing but stress codes between them. nullopt when the match text holds a
    // stress code of its own, which such a key cannot stand for.
    std::optional<std::string> letterKey() const;

    // The length of the match starting at `position` of `word`: every byte it covers must be
    // blank in `mask` (same length as the word), and an end-anchored rule must end at the
    // word's end. nullopt when there is none.
    std::optional<std::size_t> matchLength(std::string_view word, std::size_t position,
                                           std::string_view mask) const;

    // The same match with its captures.
    std::optional<PatternMatch> matchAt(std::string_view word, std::size_t position,
                                        std::string_view mask) const;

    // The text that replaces a match in the given pass; nullopt when the rule changes nothing
    // ("°").
    std::optional<std::string> replacementFor(int pass, std::string_view captures) const;

private:
    std::string match_;
    std::string replacement_;
    std::string alternative_;
    std::string note_;
    std::string alternativeNote_;
    PatternContext left_;
    PatternContext right_;
    bool startAnchor_ = false;
    bool endAnchor_ = false;
    bool prefixAnchor_ = false;
};

// 0x19, 0x1A and 0x1C: the stress codes of a prepared word.
inline bool isStressCode(char c) { return c == '\x19' || c == '\x1A' || c == '\x1C'; }

// Compares `pattern` with `word` from `position` with the capturing signs; returns the number
// of bytes of `word` it covers. A non-empty mask must be blank at each of them.
std::optional<std::size_t> matchPattern(std::string_view pattern, std::string_view word,
                                        std::size_t position, std::string_view mask,
                                        std::string* captures);

}  // namespace nerq::transcription
