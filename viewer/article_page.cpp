/*
 * Converts a rich-text article fragment into a Page by feeding it to readRichFragment with a
 * PageWriter as sink. The writer appends to the page's last paragraph and merges neighbouring runs
 * of equal format. It opens a new paragraph on line breaks, paragraph ends and table rows, and
 * turns popups into quiet bracketed notes placed where each popup ends. articlePage then drops a
 * trailing empty paragraph.
 */
#include "viewer/article_page.h"

#include <string>
#include <vector>

#include "common/text/rich_reader.h"

namespace nerq::viewer {
namespace {

constexpr Rgb kGrey{0x77, 0x77, 0x77};
constexpr Rgb kRed{0xAA, 0x00, 0x00};
// Character styles of the articles: the taboo label and the aspect partners.
constexpr int kTabooStyle = 189;

CharFormat formatOf(const text::RichStyle& style) {
    CharFormat format;
    format.bold = style.bold;
    format.italic = style.italic;
    format.underline = style.underline;
    // Colour 4 makes the text grey. Colour 8 or the taboo style makes it red, and red wins when
    // both apply.
    if (style.colour == 4) format.colour = kGrey;
    if (style.colour == 8 || style.characterStyle == kTabooStyle) format.colour = kRed;
    // Any other non-zero character style shows as emphasis; the taboo style only changes the
    // colour.
    if (style.characterStyle != 0 && style.characterStyle != kTabooStyle) format.style = CharStyle::Emphasis;
    return format;
}

class PageWriter : public text::RichSink {
public:
    // An empty paragraph is opened at once so that items() always has a last paragraph to write
    // into.
    explicit PageWriter(Page& page) : page_(page) { page_.paragraphs.emplace_back(); }

    void text(std::string_view utf8, const text::RichStyle& style) override { run(utf8, formatOf(style)); }
    void link(const text::RichLink& link, const text::RichStyle& style) override {
        // Only entry links are shown, as their target text underlined in the Russian style. Other
        // link kinds produce nothing.
        if (link.kind != text::RichLink::Kind::Entry) return;
        CharFormat format = formatOf(style);
        format.underline = true;
        format.style = CharStyle::Russian;
        run(link.target, format);
    }
    void lineBreak() override { newParagraph(); }
    void paragraphEnd() override { newParagraph(); }
    void tab() override { items().emplace_back(std::in_place_type<Tab>); }

    void popupBegin(const text::RichPopup& popup) override {
        // Records the note's start position on a stack so nested popups pair up. A macro popup
        // keeps an empty text, which popupEnd then drops.
        notes_.push_back({popup.kind == text::RichPopup::Kind::Macro ? std::string() : popup.text,
                          page_.paragraphs.size(), items().size()});
    }
    void popupEnd() override {
        // A popupEnd without an open popup is ignored.
        if (notes_.empty()) return;
        Note note = notes_.back();
        notes_.pop_back();
        if (note.text.empty()) return;
        for (char& c : note.text)
            if (c == '\n') c = ' ';
        // The note gets a leading blank only when something was written since it opened, as in
        // "томx [alt]". A note at an untouched spot is just "[alt]".
        const bool visible = note.paragraph != page_.paragraphs.size() || items().size() > note.items;
        CharFormat quiet;
        quiet.style = CharStyle::Quiet;
        run((visible ? " [" : "[") + note.text + "]", quiet);
    }

    void rowBegin() override { newParagraph(); }
    void cellEnd() override { tab(); }
    void rowEnd() override { newParagraph(); }
    void tableEnd() override {}

private:
    struct Note {
        std::string text;
        std::size_t paragraph;
        std::size_t items;
    };

    std::vector<Inline>& items() { return page_.paragraphs.back().items; }

    void run(std::string_view utf8, const CharFormat& format) {
        if (utf8.empty()) return;
        // Runs merge only when their formats are equal, so any change of style starts a new run.
        if (!items().empty())
            if (auto* last = std::get_if<TextRun>(&items().back()); last && last->format == format) {
                last->text += utf8;
                return;
            }
        items().emplace_back(std::in_place_type<TextRun>, std::string(utf8), format);
    }
    void newParagraph() {
        // An empty paragraph is reused, so repeated breaks produce a single paragraph boundary.
        if (!items().empty()) page_.paragraphs.emplace_back();
    }

    Page& page_;
    std::vector<Note> notes_;
};

}  // namespace

Page articlePage(std::string_view rich, std::string_view title, text::CodePage start) {
    Page page;
    page.title = std::string(title);
    PageWriter writer(page);
    text::readRichFragment(rich, writer, start);
    // The writer always leaves one paragraph open, and it is empty when the text ended on a break.
    // An empty fragment therefore gives no paragraphs at all.
    if (page.paragraphs.back().items.empty()) page.paragraphs.pop_back();
    return page;
}

}  // namespace nerq::viewer
