#include "common/text/rich_text.h"

#include <array>
#include <cstddef>
#include <string>

namespace nerq::text {
namespace {

constexpr int kCyrillicCharset = 204;
constexpr int kCentralEuropeanCharset = 238;
constexpr int kTurkishCharset = 162;

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Base letters of code page 1250 bytes 0x80..0xFF; 0 means the byte stays.
constexpr std::array<char, 128> kCentralEuropeanBase = {
    //  0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   'S', 0,   'S', 'T', 'Z', 'Z',  // 80: Š Ś Ť Ž Ź
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   's', 0,   's', 't', 'z', 'z',  // 90: š ś ť ž ź
    0,   0,   0,   'L', 0,   'A', 0,   0,   0,   0,   'S', 0,   0,   0,   0,   'Z',  // A0: Ł Ą Ş Ż
    0,   0,   0,   'l', 0,   'm', 0,   0,   0,   'a', 's', 0,   'L', 0,   'l', 'z',  // B0: ł µ ą ş Ľ ľ ż
    'R', 'A', 'A', 'A', 'A', 'L', 'C', 'C', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'D',  // C0: Ŕ Á Â Ă Ä Ĺ Ć Ç Č É Ę Ë Ě Í Î Ď
    'D', 'N', 'N', 'O', 'O', 'O', 'O', 0,   'R', 'U', 'U', 'U', 'U', 'Y', 'T', 0,    // D0: Đ Ń Ň Ó Ô Ő Ö × Ř Ů Ú Ű Ü Ý Ţ ß
    'r', 'a', 'a', 'a', 'a', 'l', 'c', 'c', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'd',  // E0
    'd', 'n', 'n', 'o', 'o', 'o', 'o', 0,   'r', 'u', 'u', 'u', 'u', 'y', 't', 0,    // F0: ÷ and ˙ stay
};

// A control word after its backslash: letters (the name), then digits (the number n) and hyphens;
// a letter after a digit or hyphen starts the text again ("\cchs204x" is \cchs 204 and "x").
// `blank` tells whether one blank ended it; `end` is the index after the word and that blank.
struct ControlWord {
    std::string name;
    long long number = 0;
    bool blank = false;
    std::size_t end = 0;
};

// Reads the control word whose first letter is at rich[i].
ControlWord readControlWord(std::string_view rich, std::size_t i) {
    ControlWord w;
    const std::size_t start = i;
    for (; i < rich.size(); ++i) {
        const char c = rich[i];
        if (isAsciiLetter(c)) {
            if (i > start && !isAsciiLetter(rich[i - 1])) break;
            w.name += c;
        } else if (isDigit(c)) {
            // Saturates instead of overflowing on absurd digit runs.
            if (w.number < 1'000'000'000) w.number = w.number * 10 + (c - '0');
        } else if (c != '-') {
            break;
        }
    }
    if (i < rich.size() && rich[i] == ' ') {
        w.blank = true;
        ++i;
    }
    w.end = i;
    return w;
}

}  // namespace

char foldCentralEuropean(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) return c;
    const char base = kCentralEuropeanBase[b - 0x80];
    return base != 0 ? base : c;
}

std::string richToPlainText(std::string_view rich, const PlainTextOptions& options) {
    std::string out;
    out.reserve(rich.size());
    long long charset = 0;
    const auto put = [&](char c) {
        out += charset == kCentralEuropeanCharset && !options.keepCharset ? foldCentralEuropean(c) : c;
    };
    for (std::size_t i = 0; i < rich.size();) {
        const char c = rich[i];
        if (c == '{' || c == '}') {
            ++i;
            continue;
        }
        if (c != '\\') {
            put(c);
            ++i;
            continue;
        }
        if (i + 1 >= rich.size()) break;  // a lone backslash at the end gives nothing
        const char next = rich[i + 1];
        if (!isAsciiLetter(next)) {
            switch (next) {
                case '+': case '-': case '.': break;
                case '0': case '=': case '~': put(' '); break;
                case '_': put('-'); break;
                default: put(next);
            }
            i += 2;
            continue;
        }
        const ControlWord w = readControlWord(rich, i + 1);
        i = w.end;
        if (w.name == "cchs") {
            charset = w.number;
            if (options.keepCharset) out += "\\cchs" + std::to_string(w.number) + ' ';
        } else if (w.name == "c" && options.keepColour) {
            out += "\\c";
            if (w.number > 0) out += std::to_string(w.number) + ' ';
        }
    }
    return out;
}

std::string richToExportedRichText(std::string_view rich) {
    std::string out;
    out.reserve(rich.size() + 8);
    for (std::size_t i = 0; i < rich.size();) {
        const char c = rich[i];
        if (c == '{' || c == '}') {
            ++i;
            continue;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= rich.size()) {  // a lone backslash at the end is copied
            out += c;
            break;
        }
        const char next = rich[i + 1];
        if (!isAsciiLetter(next)) {
            switch (next) {
                case '+': case ',': case '.': break;
                case '0': case '=': out += "\\~"; break;
                case ':': out += ", "; break;
                default: out += rich.substr(i, 2);
            }
            i += 2;
            continue;
        }
        const ControlWord w = readControlWord(rich, i + 1);
        const std::string_view original = rich.substr(i, w.end - i);  // backslash to blank
        i = w.end;
        if (w.name == "softline") continue;
        if (w.name == "cchs") {
            int font = -1;
            if (w.number == kCyrillicCharset) font = 10;
            else if (w.number == kCentralEuropeanCharset) font = 15;
            else if (w.number == kTurkishCharset) font = 16;
            else if (w.number == 0) font = 0;
            // Any other character set leaves only the backslash, without the blank.
            if (font < 0) {
                out += '\\';
            } else {
                out += "\\f" + std::to_string(font);
                if (w.blank) out += ' ';
            }
            continue;
        }
        out += original;
    }
    return out;
}

}  // namespace nerq::text
