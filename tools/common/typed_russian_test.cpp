#include "tools/common/typed_russian.h"

#include <gtest/gtest.h>

namespace nerq::tools {
namespace {

using Words = std::vector<std::string>;

TEST(TypedRussian, MixedWordsAreNamedWithTheirFirstLatinLetter) {
    const struct {
        const char* line;
        Words warnings;
    } cases[] = {
        {"молоко́ и хлеб", {}},
        {"Guten Tag, дом", {}},                   // whole words of either script are fine
        {"здра́вствуйте_:P3_что", {}},            // speech-string commands stand apart
        {"мolоко́", {"„мolоко́“: lateinischer Buchstabe „o“ in einem kyrillischen Wort"}},
        {"молокó дом",
         {"„молокó“: „ó“ ist ein lateinischer Buchstabe mit Akzent; die Betonung als kyrillischen Vokal mit "
          "U+0301 schreiben: „о́“"}},
        {"Xлеб и cыр", {"„Xлеб“: lateinischer Buchstabe „X“ in einem kyrillischen Wort",
                        "„cыр“: lateinischer Buchstabe „c“ in einem kyrillischen Wort"}},
    };
    for (const auto& c : cases) EXPECT_EQ(mixedScriptWarnings(c.line), c.warnings) << c.line;
}

TEST(TypedRussian, WordsOfSeveralVowelsWithoutAnyStressMarkAreFound) {
    const struct {
        const char* line;
        Words unstressed;
    } cases[] = {
        {"молоко", {"молоко"}},
        {"молоко́", {}},
        {"мол\\acu око", {}},                 // the written mark inside the word
        {"\\acu окно", {}},                   // and before it
        {"\\dot э́лектроста́нция", {}},
        {"ёлка", {}},                         // ё carries its stress
        {"дом и сад", {}},                    // one vowel: nothing to choose
        {"хорошо, спаси́бо; ещё раз", {"хорошо"}},
        {"молокó", {}},                       // warned about as a mixed word instead
    };
    for (const auto& c : cases) EXPECT_EQ(unstressedWords(c.line), c.unstressed) << c.line;
}

}  // namespace
}  // namespace nerq::tools
