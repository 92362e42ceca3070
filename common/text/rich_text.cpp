#include "common/text/rich_text.h"

#include <array>
#include <optional>
#include <string>

#include "common/text/rich_scanner.h"

namespace nerq::text {
namespace {

constexpr int kCyrillicCharset = 204;
constexpr int kCentralEuropeanCharset = 238;
constexpr int kTurkishCharset = 162;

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
    RichScanner scanner(rich, kViewerRichText);
    while (const std::optional<RichToken> token = scanner.next()) {
        switch (token->kind) {
            case RichTokenKind::Text:
                for (const char c : token->name) put(c);
                break;
            case RichTokenKind::ControlSymbol:
                switch (const char escaped = token->name[0]) {
                    case '+': case '-': case '.': break;
                    case '0': case '=': case '~': put(' '); break;
                    case '_': put('-'); break;
                    default: put(escaped);
                }
                break;
            case RichTokenKind::ControlWord:
                if (token->name == "cchs") {
                    charset = token->parameter;
                    if (options.keepCharset) out += "\\cchs" + std::to_string(charset) + ' ';
                } else if (token->name == "c" && options.keepColour) {
                    out += "\\c";
                    if (token->parameter > 0) out += std::to_string(token->parameter) + ' ';
                }
                break;
            default:  // braces, and a lone backslash at the end, give nothing
                break;
        }
    }
    return out;
}

namespace {

// The font number that stands for a character set in exported text; -1 when there is none.
int exportedFont(long long charset) {
    switch (charset) {
        case kCyrillicCharset: return 10;
        case kCentralEuropeanCharset: return 15;
        case kTurkishCharset: return 16;
        case 0: return 0;
        default: return -1;
    }
}

}  // namespace

std::string richToExportedRichText(std::string_view rich) {
    std::string out;
    out.reserve(rich.size() + 8);
    RichScanner scanner(rich, kViewerRichText);
    while (const std::optional<RichToken> token = scanner.next()) {
        const std::string_view original = rich.substr(token->position, token->length);
        switch (token->kind) {
            case RichTokenKind::GroupOpen: case RichTokenKind::GroupClose: break;
            case RichTokenKind::ControlSymbol:
                switch (token->name[0]) {
                    case '+': case ',': case '.': break;
                    case '0': case '=': out += "\\~"; break;
                    case ':': out += ", "; break;
                    default: out += original;
                }
                break;
            case RichTokenKind::ControlWord:
                if (token->name == "softline") break;
                if (token->name != "cchs") {
                    out += original;
                } else if (const int font = exportedFont(token->parameter); font < 0) {
                    // Any other character set leaves only the backslash, without the blank.
                    out += '\\';
                } else {
                    out += "\\f" + std::to_string(font);
                    if (token->delimited) out += ' ';
                }
                break;
            default:  // text, and a lone backslash at the end, are copied
                out += original;
        }
    }
    return out;
}

}  // namespace nerq::text
