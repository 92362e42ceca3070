/*
 * Walks the scanner's tokens once and appends the visible text to a single output string. Layout
 * tracks how deep the groups are nested and where hiding began. A "\v" hides everything up to the
 * close of the group it appeared in, including any groups nested inside it. Control words become
 * line breaks, tabs or written stress marks, and plain text loses its CR and LF bytes.
 */
#include "tools/lingtor/terminal_text.h"

#include <optional>
#include <string>

#include "common/text/rich_scanner.h"

namespace nerq::lingtor {
namespace {

struct Layout {
    std::string out;
    int depth = 0;
    // A second "\v" inside a group that is already hidden leaves this value alone, so hiding ends
    // only when the outermost hidden group closes. Example: "\v" at depth 2 sets 2, an inner group
    // at depth 3 closes without effect, and closing depth 2 resets it to -1.
    int hiddenDepth = -1;  // depth of the group whose text is hidden, -1 when none

    bool hidden() const { return hiddenDepth >= 0; }
    void emit(std::string_view s) {
        if (!hidden()) out += s;
    }
    void controlWord(std::string_view word) {
        if (word == "v" && !hidden()) hiddenDepth = depth;
        if (word == "line" || word == "par") emit("\n");
        if (word == "tab") emit("\t");
        // Stress marks stay in their written form; the caller turns them into combining marks.
        if (word == "acu" || word == "gra" || word == "dot") emit("\\" + std::string(word) + " ");
    }
    void closeGroup() {
        // The depth is compared before it is decremented, so that the group that started the
        // hiding is also the one that ends it.
        if (hiddenDepth == depth) hiddenDepth = -1;
        // An unmatched closing brace leaves the depth at zero instead of making it negative.
        if (depth > 0) --depth;
    }
};

}  // namespace

std::string richToTerminal(std::string_view rich) {
    Layout layout;
    text::RichScanner scanner(rich, text::kViewerRichText);
    while (const std::optional<text::RichToken> token = scanner.next()) {
        switch (token->kind) {
            case text::RichTokenKind::GroupOpen: ++layout.depth; break;
            case text::RichTokenKind::GroupClose: layout.closeGroup(); break;
            case text::RichTokenKind::ControlWord: layout.controlWord(token->name); break;
            case text::RichTokenKind::ControlSymbol: {
                // A backslash before CR or LF yields a control symbol named by that byte, and it
                // breaks the line.
                const char escaped = token->name[0];
                if (escaped == '\r' || escaped == '\n') layout.emit("\n");
                else layout.emit(escaped == '~' ? std::string_view(" ") : token->name);
                break;
            }
            case text::RichTokenKind::Text:
                for (const char c : token->name) {
                    if (c != '\r' && c != '\n') layout.emit(std::string_view(&c, 1));
                }
                break;
            default:  // a lone backslash at the end gives nothing
                break;
        }
    }
    return layout.out;
}

}  // namespace nerq::lingtor
