/*
 * Turns viewer rich text from 8-bit code pages into UTF-8 while copying its markup byte for byte.
 * richToUtf8 reads tokens from RichScanner and keeps the current code page for each brace group in
 * a GroupStack. codePageSwitch changes the top group's page, stressMarkOf swallows stress words as
 * a pending mark, and appendRichBytes decodes text bytes with that page. The pending mark is
 * shared across tokens, so a mark written before a letter lands as a combining character right
 * after it.
 */
#include "common/text/rich_code_pages.h"

namespace nerq::text {
namespace {

// \cchs with this parameter selects Cyrillic; any other value selects Western.
constexpr long long kCyrillicCharset = 204;

// These are the one-byte stress codes that can appear inside text in place of a control word.
bool isMarkCode(unsigned char b) { return b == 0x19 || b == 0x1A || b == 0x1C; }

// Maps the three codes to combining acute, grave and dot above. Callers pass only bytes that
// isMarkCode accepted, so the default branch covers 0x1C.
char32_t markOfCode(unsigned char b) {
    switch (b) {
        case 0x19: return U'\u0301';
        case 0x1A: return U'\u0300';
        default: return U'\u0307';
    }
}

}  // namespace

std::optional<CodePage> codePageSwitch(const RichToken& word) {
    if (word.kind != RichTokenKind::ControlWord) return std::nullopt;
    if (word.name == "cchs")
        return word.parameter == kCyrillicCharset ? CodePage::Cyrillic1251 : CodePage::Western1252;
    // Only the default font \f0 switches; other fonts and a bare \f leave the page as it is.
    if (word.name == "f" && word.hasParameter && word.parameter == 0) return CodePage::Western1252;
    return std::nullopt;
}

char32_t stressMarkOf(std::string_view word) {
    if (word == "acu") return U'\u0301';
    if (word == "gra") return U'\u0300';
    if (word == "dot") return U'\u0307';
    // 0 means no mark, which is how callers tell a stress word from any other control word.
    return 0;
}

void appendRichBytes(std::string& out, std::string_view bytes, CodePage page, char32_t& pendingMark) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Line ends are dropped before anything else, so they neither show nor use up a pending
        // mark.
        if (c == '\r' || c == '\n') continue;
        if (isMarkCode(b)) {
            // A later code before the next letter replaces an earlier pending mark.
            pendingMark = markOfCode(b);
            continue;
        }
        const char32_t c32 = toUnicode(b, page);
        // Control characters in data must not reach a terminal (escape sequences) or a page.
        if ((c32 < 0x20 && c32 != '\t') || (c32 >= 0x7F && c32 <= 0x9F)) continue;
        appendUtf8(out, c32);
        // The mark follows the first shown non-blank character. For к, 0x19, о, т the output is к,
        // о, U+0301, т. A blank, or a control byte dropped above, lets the mark wait.
        if (pendingMark != 0 && c != ' ') {
            appendUtf8(out, pendingMark);
            pendingMark = 0;
        }
    }
}

namespace {

// This is the only per-group state for code pages. An opened group inherits its parent's page and
// loses any change when it closes.
struct PageState {
    CodePage page;
};

}  // namespace

std::string richToUtf8(std::string_view rich, CodePage start) {
    std::string out;
    // Leaves room for half the bytes to double, since a Cyrillic byte takes two UTF-8 bytes. It is
    // a hint only.
    out.reserve(rich.size() + rich.size() / 2);
    GroupStack<PageState> groups(PageState{start});
    char32_t pendingMark = 0;
    RichScanner scanner(rich, kViewerRichText);
    while (const std::optional<RichToken> token = scanner.next()) {
        const std::string_view original = rich.substr(token->position, token->length);
        switch (token->kind) {
            case RichTokenKind::Text: {
                // Line ends are kept here: this is still rich text, only its letters change.
                std::size_t from = 0;
                // i runs up to the size itself so the text after the last line end is decoded too.
                // Each CR or LF is copied as it is, because appendRichBytes would drop it.
                for (std::size_t i = 0; i <= token->name.size(); ++i) {
                    if (i < token->name.size() && token->name[i] != '\r' && token->name[i] != '\n') continue;
                    appendRichBytes(out, token->name.substr(from, i - from), groups.top().page, pendingMark);
                    if (i < token->name.size()) out += token->name[i];
                    from = i + 1;
                }
                break;
            }
            case RichTokenKind::GroupOpen:
                groups.open();
                out += original;
                break;
            case RichTokenKind::GroupClose:
                groups.close();
                out += original;
                break;
            case RichTokenKind::ControlWord:
                // A stress word is consumed, not copied: \acu before и in куп\acu ить leaves
                // купи́ть.
                if (const char32_t mark = stressMarkOf(token->name); mark != 0) {
                    pendingMark = mark;
                    break;
                }
                // The switch takes effect before the word is copied and lasts until its group
                // closes.
                if (const auto page = codePageSwitch(*token)) groups.top().page = *page;
                out += original;
                break;
            case RichTokenKind::ControlSymbol:
                // \& begins a viewer macro whose name is in Cyrillic, so the page changes for the
                // rest of this group.
                if (token->name == "&") groups.top().page = CodePage::Cyrillic1251;
                out += '\\';
                // The symbol's own bytes are decoded in the page now in force, which keeps \д
                // escaped but in UTF-8.
                appendRichBytes(out, token->name, groups.top().page, pendingMark);
                break;
            default:
                out += original;
        }
    }
    return out;
}

}  // namespace nerq::text
