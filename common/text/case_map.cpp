/*
 * Maps letter case byte by byte in the two 8-bit code pages, using a range rule plus a few paired
 * bytes and no locale. The string overloads run the single-char rules over a copy through mapped.
 * cyrUpperFoldYo and cyrYoAsZhe rewrite the Yo bytes to give compared text its byte order.
 */
#include "common/text/case_map.h"

#include <algorithm>

namespace nerq::text {
namespace {

constexpr unsigned char kYoCapital = 0xA8, kYoSmall = 0xB8;
constexpr unsigned char kYeCapital = 0xC5;

// The cast makes bytes 0x80..0xFF compare as 128..255; with a signed char the tests against 0xE0
// and above would never match.
unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

template <class Map>
std::string mapped(std::string_view s, Map map) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), map);
    return out;
}

}  // namespace

char cyrUpper(char c) {
    const unsigned char b = byteOf(c);
    // b >= 0xE0 covers the whole small block 0xE0..0xFF, each 0x20 above its capital, so 0xFF
    // becomes 0xDF.
    if ((b >= 'a' && b <= 'z') || b >= 0xE0) return char(b - 0x20);
    if (b == kYoSmall) return char(kYoCapital);
    return c;
}

char cyrLower(char c) {
    const unsigned char b = byteOf(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) return char(b + 0x20);
    if (b == kYoCapital) return char(kYoSmall);
    return c;
}

std::string cyrUpper(std::string_view s) { return mapped(s, [](char c) { return cyrUpper(c); }); }
std::string cyrLower(std::string_view s) { return mapped(s, [](char c) { return cyrLower(c); }); }

std::string cyrUpperFoldYo(std::string_view s) {
    return mapped(s, [](char c) {
        const unsigned char b = byteOf(c);
        // Yo is tested before cyrUpper, which would otherwise turn ё into Ё rather than Е.
        return b == kYoCapital || b == kYoSmall ? char(kYeCapital) : cyrUpper(c);
    });
}

std::string cyrYoAsZhe(std::string_view s) {
    return mapped(s, [](char c) {
        const unsigned char b = byteOf(c);
        if (b == kYoCapital) return char(0xC6);
        if (b == kYoSmall) return char(0xE6);
        return c;
    });
}

char westUpper(char c) {
    const unsigned char b = byteOf(c);
    // 0xFF is left out of the range because its capital sits at 0x9F, and 0xDF lies below the
    // range, so it keeps its value.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE)) return char(b - 0x20);
    switch (b) {
        case 0x9A: return char(0x8A);  // š
        case 0x9C: return char(0x8C);  // œ
        case 0x9E: return char(0x8E);  // ž
        case 0xFF: return char(0x9F);  // ÿ
        default: return c;
    }
}

char westLower(char c) {
    const unsigned char b = byteOf(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE)) return char(b + 0x20);
    switch (b) {
        case 0x8A: return char(0x9A);
        case 0x8C: return char(0x9C);
        case 0x8E: return char(0x9E);
        case 0x9F: return char(0xFF);
        default: return c;
    }
}

std::string westUpper(std::string_view s) { return mapped(s, [](char c) { return westUpper(c); }); }
std::string westLower(std::string_view s) { return mapped(s, [](char c) { return westLower(c); }); }

}  // namespace nerq::text
