#include "lang/transcription/tokenizer.h"

#include <array>
#include <utility>

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/rich_scanner.h"

namespace nerq::transcription {
namespace {

bool wordByte(char c) {
    switch (c) {
        case text::kAcuteCode: case text::kGraveCode: case text::kDotCode:
        case '$': case '%': case '0': case '1': case '2': case '\x40':
        case 'C': case 'J': case 'h': case '\xA7':
            return true;
        default:
            return text::isCyrLetter(c);
    }
}

// wordByte by byte value: the tokenizer asks at every byte of the text.
const std::array<bool, 256> kWordBytes = [] {
    std::array<bool, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) table[b] = wordByte(static_cast<char>(b));
    return table;
}();

bool isWordByte(char c) { return kWordBytes[static_cast<unsigned char>(c)]; }

// Control words of stressed text: "\0", "\=" and "\~" are escaped blanks; any other backslash
// starts a run of lower-case letters, digits and hyphens ("\f3" must not leave a word "3"
// behind), with its blank.
constexpr text::RichScanOptions kTextControlWords{
    .name = text::RichScanOptions::Name::WordBytes,
    .symbols = "0=~",
    .otherBytesAreSymbols = false,
    .hexBytes = false,
    .groups = false,
};

constexpr std::pair<std::string_view, char> kMarks[] = {{text::kAcuteMark, text::kAcuteCode},
                                                        {text::kGraveMark, text::kGraveCode},
                                                        {text::kDotMark, text::kDotCode}};

class Tokenizer {
public:
    Tokenizer(std::string_view text, std::vector<Token>& tokens) : text_(text), tokens_(tokens) {
        tokens_.clear();
    }

    void run() {
        while (i_ < text_.size()) step();
        endWord();
    }

private:
    void step() {
        const char c = text_[i_];
        if (c == '\\') return controlWord();
        if (c == '.' && text_.substr(i_, 3) == "...") {
            endWord();
            tokens_.push_back({true, "\x85"});
            i_ += 3;
            return;
        }
        ++i_;
        if (c == '\'' || c == '.') return addSeparator(".");
        if (c == '*') return endWord();
        if (isWordByte(c)) return addWordBytes();
        addSeparator(std::string_view(&c, 1));
    }

    // The run of word bytes from the one just read, appended at once.
    void addWordBytes() {
        const std::size_t start = i_ - 1;
        while (i_ < text_.size() && isWordByte(text_[i_])) ++i_;
        word_.append(text_, start, i_ - start);
    }

    void controlWord() {
        // A stress mark read as a control word is exactly its bytes: no need to scan one.
        for (const auto& [mark, code] : kMarks) {
            if (!text_.substr(i_).starts_with(mark)) continue;
            word_ += code;
            i_ += mark.size();
            return;
        }
        const text::RichToken token = text::readRichToken(text_, i_, kTextControlWords);
        const std::string_view written = text_.substr(token.position, token.length);
        i_ = token.end();
        if (token.kind == text::RichTokenKind::ControlWord && token.name == "tab") {
            addSeparator("\\tab ");
        } else {
            addSeparator(written);
        }
    }

    void endWord() {
        if (word_.empty()) return;
        tokens_.push_back({true, std::move(word_)});
        word_.clear();
    }

    void addSeparator(std::string_view s) {
        endWord();
        if (!tokens_.empty() && !tokens_.back().isWord) tokens_.back().text += s;
        else tokens_.push_back({false, std::string(s)});
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::string word_;
    std::vector<Token>& tokens_;
};

}  // namespace

void tokenize(std::string_view text, std::vector<Token>& tokens) { Tokenizer(text, tokens).run(); }

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    tokenize(text, tokens);
    return tokens;
}

}  // namespace nerq::transcription
