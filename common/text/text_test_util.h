#pragma once
// Test helpers: Cyrillic text is written in UTF-8 in the test sources; cp() gives its CP1251
// bytes. Bytes that are not printable ASCII are written "<XY>" in tables of cases.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::text::testing {

inline std::string cp(std::string_view utf8) { return fromUtf8(utf8, CodePage::Cyrillic1251); }

// CP1251 bytes back to UTF-8, for readable failure messages.
inline std::string u8(std::string_view cp1251) { return toUtf8(cp1251, CodePage::Cyrillic1251); }

// Printable ASCII as itself, every other byte and "<" as "<XY>".
inline std::string readable(std::string_view code) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : code) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '<') {
            out += c;
        } else {
            out += '<';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            out += '>';
        }
    }
    return out;
}

// The inverse of readable(): "<XY>" with two hexadecimal digits becomes that byte.
inline std::string fromReadable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 3 < text.size() && text[i + 3] == '>') {
            out += static_cast<char>(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The folders below `root` that hold a "cases.txt", in name order: tables of cases as data,
// run by one runner each.
inline std::vector<std::filesystem::path> caseFolders(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (std::filesystem::exists(entry.path() / "cases.txt")) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace nerq::text::testing
