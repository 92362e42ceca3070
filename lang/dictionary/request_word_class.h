#pragma once
// German labels of the word classes (class numbers 0-47 of the entry model): the class letter,
// its short form, the class name and the plural dative of the class phrases.
#include <string>
#include <string_view>

namespace nerq::dictionary {

// "S" for nouns, "A" for adjectives, "V" for verbs, ... ; '?' for none, ??? and numbers out of range.
char classLetter(int wordClass);
// The short form shown instead of a class letter ("Ad" for 'A'); the letter itself when it has none.
std::string letterAbbreviation(char letter);
// "A", "P", "S", "V" and "Z" as they are, every other class letter 'I'.
char classTypeLetter(int wordClass);
// "Substantiv", "Verb", ...; with the genitive article of the name's gender in front ("des Verb").
std::string germanClassName(int wordClass, bool withArticle);
// "Substantiven", "Verben", ...: the class in the phrase "zu den ...".
std::string_view pluralDativeName(int wordClass);

}  // namespace nerq::dictionary
