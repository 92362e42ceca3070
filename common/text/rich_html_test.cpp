/*
 * Checks richToHtmlPage in three ways: on small fragments against exact expected HTML, on the page
 * around them, and under stress. Under stress, random mixes of markup pieces must leave every tag
 * balanced, and deep nesting and megabyte input must finish. Fragments are written in UTF-8 and
 * turned into CP1252 bytes with w or CP1251 bytes with cp before rendering.
 */
#include "common/text/rich_html.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/text/rich_readable.h"
#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

// Returns German text as CP1252 bytes, the page that fragments start in by default.
std::string w(std::string_view utf8) { return de(utf8); }

// What the page shows of a fragment: the inside of its article element.
std::string article(std::string_view rich, CodePage start = CodePage::Western1252) {
    const std::string page = richToHtmlPage(rich, "x", start);
    const std::string open = "<div class=\"article\">\n";
    // The article starts after its opening tag and ends at the last </div>; the page adds only the
    // body and html closings after it.
    const std::size_t begin = page.find(open) + open.size();
    return page.substr(begin, page.rfind("</div>") - begin);
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    // Resumes one byte after each hit, so overlapping matches are counted too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct Case {
    const char* what;
    std::string rich;
    std::string html;
};

TEST(RichToHtml, Fragments) {
    // Each case pairs a fragment with the exact article it must produce. The pop-up case shows one
    // pop-up reopened in both paragraphs. The table case shows rows ended by \row and the table
    // left by \intbl0.
    const std::vector<Case> cases = {
        {"paragraphs", "a\\par b", "<p>a</p>\n<p>b</p>\n"},
        {"escaped", "<b>&\"'", "<p>&lt;b&gt;&amp;&quot;&#39;</p>\n"},
        {"line break and non-breaking blank", "a\\line b\\~c", "<p>a<br>b\u00A0c</p>\n"},
        {"styles as classes, runs merged", "{\\b\\cf4 a}{\\cf4\\b b}\\i c",
         "<p><span class=\"b cf4\">ab</span><span class=\"i\">c</span></p>\n"},
        {"plain resets the style", "{\\cs189 tabu\\plain  x}", "<p><span class=\"cs189\">tabu</span> x</p>\n"},
        {"entry link, Russian name in a German context",
         w("vgl. {\\&(\"") + cp("д\\acu ом") + "\").VS(d)}",
         "<p>vgl. <a class=\"entry\" href=\"?wort=%D0%B4%D0%BE%CC%81%D0%BC\" title=\"VS(d)\">до́м</a></p>\n"},
        {"note as the title of its text", w("{\\se{\\p\\v Erläuterung \"x\"}gehoben}"),
         "<p><span class=\"popup\" title=\"Erläuterung &quot;x&quot;\">gehoben</span></p>\n"},
        {"note without visible text shown small", "{\\se{\\p\\v alt\\line er}}",
         "<p><span class=\"popup\" title=\"alt&#10;er\"><span class=\"note\">alt<br>er</span></span></p>\n"},
        {"pop-up across a paragraph end is closed and opened again", "{\\se{\\r\\v n}a\\par b}",
         "<p><span class=\"popup\" title=\"n\">a</span></p>\n<p><span class=\"popup\" title=\"n\">b</span></p>\n"},
        {"table", "x\\par\\trowd\\cellx-1\\intbl a\\cell{\\b b}\\cell\\row c\\cell\\row\\intbl0 y",
         "<p>x</p>\n<table>\n<tr><td>a</td><td><span class=\"b\">b</span></td></tr>\n<tr><td>c</td></tr>\n</table>\n"
         "<p>y</p>\n"},
        {"control bytes dropped", std::string("a\x01\x1B" "b"), "<p>ab</p>\n"},
    };
    // Every fragment starts in the Western page, the default of article.
    for (const Case& c : cases) EXPECT_EQ(article(c.rich), c.html) << c.what;
}

TEST(RichToHtml, PageAroundTheArticle) {
    // Starts Western but switches to Cyrillic, and the title holds < and > that must be escaped.
    const std::string page = richToHtmlPage(cp("\\cchs204 дом"), "до́м <1>", CodePage::Western1252);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"de\">"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<title>до́м &lt;1&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("<style>"), std::string::npos);
    EXPECT_NE(page.find("<p>дом</p>"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</html>\n"));
}

// Pieces that open and close what the writers must keep balanced.
const std::vector<std::string> kPieces = {
    "{", "}", "{\\se{\\p\\v note}", "{\\se{\\m M()\\v ", "\\se", "\\v ", "\\par ", "\\line ", "\\trowd",
    "\\intbl ", "\\cell ", "\\row ", "\\intbl0 ", "\\pard ", "{\\&(\"", "\").VS(d)}", "\\b ", "\\i0 ",
    "\\cf4 ", "\\plain ", "\\cchs204 ", "\\acu ", "\xE4", "x", " ", "\\", "\\u8594 ", "<&>", "\\picfn p.br",
};

TEST(RichToHtml, RandomFragmentsKeepThePageBalanced) {
    // A fixed seed makes the rounds repeat exactly, so a failure can be reproduced.
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        std::string rich;
        // Fragments have 0 to 39 pieces, chosen with repetition.
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i) rich += kPieces[random() % kPieces.size()];
        const std::string html = article(rich);
        for (const auto& [open, close] : std::vector<std::pair<const char*, const char*>>{
                 {"<span", "</span>"}, {"<p>", "</p>"}, {"<td>", "</td>"}, {"<tr>", "</tr>"}, {"<table>", "</table>"}, {"<a ", "</a>"}})
            ASSERT_EQ(count(html, open), count(html, close)) << open << " in " << html << "\nfrom " << rich;
        // The two sides are equal only while no <td><p> occurs, that is, while no paragraph opens
        // right inside a cell.
        ASSERT_EQ(count(html, "<p>"), count(html, "<p>") - count(html, "<td><p>")) << "paragraph inside a cell";
        (void)richToReadableText(rich, CodePage::Cyrillic1251);
    }
}

TEST(RichToHtml, DeepNestingAndLargeInput) {
    // A million opening braces and only ten closing ones: the group stack stops at its cap, yet
    // the text shows once in both forms.
    const std::string deep = std::string(1'000'000, '{') + "tief" + std::string(10, '}');
    EXPECT_EQ(richToReadableText(deep, CodePage::Western1252), "tief");
    EXPECT_EQ(article(deep), "<p>tief</p>\n");

    // Repeats a pop-up, a paragraph end and a one-cell row until the input passes a million bytes.
    std::string large;
    while (large.size() < 1'000'000) large += "{\\se{\\p\\v n}w}\\par\\trowd a\\cell\\row ";
    const std::string html = article(large);
    // Only the balance of tables and spans is checked here.
    EXPECT_EQ(count(html, "<table>"), count(html, "</table>"));
    EXPECT_EQ(count(html, "<span"), count(html, "</span>"));
}

}  // namespace
}  // namespace nerq::text
