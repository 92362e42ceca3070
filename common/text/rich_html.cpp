/*
 * Renders viewer rich text as one HTML page. readRichFragment drives an HtmlWriter through
 * RichSink callbacks. The writer keeps a block (a paragraph or a table cell), at most one style
 * span inside it, and a stack of open pop-up spans; it closes and reopens them at every block
 * boundary so tags always nest. Styles become class names matched by the embedded style sheet,
 * entry links become anchors with a percent-encoded query, and pop-up notes become titles, or
 * small visible notes where they explain no text.
 */
#include "common/text/rich_html.h"

#include <vector>

#include "common/text/rich_reader.h"

namespace nerq::text {
namespace {

// Class names follow styleClasses: b, i, u, or cs, cf or cb plus a number. A number with no rule
// here still gets its class but no look.
constexpr std::string_view kStyleSheet =
    "body{font-family:sans-serif;max-width:52em;margin:1em auto;padding:0 1em;line-height:1.45}\n"
    "p{margin:.3em 0}\n"
    ".b{font-weight:bold}.i{font-style:italic}.u{text-decoration:underline}\n"
    ".cf4{color:#777}.cf8{color:#a00}.cb9{background:#ffc}\n"
    ".cs189{color:#a00;font-variant:small-caps}.cs112,.cs114,.cs116{font-weight:bold}.cs127{font-style:italic}\n"
    "a.entry{color:#124;text-decoration:none;border-bottom:1px solid #89b}\n"
    ".popup{border-bottom:1px dotted #458;cursor:help}.button{cursor:pointer}\n"
    ".note{color:#555;font-size:90%}.note::before{content:\"[\"}.note::after{content:\"]\"}\n"
    ".tab{display:inline-block;width:2em}\n"
    "table{border-collapse:collapse;margin:.4em 0}td{border:1px solid #ccc;padding:.15em .5em;vertical-align:top}\n";

// The order is fixed as b, i, u, cs, cf, cb. So {\b\cf4 a}{\cf4\b b} gives "b cf4" twice, and
// openInline merges both runs into one span. A plain style gives an empty string.
std::string styleClasses(const RichStyle& style) {
    std::string classes;
    const auto add = [&](std::string_view name) {
        if (!classes.empty()) classes += ' ';
        classes += name;
    };
    if (style.bold) add("b");
    if (style.italic) add("i");
    if (style.underline) add("u");
    if (style.characterStyle != 0) add("cs" + std::to_string(style.characterStyle));
    if (style.colour != 0) add("cf" + std::to_string(style.colour));
    if (style.background != 0) add("cb" + std::to_string(style.background));
    return classes;
}

// htmlEscaped writes each LF as &#10;, which keeps it in a title attribute. In element content
// this turns it into a visible <br>.
std::string withLineBreaks(std::string escaped) {
    // The search resumes where <br> was put; <br> holds no &, so it is never matched again.
    for (std::size_t at = escaped.find("&#10;"); at != std::string::npos; at = escaped.find("&#10;", at))
        escaped.replace(at, 5, "<br>");
    return escaped;
}

// Keeps letters, digits and - _ . ~ and writes every other byte as %XX in capitals, so д (bytes D0
// B4) becomes %D0%B4.
std::string percentEncoded(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

// Inline markup never crosses a paragraph, a cell or a table: the writer closes what is open
// at such a boundary and opens it again after it.
class HtmlWriter : public RichSink {
public:
    // Closes a table and a block left open at the end of the text. It moves the result out, so it
    // is meant for one call.
    std::string result() {
        if (inTable_) tableEnd();
        closeBlock();
        return std::move(out_);
    }

    void text(std::string_view utf8, const RichStyle& style) override {
        openInline(styleClasses(style));
        out_ += htmlEscaped(utf8);
        // Counts visible pieces so popupEnd can tell whether its pop-up explained any text.
        ++visibleSince_;
    }
    void link(const RichLink& link, const RichStyle& style) override {
        openInline(styleClasses(style));
        // Entry links point back to this page with ?wort= and the headword, with the macro call as
        // a title. Table links show their call as a note.
        switch (link.kind) {
            case RichLink::Kind::Entry:
                out_ += "<a class=\"entry\" href=\"?wort=" + percentEncoded(link.target) + "\" title=\"" +
                        htmlEscaped(link.call) + "\">" + htmlEscaped(link.target) + "</a>";
                break;
            case RichLink::Kind::Table:
                out_ += "<span class=\"note\">Tabelle " + htmlEscaped(link.call) + "</span>";
                break;
            // Other links write nothing and do not count as visible, though openInline above has
            // already opened a block.
            case RichLink::Kind::Other: return;
        }
        ++visibleSince_;
    }
    void lineBreak() override {
        // Keeps the current classes so a break inside a styled run does not split its span.
        openInline(classes_);
        out_ += "<br>";
    }
    void paragraphEnd() override {
        // A cell holds no paragraphs, so a paragraph end inside a table becomes a line break.
        if (inTable_) lineBreak();
        else closeBlock();
    }
    void tab() override {
        openInline(classes_);
        out_ += "<span class=\"tab\"></span>";
    }

    void popupBegin(const RichPopup& popup) override {
        // The style span is closed first so the pop-up span never sits inside a span that would
        // close before it.
        closeSpan();
        const char* kind = popup.kind == RichPopup::Kind::Macro ? "button" : "popup";
        std::string tag = std::string("<span class=\"") + kind + "\"";
        if (!popup.text.empty()) tag += " title=\"" + htmlEscaped(popup.text) + "\"";
        tag += '>';
        // Macro buttons get no note. The tag is kept so openBlock can reopen it in every later
        // block until popupEnd.
        popups_.push_back({std::move(tag), popup.kind == RichPopup::Kind::Macro ? "" : popup.text, visibleSince_});
        // With no block open, the tag waits for openBlock, which writes the tags of all open
        // pop-ups.
        if (blockOpen_) out_ += popups_.back().tag;
    }
    void popupEnd() override {
        if (popups_.empty()) return;
        const Popup popup = popups_.back();
        // If nothing visible was written since popupBegin, the note is shown inside the pop-up
        // span: {\se{\p\v alt\line er}} writes alt<br>er there.
        if (popup.visibleAtBegin == visibleSince_ && !popup.note.empty()) {
            openInline({});
            out_ += "<span class=\"note\">" + withLineBreaks(htmlEscaped(popup.note)) + "</span>";
        }
        closeSpan();
        // With no block open, closeBlock has already closed this span, or openBlock never wrote
        // it.
        if (blockOpen_) out_ += "</span>";
        popups_.pop_back();
    }

    void rowBegin() override {
        if (!inTable_) {
            closeBlock();
            out_ += "<table>\n";
            inTable_ = true;
        }
        // Closes a row still open, so a row without \row ends at the next one.
        rowEnd();
        out_ += "<tr>";
        rowOpen_ = true;
    }
    void cellEnd() override {
        // Opens a block first so an empty cell still yields <td></td>.
        if (!blockOpen_) openBlock();
        closeBlock();
    }
    void rowEnd() override {
        closeBlock();
        if (rowOpen_) out_ += "</tr>\n";
        rowOpen_ = false;
    }
    void tableEnd() override {
        rowEnd();
        out_ += "</table>\n";
        inTable_ = false;
    }

private:
    // An open pop-up: its opening tag, its note, and the count of visible pieces when it began.
    struct Popup {
        std::string tag;
        std::string note;  // shown where the pop-up explains no visible text
        std::size_t visibleAtBegin;
    };

    void openBlock() {
        if (inTable_ && !rowOpen_) {  // a note that ends after its row
            out_ += "<tr>";
            rowOpen_ = true;
        }
        out_ += inTable_ ? "<td>" : "<p>";
        blockOpen_ = true;
        // Reopens every pop-up still open, outermost first, so the new block shows them as the
        // last one did.
        for (const Popup& popup : popups_) out_ += popup.tag;
    }
    void closeBlock() {
        if (!blockOpen_) return;
        closeSpan();
        // Writes one </span> per open pop-up after the style span, mirroring openBlock.
        for (std::size_t i = 0; i < popups_.size(); ++i) out_ += "</span>";
        out_ += inTable_ ? "</td>" : "</p>\n";
        blockOpen_ = false;
    }
    void openInline(const std::string& classes) {
        if (!blockOpen_) openBlock();
        // If the open span has the same classes, the text joins it.
        if (spanOpen_ && classes == classes_) return;
        closeSpan();
        classes_ = classes;
        // Plain text gets no span; classes_ stays empty so the next styled run opens one.
        if (classes.empty()) return;
        out_ += "<span class=\"" + classes + "\">";
        spanOpen_ = true;
    }
    void closeSpan() {
        if (spanOpen_) out_ += "</span>";
        spanOpen_ = false;
        classes_.clear();
    }

    std::string out_;
    bool blockOpen_ = false;
    bool inTable_ = false;
    bool rowOpen_ = false;
    bool spanOpen_ = false;
    std::string classes_;
    std::vector<Popup> popups_;
    std::size_t visibleSince_ = 0;  // counts visible pieces written
};

}  // namespace

std::string htmlEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            // A line feed becomes &#10; so it survives in attribute values; withLineBreaks turns
            // it into <br> in content.
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string richToHtmlPage(std::string_view rich, std::string_view title, CodePage start) {
    HtmlWriter writer;
    readRichFragment(rich, writer, start);
    // The title is escaped once and used both in <title> and in the heading.
    const std::string escapedTitle = htmlEscaped(title);
    // writer.result() is called only here, as it moves the text out.
    return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + escapedTitle +
           "</title>\n<style>\n" + std::string(kStyleSheet) + "</style>\n</head>\n<body>\n<h1 lang=\"ru\">" +
           escapedTitle + "</h1>\n<div class=\"article\">\n" + writer.result() + "</div>\n</body>\n</html>\n";
}

}  // namespace nerq::text
