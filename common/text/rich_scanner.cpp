/*
 * Cuts rich text into tokens on demand. readRichToken looks at one position and hands a backslash
 * to afterBackslash, which picks, in order, a lone backslash, a listed symbol, a hex byte, an
 * other-byte symbol or a control word. controlWord reads the name, then a parameter through
 * readParameter and readDigits, then optional trailing word bytes and one delimiter, with each
 * step bounded by the text's size. RichScanOptions chooses the form at every step, and no state is
 * kept between tokens.
 */
#include "common/text/rich_scanner.h"

namespace nerq::text {
namespace {

using Name = RichScanOptions::Name;
using Parameter = RichScanOptions::Parameter;

// Absurd digit runs saturate: digits after the value reached this no longer change it.
constexpr long long kParameterCeiling = 1'000'000'000;

constexpr bool isLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isLower(c) || (c >= 'A' && c <= 'Z'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isWordByte(char c) { return isLower(c) || isDigit(c) || c == '-'; }

bool isNameByte(char c, Name name) {
    switch (name) {
        case Name::Letters: return isLetter(c);
        case Name::LowerLetters: return isLower(c);
        case Name::WordBytes: return isWordByte(c);
    }
    return false;
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the digits at `i` into the token's parameter; returns the index after them.
std::size_t readDigits(std::string_view text, std::size_t i, bool allowHyphens, RichToken& token) {
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            // Once the value reaches the ceiling, further digits are still consumed but ignored,
            // so the largest result is 999,999,999 × 10 + 9 = 9,999,999,999, far inside long long.
            if (token.parameter < kParameterCeiling)
                token.parameter = token.parameter * 10 + (c - '0');
            token.hasParameter = true;
        } else if (!(allowHyphens && c == '-')) {
            break;
        }
    }
    return i;
}

std::size_t readParameter(std::string_view text, std::size_t i, Parameter form, RichToken& token) {
    switch (form) {
        case Parameter::Signed:
            // A minus counts only before a digit, and the i + 1 check keeps the look-ahead inside
            // the text; in "\f- x" the hyphen stays text.
            if (i + 1 < text.size() && text[i] == '-' && isDigit(text[i + 1])) {
                i = readDigits(text, i + 1, false, token);
                token.parameter = -token.parameter;
                return i;
            }
            return readDigits(text, i, false, token);
        case Parameter::DigitsAndHyphens:
            return readDigits(text, i, true, token);
        case Parameter::Digits:
            return readDigits(text, i, false, token);
    }
    return i;
}

RichToken controlWord(std::string_view text, std::size_t backslash,
                      const RichScanOptions& options) {
    RichToken token{.kind = RichTokenKind::ControlWord, .name = {}, .position = backslash};
    std::size_t i = backslash + 1;
    while (i < text.size() && isNameByte(text[i], options.name)) ++i;
    token.name = text.substr(backslash + 1, i - backslash - 1);
    // A WordBytes name has already swallowed any digits, so no parameter is read for it.
    if (options.name != Name::WordBytes) i = readParameter(text, i, options.parameter, token);
    // For "\cchs204ab x" the "ab" after 204 is skipped, and the blank then ends the word.
    if (options.trailingWordBytes) {
        while (i < text.size() && isWordByte(text[i])) ++i;
    }
    // The delimiter counts in the token's length, which is why "\par  x" leaves only one blank as
    // text.
    if (i < text.size() &&
        (options.anyDelimiter || options.delimiters.find(text[i]) != std::string_view::npos)) {
        token.delimited = true;
        ++i;
    }
    token.length = i - backslash;
    return token;
}

RichToken afterBackslash(std::string_view text, std::size_t backslash,
                         const RichScanOptions& options) {
    if (backslash + 1 >= text.size()) {
        return {.kind = RichTokenKind::LoneBackslash,
                .name = text.substr(backslash, 1),
                .position = backslash,
                .length = 1};
    }
    const char next = text[backslash + 1];
    const RichToken symbol{.kind = RichTokenKind::ControlSymbol,
                           .name = text.substr(backslash + 1, 1),
                           .position = backslash,
                           .length = 2};
    // Listed symbols win even over bytes that could start a name, such as "\0" under a form whose
    // names take digits.
    if (options.symbols.find(next) != std::string_view::npos) return symbol;
    // Both hex digits must lie inside the text; "\'e" at the end falls through to a symbol.
    if (next == '\'' && options.hexBytes && backslash + 3 < text.size()) {
        const int high = hexValue(text[backslash + 2]), low = hexValue(text[backslash + 3]);
        if (high >= 0 && low >= 0) {
            return {.kind = RichTokenKind::HexByte,
                    .name = text.substr(backslash + 2, 2),
                    .parameter = high * 16 + low,
                    .hasParameter = true,
                    .position = backslash,
                    .length = 4};
        }
    }
    // With this option off, a byte that starts no name gives a control word with an empty name.
    if (options.otherBytesAreSymbols && !isNameByte(next, options.name)) return symbol;
    return controlWord(text, backslash, options);
}

bool startsToken(char c, bool groups) { return c == '\\' || (groups && (c == '{' || c == '}')); }

}  // namespace

RichToken readRichToken(std::string_view text, std::size_t pos, const RichScanOptions& options) {
    // Requires pos < text.size(), which RichScanner::next checks before calling.
    const char c = text[pos];
    if (c == '\\') return afterBackslash(text, pos, options);
    if (options.groups && (c == '{' || c == '}')) {
        return {.kind = c == '{' ? RichTokenKind::GroupOpen : RichTokenKind::GroupClose,
                .name = text.substr(pos, 1),
                .position = pos,
                .length = 1};
    }
    std::size_t end = pos + 1;
    while (end < text.size() && !startsToken(text[end], options.groups)) ++end;
    return {.kind = RichTokenKind::Text,
            .name = text.substr(pos, end - pos),
            .position = pos,
            .length = end - pos};
}

}  // namespace nerq::text
