#pragma once
// The compact notation in which the names and dictionary files write a word form relative to a
// base word: "2:ого" on новый is нового (drop two letters, append), "~:ский" on мос is мосский
// (the tilde stands for the base). Letters are counted as bytes, so a written mark counts as its
// five bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::text {

struct FormOptions {
    // The first letter of the base is lower-cased (as lowerFirstLetter does) before it is used
    // in front of the form, and a base inserted by a tilde at position 1 gets the same treatment.
    bool lowerCase = false;
    // When not '\0', put between the shortened base and the rest of a numbered pattern.
    char separator = '\0';
};

// The form a pattern writes relative to base; std::nullopt for an empty pattern.
//  - A pattern that does not begin with a digit is the form itself; a leading colon is removed.
//  - One or two leading digits n: the base without its last n letters, then the rest of the
//    pattern; a colon directly after the number is skipped.
//  - In the pattern's text every "~" stands for the base: "~:" the whole base (colon removed),
//    "~" with one or two digits n and an optional colon the base without its last n letters,
//    "~" followed by anything else the whole base. A "~" directly after a backslash stays.
std::optional<std::string> expandForm(std::string_view base, std::string_view pattern,
                                      const FormOptions& options = {});

// The dictionary's variant: a leading "%" is kept in front of the result, and before the
// pattern is read every "*" in it is replaced by the base without its first k letters.
std::optional<std::string> expandDictionaryForm(std::string_view base, std::string_view pattern, std::size_t k,
                                                const FormOptions& options = {});

}  // namespace nerq::text
