#pragma once
// One word-ending pattern of inhabitant names: the ending of a place name, the endings of the
// inhabitant names that replace it, and the conditions under which it applies. A pattern line
// of "RuEwPat.txt" reads: option letters, the ending, then after each TAB a derived ending
// ("?" or "??" in front: uncertain); ";" starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::dictionary {

enum class LetterCondition { None, Vowel, Consonant };

struct DerivedEnding {
    std::string text;
    int uncertainty = 0;  // 0 certain, 1 uncertain ("?"), 2 doubly uncertain ("??")
    bool operator==(const DerivedEnding&) const = default;
};

struct TEwPattern {
    std::string ending;  // CP1251, as written in the file
    std::vector<DerivedEnding> derived;
    LetterCondition letter = LetterCondition::None;
    int classCondition = 0;  // 0 any, else the word class the place must have (28 or 29)
    int minVowels = 0;       // 0 none, else the vowels the stem's last word needs at least

    // A first derived ending "-": places with this ending have no derivable inhabitant name.
    bool suppresses() const { return !derived.empty() && derived.front().text == "-"; }
    // The conditions as the file writes them: "v" or "k", then "A" or "S", then the digit.
    std::string conditionText() const;
};

// The pattern of one line; nothing for an empty line, a comment line, a line without an ending
// and a line without any derived ending (it could never give a name).
std::optional<TEwPattern> parseEwPatternLine(std::string_view line);

}  // namespace nerq::dictionary
