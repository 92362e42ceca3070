#pragma once
// The problem type codes as the evaluation sees them: a base code with modifier bits, the top
// bit marking a Russian answer.
namespace nerq::player::evaluation {

inline constexpr int kRussianBit = 0x80;

inline constexpr int kShort = 8;            // "s"
inline constexpr int kShortList = 9;        // "s+"
inline constexpr int kShortExact = 10;      // "s!", "sg"
inline constexpr int kShortExactList = 11;  // "s!+"
inline constexpr int kShortTrimmed = 12;    // "s_"
inline constexpr int kShortTrimmedExact = 14;  // "s_!"
inline constexpr int kKey = 16;             // "k"
inline constexpr int kSentence = 17;        // "S"
inline constexpr int kKeyCodes = 18;        // "k!"
inline constexpr int kLongSentence = 22;    // "SL"
inline constexpr int kChoice = 64;          // "m"
inline constexpr int kChoiceSet = 65;       // "m+"
inline constexpr int kTextPage = 128;       // "t"
inline constexpr int kPartStart = 129;      // "t+"
inline constexpr int kTextMemo = 130;       // "t!"

// The type without its Russian bit; "t" pages keep theirs (they have no Russian form).
constexpr int baseType(int type) { return type >= kTextPage && type <= kTextMemo ? type : type & 0x7F; }

// Types that need no evaluation: key pages and text pages are always right.
constexpr bool isAlwaysRight(int type) {
    const int base = baseType(type);
    return base == kKey || base == kKeyCodes || (type >= kTextPage && type <= kTextMemo);
}

// The "s" family and the sentences: answers in the learner's stress notation.
constexpr bool isTypedAnswer(int type) {
    switch (baseType(type)) {
        case kShort: case kShortList: case kShortExact: case kShortExactList:
        case kShortTrimmed: case kShortTrimmedExact: case kSentence: case kLongSentence:
            return true;
        default:
            return false;
    }
}

constexpr bool isLongSentence(int type) { return baseType(type) == kLongSentence; }

// Types whose stored conditions begin with the separator of the items.
constexpr bool isListType(int type) {
    const int base = baseType(type);
    return base == kShortList || base == kShortExactList || base == kChoiceSet;
}

}  // namespace nerq::player::evaluation
