/*
 * Converts between the bytes of two 8-bit code pages and Unicode, and between Unicode and UTF-8.
 * toUnicode maps one byte through a linear rule or a fixed table, and fromUnicode inverts it with
 * fast ranges and a scan. The string functions chain these with appendUtf8 and decodeUtf8.
 * utf8SequenceLength is the one validator behind decodeUtf8 and toDisplayUtf8.
 */
#include "common/text/codepage.h"

#include <array>

namespace nerq::text {
namespace {

// Code points of 0x80..0xBF; 0xC0..0xFF are computed.
constexpr std::array<char16_t, 64> kCyrillicHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Code points of 0x80..0x9F; 0xA0..0xFF equal their Latin-1 code points.
constexpr std::array<char16_t, 32> kWesternHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

}  // namespace

char32_t toUnicode(unsigned char byte, CodePage page) {
    if (byte < 0x80) return byte;
    if (page == CodePage::Cyrillic1251) {
        // The 64 bytes 0xC0..0xFF map in order onto U+0410..U+044F: 0xC0 is U+0410 and 0xFF is
        // 0x0410 + 0x3F = U+044F.
        if (byte >= 0xC0) return char32_t(0x0410 + (byte - 0xC0));
        // Here byte is 0x80..0xBF, so the index stays within 0..63.
        return kCyrillicHigh[byte - 0x80];
    }
    if (byte >= 0xA0) return byte;
    return kWesternHigh[byte - 0x80];
}

int fromUnicode(char32_t codePoint, CodePage page) {
    if (codePoint < 0x80) return int(codePoint);
    if (page == CodePage::Cyrillic1251 && codePoint >= 0x0410 && codePoint <= 0x044F)
        return int(0xC0 + (codePoint - 0x0410));
    if (page == CodePage::Western1252 && codePoint >= 0xA0 && codePoint <= 0xFF) return int(codePoint);
    // Code points outside the fast ranges are found by trying each upper byte in turn, up to 128
    // calls of toUnicode. The first match wins, which is unambiguous only while no two bytes share
    // a code point. Ё (U+0401) is found this way at 0xA8 in CP1251.
    for (int b = 0x80; b < 0x100; ++b)
        if (toUnicode(static_cast<unsigned char>(b), page) == codePoint) return b;
    return -1;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // Example: U+0451 gives 0xC0 | 0x11 = 0xD1, then 0x80 | 0x11 = 0x91.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t utf8SequenceLength(std::string_view s, size_t pos) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = at(pos);
    size_t len = 0;
    char32_t min = 0;
    // Leads 0xC0 and 0xC1 are excluded because they could only start overlong two-byte forms, and
    // leads above 0xF4 would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, min = 0x10000;
    } else {
        return 0;
    }
    if (pos + len > s.size()) return 0;
    // 0x7F >> len keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = lead & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        if ((at(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (at(pos + i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values beyond U+10FFFF and
    // UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

char32_t decodeUtf8(std::string_view s, size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const size_t len = utf8SequenceLength(s, pos);
    // On an ill-formed sequence only the lead byte is consumed, so the following bytes are tried
    // again on their own.
    if (len == 0) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp = lead & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    pos += len;
    return cp;
}

std::string toUtf8(std::string_view bytes, CodePage page) {
    std::string out;
    // Only a capacity hint: a byte that maps to U+0800 or above takes three UTF-8 bytes.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) appendUtf8(out, toUnicode(static_cast<unsigned char>(c), page));
    return out;
}

std::string fromUtf8(std::string_view utf8, CodePage page, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const int b = fromUnicode(decodeUtf8(utf8, pos), page);
        out += b < 0 ? replacement : char(b);
    }
    return out;
}

std::string toDisplayUtf8(std::string_view mixed, CodePage page) {
    std::string out;
    out.reserve(mixed.size() * 2);
    for (size_t pos = 0; pos < mixed.size();) {
        // ASCII also gives 0 here and falls through to toUnicode, which returns it unchanged.
        const size_t len = utf8SequenceLength(mixed, pos);
        if (len > 0) {
            out.append(mixed.substr(pos, len));
            pos += len;
        } else {
            appendUtf8(out, toUnicode(static_cast<unsigned char>(mixed[pos]), page));
            ++pos;
        }
    }
    return out;
}

}  // namespace nerq::text
