#pragma once
// The numbered errors of the exercise file reader. The reader stops at the first fault and
// returns one int: the error number + 50 × the line number (0 = no fault).
#include <string>
#include <string_view>

namespace nerq::player {

enum KeyError : int {
    kKeyOk = 0,
    kKeyCannotOpen = 1,
    kKeyUnexpectedEnd = 2,
    kKeyBadFirstLine = 3,
    kKeyNoKeyfileWord = 4,
    kKeyOutOfMemory = 5,
    kKeySolutionBlockExpected = 6,
    kKeyPageExpected = 7,
    kKeyMenuOrHintExpected = 8,
    kKeyHintExpected = 9,
    kKeyBlockEndExpected = 10,
    kKeyNoSolution = 11,
    kKeyOptionForKeyPage = 12,
    kKeyEmptySolution = 13,
    kKeyContinuationExpected = 14,
    kKeyMemoDigitExpected = 15,
    kKeyEmptyType = 16,
    kKeyEmptyCondition = 18,
    kKeyOperatorNotForType = 19,
    kKeyDelimiterInWordCondition = 20,
    kKeyBadNegativeMark = 21,
    kKeyMarksEqual = 22,
    kKeySeparatorNotForType = 23,
    kKeyEmptyPiece = 24,
    kKeyNegativeTime = 25,
    kKeyBadTime = 26,
    kKeyBadTypeLetter = 27,
    kKeyBadTypeModifier = 28,
    kKeyBadTypeCode = 29,
    kKeyBadOption = 30,
    kKeyEmptyProblemHeader = 31,
    kKeyNoWeight = 32,
    kKeyBadSeparator = 33,
    kKeyMarkInKeySolution = 34,
    kKeyBadPositiveMark = 35,
    kKeyBadMask = 36,
    kKeyBadPreset = 37,
    kKeyMaskForLongSentence = 38,
    kKeyBadKeyCode = 39,
    kKeyBadChoice = 41,
    kKeyBadChoiceList = 42,
    kKeyNumberExpected = 43,
    kKeyNoFileParameter = 45,
};

inline constexpr int kKeyLineFactor = 50;

constexpr int packKeyError(int number, int line) { return number + kKeyLineFactor * line; }
constexpr int keyErrorNumber(int code) { return code % kKeyLineFactor; }
constexpr int keyErrorLine(int code) { return code / kKeyLineFactor; }

// The German message of an error number in CP1252 ("" for a number without one).
std::string keyErrorMessage(int number);

// The text the player shows for a failed read of `path` (CP1252 around the path's bytes):
// "Fehler in <path> !" CR LF CR LF "Es trat Fehler Nr. <n>" CR LF "<message> in Zeile <l> auf!".
std::string keyErrorReport(std::string_view path, int code);

}  // namespace nerq::player
