/*
 * Builds the German sentences the window shows about a page it cannot read as written. Each
 * function returns one finished message. The two that quote page text pass it through quoted,
 * which keeps at most sixty bytes and decodes them from CP1252 to UTF-8.
 */
#include "viewer/page_texts.h"

#include "common/text/codepage.h"

namespace nerq::viewer {
namespace {

// The limit counts bytes of 8-bit page text, so it is also sixty shown characters; an ellipsis is
// added only when bytes were actually dropped.
constexpr std::size_t kQuotedBytes = 60;

// A piece of page text for a message: shortened, decoded as the page's Western text.
std::string quoted(std::string_view pageText) {
    std::string_view cut = pageText.substr(0, kQuotedBytes);
    std::string shown = text::toDisplayUtf8(cut, text::CodePage::Western1252);
    if (pageText.size() > kQuotedBytes) shown += "…";
    return "„" + shown + "“";
}

// The singular is used only for exactly one, so count(0, "Klammer", "Klammern") gives "0
// Klammern".
std::string count(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string pageTooBig(std::size_t bytes) {
    return "Die Seite ist zu groß (" + std::to_string(bytes) + " Bytes); gezeigt wird nur ihr erstes Megabyte.";
}

std::string extraBraces(std::size_t n) {
    return "Die Seite schließt " + count(n, "Klammer", "Klammern") + ", die sie nicht geöffnet hat.";
}

// The verb agrees with the count as well: n = 1 gives "Der Seite fehlt 1 schließende Klammer.",
// and n = 3 gives "fehlen 3 schließende Klammern".
std::string missingBraces(std::size_t n) {
    return "Der Seite " + std::string(n == 1 ? "fehlt " : "fehlen ") +
           count(n, "schließende Klammer", "schließende Klammern") + ".";
}

std::string groupsTooDeep(std::size_t depth) {
    return "Die Seite ist tiefer als " + std::to_string(depth) +
           " Klammerebenen verschachtelt; die tieferen Ebenen werden wie die darüber gezeigt.";
}

std::string controlBytesText(std::size_t n) {
    return "Die Seite enthält " + count(n, "Steuerzeichen", "Steuerzeichen") +
           ", die nicht gezeigt werden (ist es eine Textdatei?).";
}

std::string unreadableMacro(std::string_view where, std::string_view rest) {
    return std::string(where) + ": Makro nicht lesbar ab " + quoted(rest) + ".";
}

std::string unknownEvent(std::string_view text) { return "Unbekanntes Seitenereignis " + quoted(text) + "."; }

}  // namespace nerq::viewer
