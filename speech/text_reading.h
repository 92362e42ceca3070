#pragma once
// The readers of numbers, clock times, dates and running text that speech strings call on.
// They split their text into dictionary keys and speak them through the talking dictionary.
#include <cstdint>
#include <string>
#include <string_view>

namespace nerq::speech {

namespace reading_option {
inline constexpr std::uint16_t kMoreFollows = 0x0020;
inline constexpr std::uint16_t kZwo = 0x0100;
inline constexpr std::uint16_t kOrdinal = 0x0200;
inline constexpr std::uint16_t kYear = 0x0400;
}  // namespace reading_option

class TextReading {
public:
    virtual ~TextReading() = default;

    // ":A", ":B", ":I", ":S", ":T", ":U" and ":Z" with their text and option bits.
    virtual void readCommand(char command, std::string_view text, std::uint16_t options, int charset) = 0;
    // ":N" with "D": the text character by character.
    virtual void readCharacters(std::string_view text, std::uint16_t options) = 0;
    // The keys that name the letters of a Russian word, separated by "_"; empty when unknown.
    virtual std::string russianLetterNames(std::string_view word) = 0;
};

// Until the readers exist: every command says nothing and no letter has a name.
class SilentTextReading : public TextReading {
public:
    void readCommand(char, std::string_view, std::uint16_t, int) override {}
    void readCharacters(std::string_view, std::uint16_t) override {}
    std::string russianLetterNames(std::string_view) override { return {}; }
};

}  // namespace nerq::speech
