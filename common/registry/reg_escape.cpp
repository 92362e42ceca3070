/*
 * Encodes and decodes the two escape forms of the .reg text: quoted strings with C-style escapes,
 * and key names with %NN. Writing always emits two lower-case hex digits. Reading accepts either
 * case. Quoted strings take \x with one or two digits, while key names take only exactly two.
 */
#include "common/registry/reg_escape.h"

namespace nerq::registry {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

bool printableAscii(unsigned char b) { return b >= 0x20 && b < 0x7F; }

void appendHexByte(std::string& out, unsigned char b) {
    // High nibble first: 0xA7 becomes "a7".
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0x0F];
}

// The byte written as up to two hex digits at `pos`; moves `pos` past them.
std::optional<char> readHexByte(std::string_view text, size_t& pos, size_t maxDigits) {
    int value = 0;
    size_t digits = 0;
    // Stops at maxDigits, at the end of the text or at the first non-hex character, so "\x4g"
    // reads one digit.
    for (; digits < maxDigits && pos + digits < text.size(); ++digits) {
        const int digit = hexDigitValue(text[pos + digits]);
        if (digit < 0) break;
        value = value * 16 + digit;
    }
    if (digits == 0) return std::nullopt;
    pos += digits;
    // With two digits at most, the value stays within 0..255.
    return char(value);
}

std::optional<char> simpleEscape(char c) {
    switch (c) {
        case '\\': return '\\';
        case '"': return '"';
        case 'r': return '\r';
        case 'n': return '\n';
        case 't': return '\t';
        default: return std::nullopt;
    }
}

}  // namespace

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string quoteString(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (printableAscii(b)) {
                    out += c;
                } else {
                    out += "\\x";
                    appendHexByte(out, b);
                }
        }
    }
    return out + '"';
}

std::optional<std::string> readQuotedString(std::string_view text, size_t& pos) {
    std::string out;
    // `pos` points at the opening quote, so reading starts after it.
    size_t at = pos + 1;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
            pos = at;
            return out;
        }
        // A backslash as the last character is kept literally; the loop then ends without a
        // closing quote.
        if (c != '\\' || at == text.size()) {
            out += c;
        } else if (text[at] == 'x') {
            size_t digits = at + 1;
            const auto byte = readHexByte(text, digits, 2);
            // "\x" without a hex digit keeps the backslash, and the "x" is read as an ordinary
            // character on the next pass: "\xg" stays "\xg".
            out += byte ? *byte : '\\';
            if (byte) at = digits;
        } else if (const auto escaped = simpleEscape(text[at])) {
            out += *escaped;
            ++at;
        } else {
            // Keeps only the backslash here; the following character is read normally on the next
            // pass.
            out += c;
        }
    }
    // `pos` is left unchanged when no closing quote follows.
    return std::nullopt;
}

std::string escapeKeyName(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // A "-" at the start of "[...]" would read back as "remove this key".
        const bool leadingDash = c == '-' && out.empty();
        // "]" would close the section line and "%" would start an escape, so both are escaped:
        // "a]b" becomes "a%5db".
        if (printableAscii(b) && c != ']' && c != '%' && !leadingDash) {
            out += c;
        } else {
            out += '%';
            appendHexByte(out, b);
        }
    }
    return out;
}

std::string unescapeKeyName(std::string_view escaped) {
    std::string out;
    for (size_t at = 0; at < escaped.size();) {
        size_t digits = at + 1;
        // Both digits must be present and valid, so "%4" at the end or "%zz" stays literal.
        const bool exact = escaped[at] == '%' && digits + 2 <= escaped.size() &&
                           hexDigitValue(escaped[digits]) >= 0 && hexDigitValue(escaped[digits + 1]) >= 0;
        if (exact) {
            // `exact` has checked two hex digits, so readHexByte always returns a value here.
            out += *readHexByte(escaped, digits, 2);
            at = digits;
        } else {
            out += escaped[at++];
        }
    }
    return out;
}

}  // namespace nerq::registry
