/*
 * Parses and renders one value, then works on the rendered text in a fixed order. Broken bars
 * become slashes, "#" returns the line count, labels go in front, and the text is converted to
 * plain or exported rich text. After that the removed marker is put back and, with diagnostics on,
 * the parse errors go first. The options are read once into flags; the entry context supplies the
 * entry name, the diagnostics switch and the label requests.
 */
#include "lang/dictionary/meaning_markup.h"

#include <algorithm>

#include "common/text/rich_text.h"
#include "lang/dictionary/meaning_flags.h"
#include "lang/dictionary/meaning_parser.h"
#include "lang/dictionary/meaning_render.h"

namespace nerq::dictionary {
namespace {

constexpr char kBrokenBar = '\xA6';  // "¦": a slash that the parser must not see
constexpr char kDegree = '\xB0';

std::string lineCount(std::string_view text) {
    // Lines are line ends plus one, and an empty text has none: "a c\par \rb c" gives 2.
    if (text.empty()) return "0";
    return std::to_string(std::count(text.begin(), text.end(), '\r') + 1);
}

// "(", style labels, ", ", status labels, ")" and a paragraph break; nothing when both are empty.
std::string labels(const TDeRenderFlags& f, const MeaningContext& context) {
    if (!context.request) return {};
    const std::string style = context.request("SE,T");
    const std::string status = context.request("NE,TS");
    if (style.empty() && status.empty()) return {};
    // The comma appears only when both parts are there: "(ugs., veraltet)" or "(ugs.)".
    std::string text = "(" + style + (style.empty() || status.empty() ? "" : ", ") + status + ")";
    if (f.plain) return text + " ";  // a paragraph break would vanish in plain text
    // Set off with the same grey italic markup that rendered comments get.
    if (f.commentsGrey) text = "{\\cf4\\i " + text + "}";
    return text + "\\par ";
}

}  // namespace

std::string renderMeaningMarkup(std::string_view markup, std::string_view options, const MeaningContext& context) {
    const TDeRenderFlags flags = meaningFlags(options);
    // "U" returns before the marker is taken off, so "!a†b" keeps its "!".
    if (flags.unrendered) return std::string(markup);
    char marker = 0;
    if (!markup.empty() && (markup.front() == '!' || markup.front() == kDegree)) {
        marker = markup.front();
        markup.remove_prefix(1);
    }
    // Checked after the marker is removed, so "!*[roh" gives "[roh". The rest is returned before
    // any other option is applied, and the marker is not put back.
    if (!markup.empty() && markup.front() == '*') return std::string(markup.substr(1));

    const auto structure = parseMeanings(markup, context.entryName);
    std::string text = renderMeanings(*structure, flags);
    // The parser saw this byte as text, so it separated no alternatives; only now does it become a
    // slash.
    std::replace(text.begin(), text.end(), kBrokenBar, '/');
    // Counted before labels, conversions and the error prefix, none of which change the number.
    if (flags.countLines) return lineCount(text);
    if (flags.labels) text = labels(flags, context) + text;
    if (flags.plainTextOutput) text = text::richToPlainText(text);
    if (flags.exportedRichText) text = text::richToExportedRichText(text);
    // Put back after the conversions, so they leave the marker untouched.
    if (flags.restoreMarker && marker != 0) text.insert(text.begin(), marker);
    if (context.diagnostics && !structure->errors.empty()) text = "* " + structure->errors + "\r\n\r\n" + text;
    return text;
}

}  // namespace nerq::dictionary
