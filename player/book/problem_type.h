#pragma once
// Problem types of an exercise file. A type is written as a base letter and modifiers ("s_!#",
// "SL3", "m+"); its code is one byte: the base's code plus the modifiers', the top bit toggled by
// "#" (a Russian answer). Only the codes in kValidTypeCodes exist.
#include <array>
#include <string>

namespace nerq::player {

// Base codes.
inline constexpr int kTypeShort = 8;      // "s": short answer typed into input fields
inline constexpr int kTypeKey = 16;       // "k": key page, the learner only confirms
inline constexpr int kTypeSentence = 17;  // "S": sentence compared word by word
inline constexpr int kTypeInput = 32;     // "i": read, never answerable
inline constexpr int kTypeResponse = 34;  // "r": read, never answerable
inline constexpr int kTypeChoice = 64;    // "m": multiple choice, one correct choice
inline constexpr int kTypeText = 128;     // "t": text page without evaluation

// Modifier values.
inline constexpr int kModList = 1;        // "p" or "+"
inline constexpr int kModCase = 2;        // "!" or "g"
inline constexpr int kModTrim = 4;        // "_"
inline constexpr int kModLong = 5;        // "L" + memo digit
inline constexpr int kModRussian = 0x80;  // "#" toggles this bit

// Codes that have their own names in the reader and the evaluation.
inline constexpr int kTypeShortList = 9;       // "s+"
inline constexpr int kTypeShortCase = 10;      // "s!", "sg"
inline constexpr int kTypeShortCaseList = 11;  // "s!+"
inline constexpr int kTypeShortTrim = 12;      // "s_"
inline constexpr int kTypeShortTrimCase = 14;  // "s_!"
inline constexpr int kTypeKeyCodes = 18;       // "k!": the solution is a list of key codes
inline constexpr int kTypeLongSentence = 22;   // "SL"
inline constexpr int kTypeInputList = 33;      // "i+"
inline constexpr int kTypeResponseList = 35;   // "r+"
inline constexpr int kTypeChoiceList = 65;     // "m+": several correct choices
inline constexpr int kTypePartStart = 129;     // "t+": read as "t", starts a new part
inline constexpr int kTypeTextMemo = 130;      // "t!": text page with an unevaluated memo field

inline constexpr std::array<int, 28> kValidTypeCodes = {8,   9,   10,  11,  12,  14,  16,  17,  18,  22,
                                                        32,  33,  34,  35,  64,  65,  128, 129, 130, 136,
                                                        137, 138, 139, 140, 142, 144, 145, 150};

bool isValidTypeCode(int code);

// Text pages: "t", "t+", "t!".
bool isTextPage(int code);
// "#" types: Cyrillic input and stress matching. Text pages are never Russian.
bool isRussian(int code);
// The code without "#": the comparator and the validator of a type go by it.
int withoutRussian(int code);
// "k", "k!", "k#".
bool isKeyPage(int code);
// "s" with any modifiers, with or without "#".
bool isShortAnswer(int code);
// "S", "SL", with or without "#".
bool isSentence(int code);
// "SL", "SL#": the answer is typed into a memo field.
bool isLongSentence(int code);
// "m", "m+".
bool isMultipleChoice(int code);
// "i", "i+", "r", "r+": read, but their answers always count as wrong.
bool isUnanswerable(int code);
// "s+", "s!+" (with or without "#"), "m+", "i+", "r+": answers are lists cut at the separator.
bool isListType(int code);
// "s!", "sg", "s!+", "s_!" (with or without "#"): upper and lower case differ.
bool isCaseSensitive(int code);
// "s_", "s_!" (with or without "#"): blanks at both ends do not count.
bool isTrimmed(int code);
// Types whose answers carry the learner's stress notation: "s" and "S" types, not "k".
bool hasStressedAnswer(int code);

// How the type is written ("s_!#", "SL#", "k!"); "?<code>" for a code that does not exist.
std::string typeName(int code);

}  // namespace nerq::player
