/*
 * Prepares the author's solution text for the condition builder: control bytes are cleaned, author
 * stress marks become codes and groups, and a rich-text scan keeps only text and three escaped
 * characters. The stress step must come before the scan, because the scan drops every control
 * word, "\acu " included. answerLength then measures the result the way an answer is measured.
 */
#include "player/book/solution_markup.h"

#include "common/text/rich_scanner.h"
#include "player/evaluation/answer_text.h"

namespace nerq::player {
namespace {

std::string withoutControlBytes(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (const char c : raw) {
        if (c == '\t') {
            text += ' ';
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            text += c;
        }
    }
    return text;
}

bool isEscapedCharacter(std::string_view symbol) { return symbol == "\\" || symbol == "{" || symbol == "}"; }

}  // namespace

std::string plainSolutionText(std::string_view raw) {
    const std::string coded = authorStressToCodes(withoutControlBytes(raw));
    std::string plain;
    plain.reserve(coded.size());
    text::RichScanner scanner(coded, text::kViewerRichText);
    while (const auto token = scanner.next()) {
        switch (token->kind) {
        case text::RichTokenKind::Text: plain += std::string_view(coded).substr(token->position, token->length); break;
        case text::RichTokenKind::ControlSymbol:
            if (isEscapedCharacter(token->name)) plain += token->name;
            break;
        default:  // control words, braces, the final backslash
            break;
        }
    }
    return plain;
}

std::size_t answerLength(std::string_view plain) {
    std::size_t length = 0;
    bool inGroup = false;
    for (const char c : plain) {
        // Example: "м", a group of а and its code, then "ма" count 1 + 1 + 2 = 4, as many as
        // "мама".
        if (c == kGroupOpen) {
            inGroup = true;
            ++length;
        } else if (c == kGroupClose) {
            inGroup = false;
        } else if (!inGroup) {
            ++length;
        }
    }
    return length;
}

}  // namespace nerq::player
