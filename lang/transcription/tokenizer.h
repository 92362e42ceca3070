#pragma once
// Cuts stressed Russian text (CP1251, marks written as "\acu " etc.) into word tokens and the
// separator tokens between them. Marks become their one-byte codes inside the word.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::transcription {

struct Token {
    bool isWord = true;
    std::string text;

    bool operator==(const Token&) const = default;
};

// Adjacent separators are merged into one token; "..." gives the word token 0x85.
std::vector<Token> tokenize(std::string_view text);

// The same into `tokens`, replacing what it held and keeping its buffer.
void tokenize(std::string_view text, std::vector<Token>& tokens);

}  // namespace nerq::transcription
