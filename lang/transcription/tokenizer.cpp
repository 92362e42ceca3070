#include "lang/transcription/tokenizer.h"

#include <utility>

#include "common/text/letter_class.h"
#include "common/text/marks.h"

namespace nerq::transcription {
namespace {

bool isWordByte(char c) {
    switch (c) {
        case text::kAcuteCode: case text::kGraveCode: case text::kDotCode:
        case '$': case '%': case '0': case '1': case '2': case '\x40':
        case 'C': case 'J': case 'h': case '\xA7':
            return true;
        default:
            return text::isCyrLetter(c);
    }
}

bool isControlWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    std::vector<Token> run() {
        while (i_ < text_.size()) step();
        endWord();
        return std::move(tokens_);
    }

private:
    void step() {
        const char c = text_[i_];
        if (c == '\\') return controlWord();
        if (text_.substr(i_, 3) == "...") {
            endWord();
            tokens_.push_back({true, "\x85"});
            i_ += 3;
            return;
        }
        ++i_;
        if (c == '\'' || c == '.') return addSeparator(".");
        if (c == '*') return endWord();
        if (isWordByte(c)) {
            word_ += c;
            return;
        }
        addSeparator(std::string_view(&c, 1));
    }

    void controlWord() {
        const std::string_view rest = text_.substr(i_);
        for (auto [mark, code] : {std::pair{text::kAcuteMark, text::kAcuteCode},
                                  std::pair{text::kGraveMark, text::kGraveCode},
                                  std::pair{text::kDotMark, text::kDotCode}}) {
            if (rest.starts_with(mark)) {
                word_ += code;
                i_ += mark.size();
                return;
            }
        }
        if (rest.starts_with("\\tab") && (rest.size() == 4 || !isControlWordByte(rest[4]))) {
            addSeparator("\\tab ");
            i_ += rest.size() > 4 && rest[4] == ' ' ? 5 : 4;
            return;
        }
        if (rest.size() > 1 && (rest[1] == '0' || rest[1] == '=' || rest[1] == '~')) {
            addSeparator(rest.substr(0, 2));
            i_ += 2;
            return;
        }
        // The control word's number belongs to it: "\f3" must not leave a word "3" behind.
        std::size_t end = 1;
        while (end < rest.size() && isControlWordByte(rest[end])) ++end;
        addSeparator(rest.substr(0, end));
        i_ += end;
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
    std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view text) { return Tokenizer(text).run(); }

}  // namespace nerq::transcription
