#include "common/text/key_compare.h"

#include <optional>
#include <string>

#include "common/text/key_reader.h"
#include "common/text/key_reverse.h"

namespace nerq::text {
namespace {

int sign(int difference) { return (difference > 0) - (difference < 0); }

// Reads both keys in step; the first difference decides, a key that ends first sorts first.
template <class Reader>
int compareValues(Reader& a, Reader& b) {
    for (;;) {
        const int valueA = a.next();
        const int valueB = b.next();
        if (valueA != valueB) return valueA < valueB ? -1 : 1;
        if (valueA == 0) return 0;
    }
}

// The same for the first level, with a fast lane through the bytes that map straight to a value.
int compareValues(PrimaryReader& a, PrimaryReader& b) {
    for (;;) {
        if (const int order = PrimaryReader::compareDirectRun(a, b); order != 0) return order;
        const int valueA = a.next();
        const int valueB = b.next();
        if (valueA != valueB) return valueA < valueB ? -1 : 1;
        if (valueA == 0) return 0;
    }
}

// With equal letters, the skipped punctuation seen up to each letter decides by byte order.
int compareWeightless(std::string_view a, std::string_view b, int charsetA, int charsetB) {
    PrimaryReader readerA(a, charsetA), readerB(b, charsetB);
    std::string skippedA, skippedB;
    readerA.collectInto(&skippedA);
    readerB.collectInto(&skippedB);
    for (;;) {
        const int value = readerA.next();
        readerB.next();
        if (const int order = skippedA.compare(skippedB); order != 0) return sign(order);
        if (value == 0) return 0;
    }
}

// The text inside the parenthesised part that ends what the reader has read, if there is one.
std::optional<std::string_view> trailingGloss(const PrimaryReader& reader) {
    const std::string_view body = reader.cursor().consumed();
    const std::size_t open = trailingGlossStart(body);
    if (open == std::string_view::npos) return std::nullopt;
    return body.substr(open + 1, body.size() - open - 2);
}

// A key without a gloss sorts before the same key with one; two glosses compare by letters.
int compareGlosses(const PrimaryReader& a, const PrimaryReader& b) {
    const auto glossA = trailingGloss(a);
    const auto glossB = trailingGloss(b);
    if (!glossA || !glossB) return int(glossA.has_value()) - int(glossB.has_value());
    PrimaryReader readerA(*glossA, a.cursor().charset());
    PrimaryReader readerB(*glossB, b.cursor().charset());
    return compareValues(readerA, readerB);
}

// Keys with the same first-level letters, both read to their end: punctuation, then glosses.
[[gnu::noinline]] int compareEqualLetters(const PrimaryReader& a, const PrimaryReader& b,
                                          int charsetA, bool withParenthesisRule, int charsetB) {
    if (a.skippedWeightless() || b.skippedWeightless()) {
        const int order = compareWeightless(a.cursor().key(), b.cursor().key(), charsetA, charsetB);
        if (order != 0) return order;
    }
    return withParenthesisRule ? compareGlosses(a, b) : 0;
}

struct LevelResult {
    int order;
    KeyCursor stopA;  // where each key ended
    KeyCursor stopB;
};

LevelResult compareLevel(std::string_view a, std::string_view b, int charsetA, int charsetB,
                         LevelSwitches switches) {
    LevelReader readerA(a, charsetA, switches), readerB(b, charsetB, switches);
    const int order = compareValues(readerA, readerB);
    return {order, readerA.cursor(), readerB.cursor()};
}

// The levels after the first, coarse to fine; stops at the first that differs.
LevelResult compareFinerLevels(std::string_view a, std::string_view b, int charsetA,
                               unsigned options, int charsetB) {
    LevelSwitches switches;
    switches.glossEndsKey = (options & key_option::kGlossEndsKey) != 0;
    LevelResult result = compareLevel(a, b, charsetA, charsetB, switches);  // accented letters
    auto differs = [&] {
        result = compareLevel(a, b, charsetA, charsetB, switches);
        return result.order != 0;
    };
    if (result.order != 0) return result;
    if (charsetA == kCyrillicCharset && charsetB == kCyrillicCharset) {
        switches.yoEqualsYe = false;
        if (differs()) return result;
        switches.ignoreMarks = false;
        switches.graveAsAcute = (options & key_option::kGraveAsAcute) != 0;
        if (differs()) return result;
    }
    switches.skipWeightless = false;  // punctuation
    if (differs() || (options & key_option::kNoCaseLevel) != 0) return result;
    switches.foldCase = false;
    differs();
    result.order = -result.order;  // small letters before capitals
    return result;
}

bool parenthesisRule(unsigned options) {
    return (options & (key_option::kPrimaryOnly | key_option::kGlossEndsKey)) == 0;
}

// Keys equal at the first level: the finer levels decide, then where each key ended; when both
// go on after a 0x03, their next parts are compared from the first level on.
[[gnu::noinline]] int compareAfterFirstLevel(std::string_view a, std::string_view b, int charsetA,
                                             unsigned options, int charsetB) {
    for (;;) {
        if (charsetA == charsetB && a == b) return 0;  // spares the finer levels
        const LevelResult levels = compareFinerLevels(a, b, charsetA, options, charsetB);
        if (levels.order != 0) return levels.order;
        const KeyEnd endA = levels.stopA.endKind(), endB = levels.stopB.endKind();
        if (endA != KeyEnd::Separator || endB != KeyEnd::Separator) {
            // Ranked on both sides alike: a key that ends sorts before one stopped early (CR, or
            // a gloss that ends the key), and both before one that goes on with a further part.
            return sign(static_cast<int>(endA) - static_cast<int>(endB));
        }
        a = levels.stopA.rest().substr(1);
        b = levels.stopB.rest().substr(1);
        const int order = comparePrimary(a, b, charsetA, parenthesisRule(options), charsetB);
        if (order != 0) return order;
    }
}

// Out of line, like the rarer paths above, so that the early answers of compareKeys stay cheap.
[[gnu::noinline]] int compareAllLevels(std::string_view a, std::string_view b, int charsetA,
                                       unsigned options, int charsetB) {
    const int order = comparePrimary(a, b, charsetA, parenthesisRule(options), charsetB);
    if (order != 0 || (options & key_option::kPrimaryOnly) != 0) return order;
    return compareAfterFirstLevel(a, b, charsetA, options, charsetB);
}

}  // namespace

int comparePrimary(std::string_view a, std::string_view b, int charsetA, bool withParenthesisRule,
                   int charsetB) {
    PrimaryReader readerA(a, charsetA), readerB(b, charsetB);
    if (const int order = compareValues(readerA, readerB); order != 0) return order;
    return compareEqualLetters(readerA, readerB, charsetA, withParenthesisRule, charsetB);
}

int compareKeys(std::string_view a, std::string_view b, int charsetA, unsigned options,
                int charsetB) {
    if ((options & key_option::kReverse) != 0) {
        return compareReverse(a, b, charsetA, options, charsetB);
    }
    // Most comparisons of a sort end at the first letter: answered before any reader is set up.
    const int firstA = PrimaryReader::firstDirectValue(a, charsetA);
    const int firstB = PrimaryReader::firstDirectValue(b, charsetB);
    if (firstA != firstB && firstA != 0 && firstB != 0) return firstA < firstB ? -1 : 1;
    return compareAllLevels(a, b, charsetA, options, charsetB);
}

int compareReverse(std::string_view a, std::string_view b, int charsetA, unsigned options,
                   int charsetB) {
    return compareKeys(reverseKey(a), reverseKey(b), charsetA, options & ~key_option::kReverse,
                       charsetB);
}

}  // namespace nerq::text
