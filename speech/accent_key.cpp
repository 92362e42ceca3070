#include "speech/accent_key.h"

#include <algorithm>

namespace nerq::speech {
namespace {

constexpr std::string_view kAcute = "\\acu";
constexpr std::string_view kGrave = "\\gra";
constexpr std::size_t kMarkLength = 5;  // the control word and the blank after it

// А Е Ё И О У Ы Э Ю Я, their lower-case forms, and Є І Ї є і ї in CP1251.
bool isVowel(unsigned char c) {
    static constexpr std::string_view kVowels =
        "\xC0\xC5\xA8\xC8\xCE\xD3\xDB\xDD\xDE\xDF\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF\xAA\xB2\xAF\xBA\xB3\xBF";
    return kVowels.find(static_cast<char>(c)) != std::string_view::npos;
}

std::size_t vowelCount(std::string_view key) {
    return static_cast<std::size_t>(
        std::count_if(key.begin(), key.end(), [](char c) { return isVowel(static_cast<unsigned char>(c)); }));
}

}  // namespace

std::string accentTolerantKey(std::string_view key) {
    std::string result(key);
    if (const auto grave = result.find(kGrave); grave != std::string::npos)
        result.replace(grave, kGrave.size(), kAcute);
    const auto acute = result.find(kAcute);
    if (acute != std::string::npos && vowelCount(result) <= 1) result.erase(acute, kMarkLength);
    return result;
}

}  // namespace nerq::speech
