/*
 * Checks the word-class label functions against a table of sample class numbers. For each row, the
 * class letter, the short form of that letter, the type letter and the genitive name with its
 * article must all match. The plural dative names of classes 0 and 47 are checked on their own.
 */
#include "lang/dictionary/request_word_class.h"

#include <gtest/gtest.h>

namespace nerq::dictionary {
namespace {

struct ClassCase {
    int wordClass;
    char letter;
    const char* abbreviation;
    char type;
    const char* name;
};

TEST(WordClassLabels, LettersAbbreviationsAndNames) {
    // Rows 48 and -1 lie outside the class numbers 0 to 47 and expect the same labels as class 0.
    const ClassCase cases[] = {
        {0, '?', "?", 'I', "des Wort"},
        {2, 'D', "D", 'I', "des Artikel"},
        {3, 'A', "Ad", 'A', "des Adjektiv"},
        {10, 'E', "Ad", 'I', "des Adjektiv"},
        {13, 'B', "Av", 'I', "des Adverb"},
        {15, 'F', "Fw", 'I', "des Wort"},
        {16, 'V', "V", 'V', "des Verb"},
        {18, 'P', "Pn", 'P', "des Pronomen"},
        {20, 'S', "S", 'S', "des Substantiv"},
        {35, 'Z', "Z", 'Z', "des Zustandswort"},
        {36, 'R', "Pp", 'I', "der Pr\xE4position"},
        {37, 'C', "Pk", 'I', "der Partikel"},
        {40, '>', "Ab", 'I', "des Wort"},
        {42, 'T', "T", 'I', "des pr\xE4" "fix\xE4hnliches Element"},
        {44, '<', "<", 'I', "der Flexionsform"},
        {47, '$', "$", 'I', "der Wendung"},
        {48, '?', "?", 'I', "des Wort"},
        {-1, '?', "?", 'I', "des Wort"},
    };
    for (const ClassCase& c : cases) {
        EXPECT_EQ(classLetter(c.wordClass), c.letter) << c.wordClass;
        // The short form is asked of the letter the class yields, not of the class, so classes 3
        // and 10, with letters 'A' and 'E', both expect "Ad".
        EXPECT_EQ(letterAbbreviation(classLetter(c.wordClass)), c.abbreviation) << c.wordClass;
        EXPECT_EQ(classTypeLetter(c.wordClass), c.type) << c.wordClass;
        EXPECT_EQ(germanClassName(c.wordClass, true), c.name) << c.wordClass;
    }
    EXPECT_EQ(pluralDativeName(0), "\xDC" "brigen");
    EXPECT_EQ(pluralDativeName(47), "sonstigen F\xFCgungen");
}

}  // namespace
}  // namespace nerq::dictionary
