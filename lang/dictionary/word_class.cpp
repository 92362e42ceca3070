/*
 * Maps word-class numbers to their codes and groups through one table whose row index is the class
 * number, and maps a code back to its number by a case-insensitive search of that table. It also
 * guesses a class from a headword's ending. Numbers outside 0 to kWordClassCount-1 give an empty
 * code and group 0.
 */
#include "lang/dictionary/word_class.h"

#include <array>
#include <string>
#include <vector>

#include "common/sections/caseless.h"
#include "common/text/case_map.h"
#include "common/text/marks.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

struct ClassRow {
    std::string_view code;
    int group;
};

// Each row's position is its class number, so rows cannot be reordered or inserted. For example,
// row 16 is "V" in group 3 and row 20 is "SUB" in group 2.
constexpr std::array<ClassRow, kWordClassCount> kClasses{{
    {"", 0},    {"???", 0}, {"ART", 1}, {"ADQ", 4}, {"ADR", 4}, {"ADB", 4}, {"ADF", 4}, {"ADK", 4},
    {"ADO", 4}, {"ADP", 4}, {"ADT", 4}, {"AD+", 4}, {"ADZ", 4}, {"AVK", 1}, {"AVN", 1}, {"IDK", 1},
    {"V", 3},   {"NUM", 5}, {"PRN", 1}, {"PRA", 4}, {"SUB", 2}, {"SUA", 2}, {"SUP", 2}, {"SPA", 5},
    {"SUV", 2}, {"SUC", 2}, {"SUF", 2}, {"SAF", 2}, {"SUO", 2}, {"SAO", 2}, {"SUN", 2}, {"SUE", 2},
    {"KON", 1}, {"INT", 1}, {"MOD", 1}, {"ZUS", 1}, {"PRP", 1}, {"PAR", 1}, {"KOP", 1}, {"PKA", 4},
    {"ABK", 1}, {"SFG", 2}, {"PXD", 7}, {"SXD", 7}, {"FRM", 1}, {"LST", 8}, {"WDG", 1}, {"WDZ", 1},
}};

bool inTable(int wordClass) { return wordClass >= 0 && wordClass < kWordClassCount; }

bool endsWithAny(const std::string& word, const std::vector<std::string>& endings) {
    for (const std::string& e : endings)
        if (word.ends_with(e)) return true;
    return false;
}

}  // namespace

std::string_view wordClassCode(int wordClass) { return inTable(wordClass) ? kClasses[std::size_t(wordClass)].code : ""; }

int wordClassOf(std::string_view code) {
    if (code.empty()) return word_class::kNone;
    // The search starts at 1, so row 0's empty code can never match. An empty code has already
    // returned 0 above.
    for (int i = 1; i < kWordClassCount; ++i)
        if (sections::equalsCaseless(code, kClasses[std::size_t(i)].code)) return i;
    return word_class::kNone;
}

int classGroupOf(int wordClass) { return inTable(wordClass) ? kClasses[std::size_t(wordClass)].group : 0; }

int wordClassFromEnding(std::string_view headword) {
    static const std::vector<std::string> adjective{ru("ый"), ru("ой"), ru("кий"), ru("ний"), ru("ший"), ru("щий")};
    // Adjective endings a headword has when it names a thing (столовая, мороженое, насекомые) or
    // a possessive of the -ий type declined partly like a noun (волчий, третий, божий).
    static const std::vector<std::string> nounLikeAdjective{ru("ая"),  ru("яя"),  ru("ое"),  ru("ее"),
                                                            ru("ые"),  ru("чий"), ru("жий"), ru("тий")};
    static const std::vector<std::string> infinitive{ru("ть"), ru("ти"), ru("чь"), ru("ться"), ru("тись"), ru("чься")};
    // Marks and ё are stripped, trailing blanks dropped and the word lowercased before comparing,
    // so "Столовая " is tested as "столовая" and ends in "ая".
    std::string word(headword);
    text::stripMarksAndYo(word);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    word = text::cyrLower(word);
    // The order of the checks decides overlapping cases. "волчий" misses this list, because "чий"
    // is not in it, and gives 10. "заниматься" needs the separate "ться" ending, because it does
    // not end in "ть".
    if (endsWithAny(word, adjective)) return word_class::kRelationalAdjective;
    if (endsWithAny(word, nounLikeAdjective)) return word_class::kNounLikeAdjective;
    if (endsWithAny(word, infinitive)) return word_class::kVerb;
    return word_class::kNoun;
}

}  // namespace nerq::dictionary
