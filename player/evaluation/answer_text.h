#pragma once
// Text routines of answer evaluation. Answers and conditions are CP1251/CP1252 bytes; a stressed
// vowel is one private byte (its "stress code"), so that a plain character comparison tells
// whether a required stress was given. The learner writes a stress as "/" or "\" before the
// vowel; the author writes "\acu ", "\gra " (and "\obl" to make the stress obligatory).
#include <array>
#include <string>
#include <string_view>

namespace nerq::player {

// One Cyrillic vowel letter and its two stress codes.
struct StressedVowel {
    char letter;
    char acute;
    char grave;
};

// The 18 vowels that take an acute or a grave code, small letter before its capital.
inline constexpr std::array<StressedVowel, 18> kStressedVowels{{
    {'\xE0', '\x80', '\x81'}, {'\xC0', '\x82', '\x83'},  // а А
    {'\xFF', '\x84', '\x85'}, {'\xDF', '\x86', '\x87'},  // я Я
    {'\xFD', '\x88', '\x89'}, {'\xDD', '\x8A', '\x8B'},  // э Э
    {'\xE5', '\x8C', '\x8D'}, {'\xC5', '\x8E', '\x8F'},  // е Е
    {'\xE8', '\x90', '\x91'}, {'\xC8', '\x92', '\x93'},  // и И
    {'\xEE', '\x94', '\x95'}, {'\xCE', '\x96', '\x97'},  // о О
    {'\xF3', '\x98', '\x99'}, {'\xD3', '\x9A', '\x9B'},  // у У
    {'\xFE', '\x9C', '\x9D'}, {'\xDE', '\x9E', '\x9F'},  // ю Ю
    {'\xFB', '\xA0', '\xA1'}, {'\xDB', '\xA2', '\xA3'},  // ы Ы
}};

// ё and Ё carry the stress by themselves: one code each, whatever mark stands before them.
inline constexpr char kYoLetter = '\xB8';
inline constexpr char kCapitalYoLetter = '\xA8';
inline constexpr char kYoCode = '\xA5';
inline constexpr char kCapitalYoCode = '\xAF';

// Pattern characters inside stored conditions: a group of alternatives for one answer
// character, any one character, and "anything may follow the element before".
inline constexpr char kGroupOpen = '\x01';
inline constexpr char kGroupClose = '\x02';
inline constexpr char kAnyChar = '\x03';
inline constexpr char kAnyTail = '\x04';

// Stress code of a vowel letter (acute or grave); ё and Ё give their one code either way.
// 0 for a letter that takes no stress.
char stressCode(char vowel, bool grave);

// True for the 36 vowel codes and the two ё codes.
bool isStressCode(char c);

// Letter of a stress code (0xA5 gives ё, 0xAF gives Ё); 0 for any other byte.
char stressedLetter(char code);

// True for the grave codes of the 18 vowels.
bool isGraveCode(char c);

// Upper case of the comparison: Cyrillic and Latin capitals (a..z, 0xE0..0xFF, ё), then the
// stress codes of small letters become those of the capitals. Every other byte stays, so no two
// stress codes fall together.
char answerUpper(char c);
std::string answerUpper(std::string_view text);

// The learner's notation to codes: "/" + vowel gives the acute code, "\" + vowel the grave code;
// ё, "/ё" and "\ё" give 0xA5, Ё, "/Ё" and "\Ё" give 0xAF. Everything else is copied.
std::string learnerStressToCodes(std::string_view text);

// The author's marks in a solution text to codes and groups:
//   "\acu " or "\dot " + vowel    → a group of the vowel and its acute code (stress optional)
//   "\gra " + vowel               → a group of the vowel and its grave code
//   "\obl" (an optional blank) + one of those marks + vowel → the code alone (stress required)
//   ё / Ё, also after a mark      → a group of the ё code and е / Е
//   "\obl" (an optional blank) + ё / Ё → the ё code alone
// Other text, including other control words, is copied unchanged.
std::string authorStressToCodes(std::string_view text);

// Display form for messages and pages: each stress code in the learner's notation written as
// viewer marks (acute → "\acu " + vowel, grave → "\gra " + vowel, the ё codes → ё and Ё); a "/"
// typed by the learner becomes "\acu ", a "\" before another character "\gra ". Braces and a
// final backslash are escaped, so that an answer cannot break the page it is shown on.
std::string displayForm(std::string_view text);

// Rich text shown in the Cyrillic character set: "{\cchs204 " + text + "}".
std::string inCyrillic(std::string_view richText);

}  // namespace nerq::player
