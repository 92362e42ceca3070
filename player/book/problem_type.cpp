/*
 * Classifies the one-byte type codes: most predicates strip the "#" bit with withoutRussian and
 * then compare with the base codes, and typeName rebuilds the written form from the same
 * predicates. Codes 128 to 130 have the top bit set but are text pages, so isRussian excludes them
 * and withoutRussian leaves them unchanged.
 */
#include "player/book/problem_type.h"

#include <algorithm>

namespace nerq::player {

bool isValidTypeCode(int code) {
    return std::find(kValidTypeCodes.begin(), kValidTypeCodes.end(), code) != kValidTypeCodes.end();
}

bool isTextPage(int code) { return code == kTypeText || code == kTypePartStart || code == kTypeTextMemo; }

bool isRussian(int code) { return (code & kModRussian) != 0 && !isTextPage(code); }

// Example: 145 ("S#") gives 17, while 130 ("t!") stays 130 because it is a text page.
int withoutRussian(int code) { return isRussian(code) ? code & ~kModRussian : code; }

bool isKeyPage(int code) {
    const int plain = withoutRussian(code);
    return plain == kTypeKey || plain == kTypeKeyCodes;
}

bool isShortAnswer(int code) {
    const int plain = withoutRussian(code);
    // 8 to 14 covers "s" with every modifier combination; kValidTypeCodes decides which of them
    // exist.
    return plain >= kTypeShort && plain <= kTypeShortTrimCase;
}

bool isSentence(int code) {
    const int plain = withoutRussian(code);
    return plain == kTypeSentence || plain == kTypeLongSentence;
}

bool isLongSentence(int code) { return withoutRussian(code) == kTypeLongSentence; }

// Compares the raw code, so only 64 and 65 match; the same holds for the range 32 to 35 below.
bool isMultipleChoice(int code) { return code == kTypeChoice || code == kTypeChoiceList; }

bool isUnanswerable(int code) { return code >= kTypeInput && code <= kTypeResponseList; }

bool isListType(int code) {
    const int plain = withoutRussian(code);
    return plain == kTypeShortList || plain == kTypeShortCaseList || plain == kTypeChoiceList ||
           plain == kTypeInputList || plain == kTypeResponseList;
}

// The kModCase bit within a short answer: 10, 11 and 14, and their "#" forms.
bool isCaseSensitive(int code) { return isShortAnswer(code) && (withoutRussian(code) & kModCase) != 0; }

bool isTrimmed(int code) {
    const int plain = withoutRussian(code);
    return plain == kTypeShortTrim || plain == kTypeShortTrimCase;
}

bool hasStressedAnswer(int code) { return isShortAnswer(code) || isSentence(code); }

// Trace for 142: plain 14 is a trimmed, case-sensitive short answer without the list bit, so
// "s_!", then "#" gives "s_!#". The memo digit is not in the code, so 150 is named "SL#" whatever
// digit was written.
std::string typeName(int code) {
    if (!isValidTypeCode(code)) return "?" + std::to_string(code);
    const int plain = withoutRussian(code);
    std::string name;
    // Text pages return before the "#" step, since their top bit belongs to the base code.
    if (isTextPage(code)) {
        name = "t";
        if (code == kTypePartStart) name += '+';
        if (code == kTypeTextMemo) name += '!';
        return name;
    }
    if (isShortAnswer(code)) {
        name = "s";
        if (isTrimmed(code)) name += '_';
        if (isCaseSensitive(code)) name += '!';
        if (isListType(code)) name += '+';
    } else if (isSentence(code)) {
        name = isLongSentence(code) ? "SL" : "S";
    } else if (isKeyPage(code)) {
        name = plain == kTypeKeyCodes ? "k!" : "k";
    } else if (isMultipleChoice(code)) {
        name = plain == kTypeChoiceList ? "m+" : "m";
    } else {
        // Only the "i" codes (32, 33) and the "r" codes (34, 35) reach this branch; 34 and above
        // are "r".
        name = plain >= kTypeResponse ? "r" : "i";
        if (isListType(code)) name += '+';
    }
    if (isRussian(code)) name += '#';
    return name;
}

}  // namespace nerq::player
