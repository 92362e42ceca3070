/*
 * Renders markup end to end through renderMeaningMarkup and compares the result with the expected
 * text. Markup and expectations are written in UTF-8: expectRendered passes the markup through de
 * into CP1252 and brings the answer back through utf8. The tests go by feature: joining, comments
 * and optional parts, alternatives and expansion, Aktionsart text, markers and conversions,
 * clipboard links, labels and diagnostics. A size test and a run of random markup come last.
 */
#include "lang/dictionary/meaning_markup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text/codepage.h"

namespace nerq::dictionary {
namespace {

using text::de;

std::string utf8(std::string_view cp1252) { return text::toUtf8(cp1252, text::CodePage::Western1252); }

struct RenderCase {
    std::string markup;  // UTF-8
    std::string options;
    std::string rendered;  // UTF-8
};

// On failure the markup and the option letters are printed along with the mismatch.
void expectRendered(const RenderCase& c, const MeaningContext& context = {}) {
    EXPECT_EQ(utf8(renderMeaningMarkup(de(c.markup), c.options, context)), c.rendered)
        << c.markup << " with \"" << c.options << "\"";
}

TEST(MeaningMarkup, JoinsMeaningsAndVariants) {
    // Without "c" every variant gets the language prefix. "o" puts "oder" before the last variant
    // of a meaning and "bzw." before the last meaning, as in "a, b oder c; d bzw. e". A leading
    // empty meaning leaves no trace.
    const RenderCase cases[] = {
        {"Haus†Heim‡Gebäude", "", "\\lang1031\\cchs0 Haus, \\lang1031\\cchs0 Heim; \\lang1031\\cchs0 Gebäude"},
        {"Haus † Heim ‡ Gebäude", "c", "Haus, Heim; Gebäude"},
        {"Haus†Heim‡Gebäude", "+", "\\lang1031\\cchs0 Haus, \\lang1031\\cchs0 Heim; \\lang1031\\cchs0 Gebäude"},
        {"Haus†Heim‡Gebäude", "r", "\\f0 Haus, \\f0 Heim; \\f0 Gebäude"},
        {"Haus†Heim‡Gebäude", "cs", "Haus Heim Gebäude"},
        {"Haus†Heim‡Gebäude", "co", "Haus oder Heim bzw. Gebäude"},
        {"a†b†c‡d‡e", "co", "a, b oder c; d bzw. e"},
        {"a†b‡c‡d", "cp", "a, b;\\par \rc;\\par \rd"},
        {"a†b‡c", "cl", "a, b;\\line \rc"},
        {"a†b‡c", "cL", "a,\\line \rb;\\line \rc"},
        {"a†b‡c", "cP", "a,\\par \rb;\\par \rc"},
        {"a†b‡c", "cPo", "a oder b bzw. c"},
        {"a†b‡c", "cPs", "a\\par \rb\\par \rc"},
        {"a†b‡c", "cD", "a\tdom\r\nb\tdom\r\nc\tdom\r\n"},
        {"‡a", "c", "a"},
        {"", "", ""},
        {"a¦b", "c", "a/b"},
    };
    // The entry name is written after each line in list mode, here in the "cD" case.
    MeaningContext context;
    context.entryName = "dom";
    for (const auto& c : cases) expectRendered(c, context);
}

TEST(MeaningMarkup, CommentsAndOptionalParts) {
    // An empty alternative makes the brackets optional: shown grey, in parentheses under "-", and
    // dropped under "f". "[/]" leaves nothing but one blank between its neighbours.
    const RenderCase cases[] = {
        {"(ugs.) laufen", "c", "{\\cf4\\i (ugs.)} laufen"},
        {"(ugs.) laufen", "ck", "laufen"},
        {"(ugs.) laufen", "-", "(ugs.) laufen"},
        {"laufen (schnell) weg", "ck", "laufen weg"},
        {"[sehr /]gut", "c", "{\\cf4 sehr} gut"},
        {"[sehr /]gut", "-", "(sehr) gut"},
        {"[sehr /]gut", "cf", "gut"},
        {"ganz [sehr /] gut", "cf", "ganz gut"},
        {"[sehr/ziemlich/] gut", "c", "{\\cf4 sehr\\=/ ziemlich} gut"},
        {"a [/] b", "c", "a b"},
        // A group shows its shared comments once; with "m" every variant has them.
        {"(ugs.) {a † b} (alt)", "c", "{\\cf4\\i (ugs.)} a, b {\\cf4\\i (alt)}"},
        {"(ugs.) {a † b} (alt)", "cm", "{\\cf4\\i (ugs.)} a {\\cf4\\i (alt)}, {\\cf4\\i (ugs.)} b {\\cf4\\i (alt)}"},
        {"(ugs.) {a † b} (alt)", "-m", "(ugs.) a (alt), (ugs.) b (alt)"},
    };
    for (const auto& c : cases) expectRendered(c);
}

TEST(MeaningMarkup, Alternatives) {
    // "/" and "|" render differently, and "#" counts one line per combination: "[a/b] [c/d] † e ‡
    // f" gives 2·2 + 1 + 1 = 6.
    const RenderCase cases[] = {
        {"[a/b|c]", "c", "a\\=/ b/\\softline c"},
        {"[a/b|c]", "cr", "a\\~/ b/c"},
        {"[a/b|c]", "-", "a / b/c"},
        {"[a / b] c", "-", "a / b c"},
        {"[a/[b/c]] d", "c", "a\\=/ b\\=/ c d"},
        {"[a/b] [c/d]", "cm", "a c\\par \ra d\\par \rb c\\par \rb d"},
        {"[a/b] c", "m", "\\lang1031\\cchs0 a c\\par \r\\lang1031\\cchs0 b c"},
        {"[sehr /]gut † [x/y]", "cm", "sehr gut\\par \rgut, x\\par \ry"},
        {"[sehr /]gut", "cfm", "gut"},
        {"[a/b] c", "#", "2"},
        {"[a/b] [c/d] † e ‡ f", "#", "6"},
        {"[a/b] c", "C#", "2"},
        {"a", "#", "1"},
    };
    for (const auto& c : cases) expectRendered(c);
}

TEST(MeaningMarkup, AktionsartText) {
    // With "i" the Aktionsart text stands in its own paragraph before the variants. The indent
    // markup after it appears only for the first meaning, as the third case shows.
    const RenderCase cases[] = {
        {"\x02[beginnen/anfangen] \x02zu arbeiten † zu schaffen", "c",
         "beginnen\\=/ anfangen \\li300\\fi-300 zu arbeiten, zu schaffen"},
        {"\x02[beginnen/anfangen] \x02zu arbeiten † zu schaffen", "ci",
         "\\li0 beginnen\\=/ anfangen\\par\\li600 zu arbeiten, zu schaffen"},
        {"\002A \x02x ‡ \002B \x02y", "c", "A \\li300\\fi-300 x; B y"},
        {"\002einmal \x02klopfen", "", "\\lang1031\\cchs0 einmal \\li300\\fi-300 \\lang1031\\cchs0 klopfen"},
    };
    for (const auto& c : cases) expectRendered(c);
}

TEST(MeaningMarkup, MarkersRawValuesAndConversions) {
    // "!" in the options puts back a leading "!" or "°", while "*" and "U" give the value without
    // rendering. "T" and "-" show the two final conversions.
    const RenderCase cases[] = {
        {"!a", "c", "a"},
        {"!a", "c!", "!a"},
        {"°a", "!c", "°a"},
        {"*[roh", "", "[roh"},
        {"!*[roh", "", "[roh"},
        {"a†b", "U", "a†b"},
        {"!a†b", "cU", "!a†b"},
        {"x\\=y (z)", "-", "x y (z)"},
        {"x\\=y (z)", "T", "x\\~y (z)"},
        {"x \\cchs204 y\\cchs0 z", "T", "x \\f10 y\\f0 z"},
    };
    for (const auto& c : cases) expectRendered(c);
}

TEST(MeaningMarkup, ClipboardLinks) {
    // Each link carries the variant's expanded texts joined by ", ", while the visible text keeps
    // the alternatives; with "m" every line has its own link. In the link an apostrophe becomes a
    // typographic one, and escaped braces stay escaped.
    const std::string link = "{\\se{\\m SetClipB('";
    const std::string tail =
        "',2)\\picfn\\tp\\posyb copyRD.br\\v diese deutsche Entsprechung in die Zwischenablage kopieren}}\\~";
    const RenderCase cases[] = {
        {"[a/b] c † d", "cC", link + "a c, b c" + tail + "a\\=/ b c, " + link + "d" + tail + "d"},
        {"[a/b] c", "cCm", link + "a c" + tail + "a c\\par \r" + link + "b c" + tail + "b c"},
        {"it's", "cC", link + "it’s" + tail + "it's"},
        {"a\\{b\\}", "cC", link + "a\\{b\\}" + tail + "a\\{b\\}"},
    };
    for (const auto& c : cases) expectRendered(c);
}

TEST(MeaningMarkup, LabelsAskTheEntry) {
    MeaningContext context;
    std::string style = "ugs.", status;
    // The lambda reads style and status by reference, so changing them between calls changes the
    // labels.
    context.request = [&](std::string_view request) { return std::string(request == "SE,T" ? style : status); };
    expectRendered({"a", "cx", "{\\cf4\\i (ugs.)}\\par a"}, context);
    status = "veraltet";
    expectRendered({"a", "cx", "{\\cf4\\i (ugs., veraltet)}\\par a"}, context);
    expectRendered({"a", "-x", "(ugs., veraltet) a"}, context);
    style = status = "";
    // Empty answers, or no request function at all, give no labels.
    expectRendered({"a", "cx", "a"}, context);
    expectRendered({"a", "cx", "a"});
}

TEST(MeaningMarkup, ErrorsShowOnlyInDiagnostics) {
    MeaningContext diagnostics;
    diagnostics.diagnostics = true;
    // Parsing stops at the first error, but what was parsed up to it is still rendered: "(ugs.
    // laufen" gives nothing, while "a † b}" gives "a, b".
    expectRendered({"(ugs. laufen", "c", ""});
    expectRendered({"(ugs. laufen", "c", "* \r\nunpaarige Klammer \"(\" bei: \r\n(ugs. laufen\r\n\r\n"}, diagnostics);
    expectRendered({"a † b}", "c", "* \r\n} ohne zugehörige öffnende Klammer { bei: \r\n}\r\n\r\na, b"}, diagnostics);
    expectRendered({"a † b}", "c", "a, b"});
    expectRendered({"a † b", "c", "a, b"}, diagnostics);
}

TEST(MeaningMarkup, HugeValuesStayLinear) {
    std::string many = "[";
    for (int i = 0; i < 100000; ++i) many += (i ? "/a" : "a") + std::to_string(i);
    many += "]";
    EXPECT_EQ(renderMeaningMarkup(many, "#"), "100000");
    const std::string shown = renderMeaningMarkup(many, "c");
    EXPECT_EQ(shown.substr(0, 12), "a0\\=/ a1\\=/ ");
    // Each "/" becomes a four-character separator and the two brackets go: size − 2 + 99999 · 3.
    EXPECT_EQ(shown.size(), many.size() - 2 + 99999 * 3);

    // Forty groups of two would be 2^40 lines: the variant is shown unexpanded instead.
    std::string groups;
    for (int i = 0; i < 40; ++i) groups += "[a/b]";
    // The expansion limit makes "m" fall back to the output without expansion.
    EXPECT_EQ(renderMeaningMarkup(groups, "cm"), renderMeaningMarkup(groups, "c"));
}

// Random markup of the special characters: every option renders without crash or hang (the
// sanitizer build checks memory on the way).
TEST(MeaningMarkup, RandomMarkupNeverBreaksTheRenderer) {
    // Length 20 counts the 19 visible characters and the literal's closing zero byte, so random
    // markup can hold zero bytes too. "cchs" adds the letters of a known control word.
    const std::string alphabet = std::string("ab \x02()[]{}/|\\\x86\x87!*\xB0\xA6", 20) + "cchs";
    const char* const options[] = {"", "c", "-", "T", "#", "m", "C", "Cm", "D", "o", "fk", "i", "!x", "U", "Lsp", "r"};
    // A fixed seed gives the same markup in every run.
    std::mt19937 random(23);
    MeaningContext context;
    context.diagnostics = true;
    context.entryName = "x";
    for (int round = 0; round < 3000; ++round) {
        std::string markup;
        // Markup of 0 to 39 characters.
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) markup += alphabet[random() % alphabet.size()];
        for (const char* o : options) (void)renderMeaningMarkup(markup, o, context);
    }
}

}  // namespace
}  // namespace nerq::dictionary
