/*
 * Parses a type word character by character: the first letter picks the base code, each further
 * character adds a modifier value or toggles the "#" bit, and the final code must be in
 * kValidTypeCodes. "s_!#" gives 8 + 4 + 2 = 14, toggled to 142; "SL3" gives 17 + 5 = 22 with memo
 * lines '3'.
 */
#include "player/book/type_word.h"

#include "player/book/key_fault.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

int baseCode(char letter) {
    switch (letter) {
    case 's': return kTypeShort;
    case 'k': return kTypeKey;
    case 'S': return kTypeSentence;
    case 'i': return kTypeInput;
    case 'r': return kTypeResponse;
    case 'm': return kTypeChoice;
    case 't': return kTypeText;
    default: fail(kKeyBadTypeLetter);
    }
}

// Zero is no memo digit, so "L0" fails.
bool isMemoDigit(char c) { return c >= '1' && c <= '9'; }

}  // namespace

ProblemType parseTypeWord(std::string_view word) {
    if (word.empty()) fail(kKeyEmptyType);
    ProblemType type{baseCode(word[0]), '1'};
    // The code is a byte: modifiers add, "#" toggles the top bit.
    auto add = [&type](int value) { type.code = (type.code + value) & 0xFF; };
    for (std::size_t i = 1; i < word.size(); ++i) {
        const char c = word[i];
        if (c == 'p' || c == '+') {
            add(kModList);
        } else if (c == '!') {
            add(kModCase);
        } else if (c == 'g') {
            add(kModCase);
            type.memoLines = '2';
            // The digit after "g" is taken only when it ends the word; in "sg5+" the 5 is read as
            // a modifier and fails.
            if (i + 2 == word.size() && isMemoDigit(word[i + 1])) type.memoLines = word[++i];
        } else if (c == '_') {
            add(kModTrim);
        } else if (c == 'L') {
            add(kModLong);
            if (i + 1 >= word.size() || !isMemoDigit(word[i + 1])) fail(kKeyMemoDigitExpected);
            type.memoLines = word[++i];
        } else if (c == '#') {
            // A toggle, not a set: "s##" is back to 8.
            type.code ^= kModRussian;
        } else {
            fail(kKeyBadTypeModifier);
        }
    }
    if (!isValidTypeCode(type.code)) fail(kKeyBadTypeCode);
    return type;
}

}  // namespace nerq::player
