/*
 * Maps Aktionsart codes to German phrase templates and rewrites a base verb's equivalent to fit
 * them. aktionsartTemplate looks a code up in a fixed table by its first three letters in upper
 * case. toZuInfinitives cuts the equivalent at separators outside parentheses and hands each piece
 * to convertPiece. convertPiece keeps the leading comments and braces and the trailing comment and
 * group end, and sends only the verb phrase between them to the caller's converter.
 * insertAktionsartText copies the equivalent in one pass, tracking brace depth and where variants
 * and meanings begin, and puts the marked template text in front of variants.
 */
#include "lang/dictionary/meaning_aktionsart.h"

#include <array>

#include "common/text/case_map.h"
#include "lang/dictionary/meaning_parser.h"

namespace nerq::dictionary {
namespace {

// One table row: an Aktionsart code and its template; aktionsartTemplate compares the upper-cased
// code with each row in turn.
struct CodeTemplate {
    std::string_view code;
    AktionsartTemplate t;
};

// The phrases are CP1252; only the phrases that take the infinitive with "zu" keep "sich" in
// the base verb's place ("aufhören, sich zu waschen").
constexpr std::array<CodeTemplate, 13> kTemplates = {{
    {"ATT", {"[leicht/etwas/ein bisschen] ", 2, false, true}},
    {"DEL", {"[eine Zeitlang/etwas/ein bisschen] ", 2, false, true}},
    {"PER", {"eine ganze Zeit hindurch ", 2, false, true}},
    {"ING", {"[beginnen/anfangen] ", 2, true, false}},
    {"SAT", {"[zur Gen\xFCge/bis zum Umfallen] ", 2, false, true}},
    {"TOT", {"[vollkommen/ganz und gar/absolut/umfassend] ", 2, false, true}},
    {"RES", {"ganz und gar ", 2, false, true}},
    {"FIN", {"aufh\xF6ren ", 2, true, false}},
    {"KUM",
     {"in gro\xDF"
      "en Mengen ",
      2, false, true}},
    {"DIS", {"[viele/alle] ", 2, false, true}},
    {"EVO", {"[immer mehr/immer st\xE4rker] ", 2, false, true}},
    {"ITE", {"[von Zeit zu Zeit/immer wieder] ", 1, false, true}},
    {"SEM", {"einmal ", 1, false, true}},
}};

bool isPieceSeparator(char c) {
    return c == ',' || c == ';' || c == '|' || c == kVariantSeparator || c == kMeaningSeparator;
}

// One piece: blanks, comments and a leading "{" in front and blanks, comments and everything
// from a "}" on behind stay; the verb phrase between them is converted.
void convertPiece(std::string_view piece, const ZuInfinitive& zu, ZuConversion& result) {
    // begin skips blanks, any number of "{" and whole parenthesized comments in any order; for "
    // {(ugs.) lesen" it stops at the "l" of "lesen", index 9.
    std::size_t begin = 0;
    for (;;) {
        while (begin < piece.size() && piece[begin] == ' ') ++begin;
        if (begin < piece.size() && piece[begin] == '{') {
            ++begin;
            continue;
        }
        if (begin < piece.size() && piece[begin] == '(') {
            const auto close = piece.find(')', begin);
            // A "(" with no ")" after it ends the skipping, so the text from that "(" on is taken
            // as the phrase.
            if (close == std::string_view::npos) break;
            begin = close + 1;
            continue;
        }
        break;
    }
    // The phrase ends at the first "}" after it, or at the piece's end, since min turns npos into
    // the size.
    std::size_t end = std::min(piece.find('}', begin), piece.size());
    while (end > begin && piece[end - 1] == ' ') --end;
    // Only the last parenthesized comment is cut off, and only if its "(" lies inside the phrase:
    // "lesen (etwas, viel)" gives the phrase "lesen".
    if (end > begin && piece[end - 1] == ')') {
        const auto open = piece.rfind('(', end - 1);
        if (open != std::string_view::npos && open >= begin) {
            end = open;
            while (end > begin && piece[end - 1] == ' ') --end;
        }
    }
    result.text += piece.substr(0, begin);
    const std::string_view phrase = piece.substr(begin, end - begin);
    std::optional<std::string> converted;
    if (!phrase.empty() && zu) converted = zu(phrase);
    // An empty phrase, such as the one before a leading separator, is no failure. A non-empty
    // phrase left unconverted, because there is no converter or it gave nothing, makes the whole
    // result incomplete.
    if (!phrase.empty() && !converted) result.complete = false;
    result.text += converted ? std::string_view(*converted) : phrase;
    result.text += piece.substr(end);
}

}  // namespace

std::optional<AktionsartTemplate> aktionsartTemplate(std::string_view code) {
    // A code shorter than three letters, the empty one included, is compared whole and so matches
    // no row; "att:[x]" becomes "ATT".
    const std::string upper = text::westUpper(code.substr(0, 3));
    for (const auto& entry : kTemplates)
        if (entry.code == upper) return entry.t;
    return std::nullopt;
}

ZuConversion toZuInfinitives(std::string_view equivalent, const ZuInfinitive& zu) {
    ZuConversion result;
    int depth = 0;  // parentheses: separators inside a comment do not count
    std::size_t start = 0;
    // The loop runs one step past the end with a zero character in c, so the last piece is
    // converted there as well.
    for (std::size_t i = 0; i <= equivalent.size(); ++i) {
        const char c = i < equivalent.size() ? equivalent[i] : '\0';
        // A backslash skips the character after it, so an escaped separator or parenthesis neither
        // cuts a piece nor changes the depth.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '(') ++depth;
        // depth never drops below zero, so a stray ")" does not stop later separators from
        // counting.
        if (c == ')' && depth > 0) --depth;
        if (i < equivalent.size() && (depth > 0 || !isPieceSeparator(c))) continue;
        convertPiece(equivalent.substr(start, std::min(i, equivalent.size()) - start), zu, result);
        // The separator itself is copied, and the blank after it stays at the front of the next
        // piece: "lesen, schreiben" gives "zu lesen" + "," + " zu schreiben".
        if (i < equivalent.size()) result.text += c;
        start = i + 1;
    }
    return result;
}

std::string insertAktionsartText(std::string_view equivalent, const AktionsartTemplate& t) {
    std::string out;
    // Depth of "{" groups. While it is above zero no text is inserted, so within a group only the
    // variant that opens it gets the text, in front of its "{".
    int braces = 0;
    bool variantStart = true;
    bool meaningStart = true;  // only the first variant of a meaning shows its Aktionsart text
    for (std::size_t i = 0; i < equivalent.size(); ++i) {
        if (variantStart) {
            variantStart = false;
            // One blank after a separator is copied first, so the text lands right before the
            // variant's first word.
            if (equivalent[i] == ' ') out += equivalent[i++];
            // A variant with nothing in it, such as the one before a leading separator, gets no
            // text.
            const bool empty =
                i >= equivalent.size() || equivalent[i] == kVariantSeparator || equivalent[i] == kMeaningSeparator;
            if (braces == 0 && !empty) {
                out += kAktionsartMarker;
                // "sich " goes inside the markers before the template: "sich waschen" becomes
                // marker, "sich ", template, marker, "waschen".
                if (t.movesSich && meaningStart && equivalent.substr(i).starts_with("sich ")) {
                    out += "sich ";
                    i += 5;
                }
                out += t.text;
                out += kAktionsartMarker;
            }
            // Cleared after the first variant of a meaning, whether or not text was inserted
            // there.
            meaningStart = false;
            if (i >= equivalent.size()) break;
        }
        const char c = equivalent[i];
        out += c;
        // An escaped character is copied with its backslash and skipped, so it starts no variant
        // and moves no brace count.
        if (c == '\\' && i + 1 < equivalent.size()) {
            out += equivalent[++i];
            continue;
        }
        if (c == '{') ++braces;
        if (c == '}' && braces > 0) --braces;
        if (c == kVariantSeparator || c == kMeaningSeparator) variantStart = true;
        if (c == kMeaningSeparator) meaningStart = true;
    }
    return out;
}

}  // namespace nerq::dictionary
