/*
 * Converts viewer rich text to UTF-8 by feeding RichScanner tokens into TerminalText. TerminalText
 * keeps a stack of code pages, one per open brace group, plus one pending stress mark. A "\cchs"
 * word changes only the innermost group's page, so closing the group brings back the outer page. A
 * mark word waits and is written after the next decoded letter.
 */
#include "tools/nerq-key/terminal_course_text.h"

#include <vector>

#include "common/text/rich_scanner.h"

namespace nerq::keytool {
namespace {

// Per the header's description, "\cchs204" selects CP1251; any other \cchs value selects CP1252.
constexpr long long kCyrillicCharset = 204;

class TerminalText {
public:
    explicit TerminalText(text::CodePage page) : pages_{page} {}

    void openGroup() { pages_.push_back(pages_.back()); }
    void closeGroup() {
        // The bottom page is never popped, so an extra closing brace keeps the starting page.
        if (pages_.size() > 1) pages_.pop_back();
    }
    void controlWord(const text::RichToken& token) {
        if (token.name == "cchs")
            pages_.back() =
                token.parameter == kCyrillicCharset ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
        // A second mark word before any letter replaces the first.
        if (token.name == "acu") mark_ = U'\u0301';
        if (token.name == "gra") mark_ = U'\u0300';
        if (token.name == "dot") mark_ = U'\u0307';
    }
    // "\~" becomes a blank; "\\", "\{" and "\}" pass on their character.
    void symbol(char c) { character(c == '~' ? ' ' : c); }
    void character(char c) {
        if (c == '\r' || c == '\n') return;
        const char32_t decoded = text::toUnicode(static_cast<unsigned char>(c), pages_.back());
        text::appendUtf8(out_, decoded);
        // Non-letters do not use up the mark; it is written after the first letter that follows.
        if (mark_ != 0 && isLetter(decoded)) {
            text::appendUtf8(out_, mark_);
            mark_ = 0;
        }
    }
    std::string take() { return std::move(out_); }

private:
    static bool isLetter(char32_t c) {
        // Letters are ASCII, U+00C0 to U+024F and the Cyrillic block U+0400 to U+04FF.
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F) ||
               (c >= 0x400 && c <= 0x4FF);
    }

    std::vector<text::CodePage> pages_;
    char32_t mark_ = 0;
    std::string out_;
};

}  // namespace

std::string courseTextToUtf8(std::string_view rich, text::CodePage page) {
    TerminalText out(page);
    text::RichScanner scanner(rich, text::kViewerRichText);
    while (const auto token = scanner.next()) {
        switch (token->kind) {
        case text::RichTokenKind::GroupOpen: out.openGroup(); break;
        case text::RichTokenKind::GroupClose: out.closeGroup(); break;
        case text::RichTokenKind::ControlWord: out.controlWord(*token); break;
        case text::RichTokenKind::ControlSymbol: out.symbol(token->name[0]); break;
        case text::RichTokenKind::Text:
            for (const char c : token->name) out.character(c);
            break;
        default:  // a lone backslash at the end
            break;
        }
    }
    return out.take();
}

}  // namespace nerq::keytool
