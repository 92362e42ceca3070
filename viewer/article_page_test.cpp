/*
 * Tests articlePage on a fragment that mixes bold text, an entry link, a popup note and a one-row
 * table, and on empty and unbalanced input. Each paragraph is compared as flattened text.
 */
#include "viewer/article_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/codepage.h"

namespace nerq::viewer {
namespace {

using text::CodePage;

// Test texts are written in UTF-8 and turned into CP1251 bytes before being read as rich text.
std::string cp(std::string_view utf8) { return text::fromUtf8(utf8, CodePage::Cyrillic1251); }

// Each paragraph as its text, tabs as "|", quiet runs (notes) in braces.
std::vector<std::string> shown(const Page& page) {
    std::vector<std::string> lines;
    for (const Paragraph& paragraph : page.paragraphs) {
        std::string line;
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item))
                line += run->format.style == CharStyle::Quiet ? "{" + run->text + "}" : run->text;
            else if (std::holds_alternative<Tab>(item))
                line += '|';
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(ArticlePage, ParagraphsLinksNotesAndTables) {
    // The expected lines show the stress mark as a combining acute, the link as its headword, the
    // note bracketed after "x", and the table row as cells each followed by a tab.
    const std::string rich = cp("{\\b\\cchs204 кн\\acu ига}\\cchs0  {\\i Substantiv}\\par siehe {\\&(\"том\").VS(d)}") +
                             "{\\se{\\p\\v alt}x}\\par\\trowd\\intbl a\\cell b\\cell\\row\\intbl0 Ende";
    const Page page = articlePage(rich, "кни́га", CodePage::Western1252);
    EXPECT_EQ(page.title, "кни́га");
    EXPECT_EQ(shown(page), (std::vector<std::string>{"кни́га Substantiv", "siehe томx{ [alt]}", "a|b|", "Ende"}));
    const auto& first = std::get<TextRun>(page.paragraphs[0].items[0]);
    EXPECT_TRUE(first.format.bold);
    const auto& link = std::get<TextRun>(page.paragraphs[1].items[1]);
    EXPECT_EQ(link.text, "том");
    EXPECT_TRUE(link.format.underline);
}

TEST(ArticlePage, EmptyAndBrokenFragments) {
    EXPECT_TRUE(articlePage("", "x", CodePage::Western1252).paragraphs.empty());
    // A stray closing brace and an unterminated popup still yield the note, as the only paragraph.
    EXPECT_EQ(shown(articlePage("}{\\se{\\p\\v n", "x", CodePage::Western1252)), std::vector<std::string>{"{[n]}"});
}

}  // namespace
}  // namespace nerq::viewer
