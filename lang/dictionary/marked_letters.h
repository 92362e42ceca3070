#pragma once
// A CP1251 word with written stress marks seen as its plain lower-case letters, so that endings
// can be compared letter by letter and the marked text cut at the same place.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::dictionary {

class MarkedLetters {
public:
    explicit MarkedLetters(std::string_view marked);

    // The letters without marks, lower case.
    const std::string& plain() const { return plain_; }
    // The marked text before the last n letters (a mark in front of the first of those letters
    // belongs to them); the whole text for n = 0.
    std::string before(std::size_t lastLetters) const;
    std::string from(std::size_t lastLetters) const;
    bool endsWith(std::string_view plainEnding) const;

private:
    std::string marked_;
    std::string plain_;
    std::vector<std::size_t> starts_;  // where plain letter i begins in the marked text, mark included
};

// Vowels of a plain CP1251 text.
int vowelCount(std::string_view plain);

}  // namespace nerq::dictionary
