/*
 * Turns a parsed TDeStruct into viewer rich text. renderMeanings makes a Renderer that walks the
 * meanings and their variants in order, joining them with separators and the breaks TDeRenderFlags
 * asks for, or in list mode ending every variant line with a tab, the entry name and CRLF. A
 * variant is written as one text or, when expansion is on, as one line per combination of
 * alternatives, falling back to one text when expansion throws ExpansionTooLarge. Aktionsart texts
 * go into the output between kAktionsartMarker bytes; placeAktionsart, run once at the end,
 * searches the whole output for these bytes to move or remove them.
 */
#include "lang/dictionary/meaning_render.h"

#include <vector>

#include "common/text/rich_text.h"
#include "lang/dictionary/meaning_parser.h"
#include "lang/dictionary/meaning_text_util.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kParagraph = "\\par \r";
constexpr std::string_view kLine = "\\line \r";
constexpr std::string_view kHangingIndent = "\\li300\\fi-300 ";
// Opens a clipboard link; clipboardText fills the quoted argument between head and tail.
constexpr std::string_view kClipboardHead = "{\\se{\\m SetClipB('";
constexpr std::string_view kClipboardTail =
    "',2)\\picfn\\tp\\posyb copyRD.br\\v diese deutsche Entsprechung in die Zwischenablage kopieren}}\\~";

// An all-blank string becomes empty: find_first_not_of gives npos and the whole string is erased.
void trimBlanks(std::string& s) {
    trimTrailingBlanks(s);
    const auto first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

// Empty unless the languagePrefix flag is set; defaultFont chooses the font reset instead of the
// language and character-set control words.
std::string_view languagePrefix(const TDeRenderFlags& f) {
    if (!f.languagePrefix) return {};
    return f.defaultFont ? "\\f0 " : "\\lang1031\\cchs0 ";
}

// A Blank break adds a space only when the output does not already end in one, so joins never
// double a blank.
void appendBreak(std::string& out, TDeBreak kind) {
    switch (kind) {
    case TDeBreak::Paragraph: out += kParagraph; break;
    case TDeBreak::Line: out += kLine; break;
    case TDeBreak::Blank:
        if (!endsWithBlank(out)) out += ' ';
        break;
    }
}

// A grouped comment belongs to one variant of its group; it shows there (variantIndex equals the
// variant's index) or in every copy when allGroupedComments is set. A null comment never shows.
bool commentShown(const TDePieceParenthese* c, const TDeMeaningVar& v, const TDeRenderFlags& f) {
    return c != nullptr && (c->variantIndex() == v.index() || f.allGroupedComments);
}

std::string variantText(const TDeMeaningVar& v, const TDeRenderFlags& f) {
    std::string s;
    if (commentShown(v.leadingComment.get(), v, f)) v.leadingComment->render(f, s);
    v.pieces.render(f, s);
    if (commentShown(v.closingComment.get(), v, f)) v.closingComment->render(f, s);
    trimBlanks(s);
    return s;
}

// One line per combination of alternatives; throws ExpansionTooLarge past the limits.
std::vector<std::string> variantLines(const TDeMeaningVar& v, const TDeRenderFlags& f) {
    std::vector<std::string> lines(1);
    if (commentShown(v.leadingComment.get(), v, f)) v.leadingComment->expand(f, lines);
    v.pieces.expand(f, lines);
    if (commentShown(v.closingComment.get(), v, f)) v.closingComment->expand(f, lines);
    for (auto& line : lines) trimBlanks(line);
    return lines;
}

// The clipboard text must neither end the macro's quoted argument nor open an RTF group.
std::string clipboardText(std::string_view rich) {
    std::string out;
    for (const char c : text::richToPlainText(rich)) {
        if (c == '\'') {
            out += '\x92';
        } else {
            if (c == '\\' || c == '{' || c == '}') out += '\\';
            out += c;
        }
    }
    return out;
}

void appendClipboardLink(std::string& out, std::string_view plainLine) {
    out += kClipboardHead;
    out += clipboardText(plainLine);
    out += kClipboardTail;
}

// Holds references to the structure and flags, so it must not outlive them; run moves out_ away,
// so each Renderer is run once.
class Renderer {
public:
    Renderer(const TDeStruct& s, const TDeRenderFlags& f) : s_(s), f_(f) {}

    // beforeLast is true after the next-to-last meaning: with three meanings and orJoin the result
    // is "a; b bzw. c" (the ";" only with separators). In list mode no join is written, since
    // every variant ends its own line.
    std::string run() {
        const std::size_t count = s_.meanings.size();
        for (std::size_t i = 0; i < count; ++i) {
            renderMeaning(*s_.meanings[i]);
            if (i + 1 < count && !f_.listMode) joinMeanings(i + 2 == count);
        }
        placeAktionsart();
        return std::move(out_);
    }

private:
    void joinMeanings(bool beforeLast) {
        // Trailing blanks go first, so the separator follows the text directly.
        trimTrailingBlanks(out_);
        if (f_.orJoin && beforeLast) {
            out_ += " bzw. ";
            return;
        }
        if (f_.separators) out_ += ';';
        appendBreak(out_, f_.meaningBreak);
    }

    void joinVariants(bool beforeLast) {
        trimTrailingBlanks(out_);
        if (f_.orJoin && beforeLast) {
            out_ += " oder ";
            return;
        }
        if (f_.separators) out_ += ',';
        appendBreak(out_, f_.variantBreak);
    }

    void endListLine() {
        out_ += '\t';
        out_ += s_.entryName;
        out_ += "\r\n";
    }

    void renderMeaning(const TDeMeaning& meaning) {
        const std::size_t count = meaning.variants.size();
        for (std::size_t j = 0; j < count; ++j) {
            const auto& v = *meaning.variants[j];
            // Only a meaning's first variant contributes its Aktionsart text, written just before
            // that variant.
            if (j == 0 && f_.aktionsartShown && v.aaText) renderAktionsart(*v.aaText);
            renderVariant(v);
            if (f_.listMode) {
                endListLine();
            } else if (j + 1 < count) {
                joinVariants(j + 2 == count);
            }
        }
    }

    // renderExpanded builds its text locally and appends it only at the end, so when variantLines
    // throws nothing has been written yet and the unexpanded fallback does not duplicate output.
    void renderVariant(const TDeMeaningVar& v) {
        if (f_.expand) {
            try {
                return renderExpanded(v);
            } catch (const ExpansionTooLarge&) {
                // Too many combinations: the variant shows its alternatives side by side.
            }
        }
        if (f_.clipboardLinks) appendClipboardLink(out_, joinedPlainLines(v));
        out_ += languagePrefix(f_);
        out_ += variantText(v, f_);
    }

    // Clipboard text is plain and expanded, without language prefix or nested links, whatever the
    // display flags say.
    TDeRenderFlags plainFlags() const {
        TDeRenderFlags plain = f_;
        plain.plain = true;
        plain.expand = true;
        plain.languagePrefix = false;
        plain.clipboardLinks = false;
        return plain;
    }

    // All combinations joined by ", "; when there are too many, the unexpanded plain text is used
    // instead.
    std::string joinedPlainLines(const TDeMeaningVar& v) const {
        const TDeRenderFlags plain = plainFlags();
        try {
            std::string joined;
            for (const auto& line : variantLines(v, plain)) {
                if (!joined.empty()) joined += ", ";
                joined += line;
            }
            return joined;
        } catch (const ExpansionTooLarge&) {
            return variantText(v, plain);
        }
    }

    void renderExpanded(const TDeMeaningVar& v) {
        const auto lines = variantLines(v, f_);
        std::vector<std::string> plainLines;
        if (f_.clipboardLinks) plainLines = variantLines(v, plainFlags());
        std::string joinedPlain;
        // Plain and rich lines can differ in number (the flags change which comments show); then
        // every line gets the joined plain text of all combinations instead of its own.
        if (f_.clipboardLinks && plainLines.size() != lines.size()) joinedPlain = joinedPlainLines(v);
        std::string body;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Between combination lines: a list-mode line end (tab, entry name, CRLF) or a
            // paragraph.
            if (k > 0) {
                if (f_.listMode) {
                    body += '\t';
                    body += s_.entryName;
                    body += "\r\n";
                } else {
                    body += kParagraph;
                }
            }
            if (f_.clipboardLinks)
                appendClipboardLink(body, plainLines.size() == lines.size() ? plainLines[k] : joinedPlain);
            body += languagePrefix(f_);
            body += lines[k];
        }
        out_ += body;
    }

    void renderAktionsart(const TDePieceAAText& aa) {
        std::string text;
        aa.render(f_, text);
        trimBlanks(text);
        // A text that is empty after trimming writes nothing, not even markers, so placeAktionsart
        // finds no pair for it.
        if (text.empty()) return;
        out_ += kAktionsartMarker;
        if (f_.aktionsartIndented) out_ += "\\li0 ";
        out_ += languagePrefix(f_);
        out_ += text;
        // Indented: the closing marker is followed by a paragraph and a deeper indent for the
        // variants; otherwise one blank inside the markers keeps the spacing the markup had before
        // or after the Aktionsart text.
        if (f_.aktionsartIndented) {
            out_ += kAktionsartMarker;
            out_ += "\\par\\li600 ";
            return;
        }
        if (aa.blankBefore || aa.blankAfter) out_ += ' ';
        out_ += kAktionsartMarker;
    }

    // Indented: the markers go. Otherwise the first Aktionsart text leads the whole answer and
    // a hanging indent takes its place; later ones stay where they are.
    void placeAktionsart() {
        // With the first pair found and no indent, the output is rebuilt as text between the
        // markers, then what came before, then the hanging indent, then the rest: "X" marker "AA"
        // marker "Y" becomes "AAX\li300\fi-300 Y". A lone marker or later ones are only erased,
        // leaving their text in place.
        const auto first = out_.find(kAktionsartMarker);
        if (first == std::string::npos) return;
        const auto second = out_.find(kAktionsartMarker, first + 1);
        if (!f_.aktionsartIndented && second != std::string::npos) {
            std::string moved = out_.substr(first + 1, second - first - 1);
            moved += std::string_view(out_).substr(0, first);
            moved += kHangingIndent;
            moved += std::string_view(out_).substr(second + 1);
            out_ = std::move(moved);
        }
        std::erase(out_, kAktionsartMarker);
    }

    const TDeStruct& s_;
    const TDeRenderFlags& f_;
    std::string out_;
};

}  // namespace

std::string renderMeanings(const TDeStruct& structure, const TDeRenderFlags& flags) {
    return Renderer(structure, flags).run();
}

}  // namespace nerq::dictionary
