#pragma once
// The condition texts as patterns. A pattern is a row of positions, each standing for one answer
// character: an ordinary character, a group (kGroupOpen … kGroupClose) of alternatives, or, in a
// search, kAnyChar; kAnyTail after a position lets any characters follow it.
// A pattern with an unbalanced group, a group inside a group, or kAnyChar or kAnyTail inside a
// group is unusable and matches nothing; so is a search pattern of more than 4096 positions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nerq::player::evaluation {

// The blank and ! ? # $ % & ( ) { } [ ] + - * , . : ; and the double quote.
bool isWordDelimiter(char c);

class TextPattern {
public:
    enum class Use {
        Whole,   // whole match: kAnyChar and kAnyTail are ordinary characters
        Search,  // pattern search: they are wildcards
    };

    TextPattern(std::string_view condition, Use use);

    bool usable() const { return usable_; }

    // The answer is used up together with the pattern; a group stands for one character.
    bool matchesWhole(std::string_view answer) const;

    // Where the pattern occurs in text at or after offset `from` (0-based): the 0-based start
    // and one past the end of the first match to end, or found = false.
    struct Match {
        bool found = false;
        std::size_t start = 0;
        std::size_t end = 0;
    };
    Match find(std::string_view text, std::size_t from = 0) const;

    // As find(), counting only a match with a word delimiter (or the text's edge) on both sides.
    Match findWord(std::string_view text) const;

private:
    using CharSet = std::array<std::uint64_t, 4>;

    struct Element {
        enum Kind : std::uint8_t { Literal, Group, Any } kind;
        char literal;
        std::uint32_t group;  // index into groups_
        bool anyTail;         // any characters may follow this position
    };

    bool accepts(const Element& e, char c) const;
    void buildMasks() const;
    std::size_t scan(std::string_view text, std::size_t from, std::size_t count) const;

    std::vector<Element> elements_;
    std::vector<CharSet> groups_;
    std::size_t fixedPrefix_ = 0;  // positions up to and including the first with anyTail
    bool hasAnyTail_ = false;
    bool usable_ = true;
    // Built on the first search: per byte, the positions it may stand at (words_ words each),
    // and the positions marked with anyTail.
    mutable std::size_t words_ = 0;
    mutable std::vector<std::uint64_t> masks_;
    mutable std::vector<std::uint64_t> tails_;
};

}  // namespace nerq::player::evaluation
