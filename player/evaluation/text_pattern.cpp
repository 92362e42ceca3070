#include "player/evaluation/text_pattern.h"

#include "player/evaluation/answer_text.h"

namespace nerq::player::evaluation {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kBits = 64;
// A search pattern costs a word of bits per 64 positions for every character of the text
// searched; longer patterns than this (far beyond any solution line) match nothing.
constexpr std::size_t kMaxSearchPositions = 4096;

unsigned char byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

bool isWordDelimiter(char c) {
    switch (c) {
        case ' ': case '!': case '?': case '#': case '$': case '%': case '&':
        case '(': case ')': case '{': case '}': case '[': case ']': case '+':
        case '-': case '*': case ',': case '.': case ':': case ';': case '"':
            return true;
        default:
            return false;
    }
}

TextPattern::TextPattern(std::string_view condition, Use use) {
    const bool search = use == Use::Search;
    bool inGroup = false;
    CharSet group{};
    for (const char c : condition) {
        const bool wildcard = search && (c == kAnyChar || c == kAnyTail);
        if (inGroup) {
            if (c == kGroupOpen || wildcard) {
                usable_ = false;
                break;
            }
            if (c == kGroupClose) {
                elements_.push_back({Element::Group, '\0', static_cast<std::uint32_t>(groups_.size()), false});
                groups_.push_back(group);
                inGroup = false;
            } else {
                group[byte(c) / kBits] |= std::uint64_t{1} << (byte(c) % kBits);
            }
        } else if (c == kGroupOpen) {
            inGroup = true;
            group = {};
        } else if (c == kGroupClose) {
            usable_ = false;
            break;
        } else if (search && c == kAnyChar) {
            elements_.push_back({Element::Any, '\0', 0, false});
        } else if (search && c == kAnyTail) {
            // With no element before it, "anything may precede" adds nothing to a search.
            if (!elements_.empty()) elements_.back().anyTail = true;
        } else {
            elements_.push_back({Element::Literal, c, 0, false});
        }
    }
    if (inGroup || (search && elements_.size() > kMaxSearchPositions)) usable_ = false;
    if (!usable_) {
        elements_.clear();
        groups_.clear();
        return;
    }
    // A mark on the last position changes nothing: the match is found when it is reached.
    if (!elements_.empty()) elements_.back().anyTail = false;
    fixedPrefix_ = elements_.size();
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].anyTail) {
            fixedPrefix_ = i + 1;
            hasAnyTail_ = true;
            break;
        }
    }
}

bool TextPattern::accepts(const Element& e, char c) const {
    switch (e.kind) {
        case Element::Literal:
            return c == e.literal;
        case Element::Group:
            return (groups_[e.group][byte(c) / kBits] >> (byte(c) % kBits)) & 1U;
        case Element::Any:
            return true;
    }
    return false;
}

bool TextPattern::matchesWhole(std::string_view answer) const {
    if (!usable_ || answer.size() != elements_.size() || hasAnyTail_) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (!accepts(elements_[i], answer[i])) return false;
    }
    return true;
}

void TextPattern::buildMasks() const {
    if (!masks_.empty()) return;
    words_ = (elements_.size() + kBits - 1) / kBits;
    masks_.assign(256 * words_, 0);
    tails_.assign(words_, 0);
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& e = elements_[i];
        const std::size_t word = i / kBits;
        const std::uint64_t bit = std::uint64_t{1} << (i % kBits);
        const auto set = [&](int c) { masks_[c * words_ + word] |= bit; };
        if (e.kind == Element::Literal) {
            set(byte(e.literal));
        } else {
            for (int c = 0; c < 256; ++c) {
                if (accepts(e, static_cast<char>(c))) set(c);
            }
        }
        if (e.anyTail) tails_[word] |= bit;
    }
}

// Shift-And over the first `count` positions: one bit per position reached after each
// character; a position marked with anyTail stays reached. Returns one past the end of the
// earliest match, or kNone.
std::size_t TextPattern::scan(std::string_view text, std::size_t from, std::size_t count) const {
    buildMasks();
    const std::size_t lastWord = (count - 1) / kBits;
    const std::uint64_t lastBit = std::uint64_t{1} << ((count - 1) % kBits);
    if (lastWord == 0) {
        std::uint64_t reached = 0;
        const std::uint64_t tails = tails_[0];
        for (std::size_t j = from; j < text.size(); ++j) {
            reached = (((reached << 1) | 1U) & masks_[byte(text[j]) * words_]) | (reached & tails);
            if (reached & lastBit) return j + 1;
        }
        return kNone;
    }
    std::vector<std::uint64_t> reached(lastWord + 1, 0);
    for (std::size_t j = from; j < text.size(); ++j) {
        const std::uint64_t* mask = &masks_[byte(text[j]) * words_];
        std::uint64_t carry = 1;
        for (std::size_t w = 0; w <= lastWord; ++w) {
            const std::uint64_t old = reached[w];
            reached[w] = (((old << 1) | carry) & mask[w]) | (old & tails_[w]);
            carry = old >> (kBits - 1);
        }
        if (reached[lastWord] & lastBit) return j + 1;
    }
    return kNone;
}

TextPattern::Match TextPattern::find(std::string_view text, std::size_t from) const {
    const std::size_t count = elements_.size();
    // Every position takes one character at least.
    if (count == 0 || from > text.size() || text.size() - from < count) return {};
    if (!hasAnyTail_) {
        const std::size_t end = scan(text, from, count);
        if (end == kNone) return {};
        return {true, end - count, end};
    }
    // The start is that of the part before the first kAnyTail: its first occurrence begins the
    // first match, if there is a match at all.
    const std::size_t prefixEnd = scan(text, from, fixedPrefix_);
    if (prefixEnd == kNone) return {};
    const std::size_t start = prefixEnd - fixedPrefix_;
    const std::size_t end = scan(text, start, count);
    if (end == kNone) return {};
    return {true, start, end};
}

TextPattern::Match TextPattern::findWord(std::string_view text) const {
    const auto delimitedBefore = [&](std::size_t start) {
        return start == 0 || isWordDelimiter(text[start - 1]);
    };
    for (std::size_t from = 0;;) {
        Match m;
        if (hasAnyTail_ && usable_ && from <= text.size()) {
            // The end of a match costs a scan of its own here: look for it only at a word start.
            const std::size_t prefixEnd = scan(text, from, fixedPrefix_);
            if (prefixEnd == kNone) return {};
            const std::size_t start = prefixEnd - fixedPrefix_;
            if (!delimitedBefore(start)) {
                from = start + 1;
                continue;
            }
            m = find(text, start);
        } else {
            m = find(text, from);
        }
        if (!m.found) return {};
        if (delimitedBefore(m.start) && (m.end == text.size() || isWordDelimiter(text[m.end]))) {
            return m;
        }
        from = m.start + 1;
    }
}

}  // namespace nerq::player::evaluation
