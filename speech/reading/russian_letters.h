#pragma once
// The names of Russian letters for spelling a word that the dictionary lacks, from the course's
// letter-name file ("RuSpell.txt": a letter, one character, then from the third on its key).
#include <map>
#include <string>
#include <string_view>

namespace nerq::speech::reading {

class RussianLetterNames {
public:
    // Reads the file; a missing or unreadable file leaves every letter without a name.
    explicit RussianLetterNames(const std::string& fileName);
    RussianLetterNames() = default;

    // The keys naming the letters of the CP1251 word, separated by "_"; "_?x?" for a letter x
    // without a name.
    std::string namesOf(std::string_view word) const;

    bool empty() const { return names_.empty(); }

private:
    std::map<char, std::string> names_;
};

}  // namespace nerq::speech::reading
