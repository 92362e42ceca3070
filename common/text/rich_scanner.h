#pragma once
// The one reader of rich-text control words: cuts 8-bit text into text runs, control words
// ("\b", "\cchs204 ", "\f-1"), control symbols ("\\", "\{", "\~"), hex bytes ("\'e9") and the
// braces that open and close groups. The texts that carry control words differ in small,
// deliberate ways (which bytes a name has, how a number is written, what ends a word); each
// reader states its own form through RichScanOptions.
//
// Every token lies inside the text: a reader never looks past its end, whatever the bytes.
#include <cstddef>
#include <optional>
#include <string_view>

namespace nerq::text {

enum class RichTokenKind : unsigned char {
    Text,           // bytes that start none of the others
    ControlWord,    // a backslash, a name, perhaps a parameter, perhaps one delimiting byte
    ControlSymbol,  // a backslash and one byte
    HexByte,        // a backslash, an apostrophe and two hexadecimal digits
    GroupOpen,      // "{"
    GroupClose,     // "}"
    LoneBackslash,  // a backslash at the end of the text
};

struct RichToken {
    RichTokenKind kind = RichTokenKind::Text;
    // ControlWord: the name; ControlSymbol: the byte after the backslash; HexByte: the two
    // digits; otherwise the whole token.
    std::string_view name;
    // ControlWord: the number after the name (when hasParameter); HexByte: the byte value.
    long long parameter = 0;
    bool hasParameter = false;
    bool delimited = false;  // ControlWord: its last byte is the delimiter that ended it
    std::size_t position = 0;
    std::size_t length = 0;

    std::size_t end() const { return position + length; }
};

struct RichScanOptions {
    enum class Name : unsigned char {
        Letters,       // ASCII letters of either case, at least one
        LowerLetters,  // a..z, possibly none
        WordBytes,     // a..z, digits and hyphens in any order, possibly none; no parameter follows
    };
    enum class Parameter : unsigned char {
        Signed,            // an optional "-" before digits
        DigitsAndHyphens,  // digits and hyphens mixed; the hyphens are ignored
        Digits,
    };

    Name name = Name::Letters;
    Parameter parameter = Parameter::Signed;
    // Lower-case letters, digits and hyphens after the parameter still belong to the word.
    bool trailingWordBytes = false;
    // One of these bytes right after the word ends it and belongs to it.
    std::string_view delimiters = " ";
    // Any byte right after the word ends it and belongs to it (`delimiters` is then unused).
    bool anyDelimiter = false;
    // Bytes that make a control symbol with the backslash even where a name could start.
    std::string_view symbols = {};
    // A backslash before a byte that starts no name makes a control symbol with it; when off, it
    // starts a control word with an empty name.
    bool otherBytesAreSymbols = true;
    bool hexBytes = true;  // "\'hh" is one byte; when off, "\'" is a control symbol
    bool groups = true;    // "{" and "}" are tokens of their own; when off, they are text
};

// The viewer's rich text: hyphens inside a control word's number are ignored, and "\'" is an
// escaped apostrophe like any other.
inline constexpr RichScanOptions kViewerRichText{
    .parameter = RichScanOptions::Parameter::DigitsAndHyphens,
    .hexBytes = false,
};

// The token that starts at `pos` (pos < text.size()).
RichToken readRichToken(std::string_view text, std::size_t pos, const RichScanOptions& options);

// Pulls the tokens of a text one after the other.
class RichScanner {
public:
    explicit RichScanner(std::string_view text, const RichScanOptions& options = {},
                         std::size_t start = 0)
        : text_(text), options_(options), pos_(start) {}

    std::optional<RichToken> next() {
        if (pos_ >= text_.size()) return std::nullopt;
        const RichToken token = readRichToken(text_, pos_, options_);
        pos_ = token.end();
        return token;
    }

    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    RichScanOptions options_;
    std::size_t pos_;
};

}  // namespace nerq::text
