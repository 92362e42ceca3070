/*
 * Tests the Aktionsart helpers with expectations written in UTF-8: inputs go through de into
 * CP1252, and results come back through utf8 before they are compared. The converter given to
 * toZuInfinitives puts "zu " in front of a phrase and rejects any phrase with a bracket or a
 * digit, so both converted and unconverted pieces are covered.
 */
#include "lang/dictionary/meaning_aktionsart.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"

namespace nerq::dictionary {
namespace {

using text::de;

std::string utf8(std::string_view cp1252) { return text::toUtf8(cp1252, text::CodePage::Western1252); }

// A stand-in for the verb generator: "zu" in front, and no verb where a bracket or a digit is.
std::optional<std::string> zuInFront(std::string_view phrase) {
    // Rejection lets the cases check the complete flag: "[lesen/schreiben]" stays as it is and the
    // result is incomplete.
    if (phrase.find_first_of("[0123456789") != std::string_view::npos) return std::nullopt;
    return "zu " + std::string(phrase);
}

TEST(Aktionsart, TemplatesByCode) {
    // Only the first three letters are looked at, and case does not count, so "att:[x]" finds the
    // ATT row.
    const auto att = aktionsartTemplate("att:[x]");
    ASSERT_TRUE(att);
    EXPECT_EQ(att->text, "[leicht/etwas/ein bisschen] ");
    EXPECT_EQ(att->base, 2);
    EXPECT_FALSE(att->zu);
    const auto fin = aktionsartTemplate("FIN");
    ASSERT_TRUE(fin);
    EXPECT_EQ(utf8(fin->text), "aufhören ");
    EXPECT_TRUE(fin->zu);
    EXPECT_EQ(aktionsartTemplate("SEM")->base, 1);
    EXPECT_EQ(utf8(aktionsartTemplate("kum")->text), "in großen Mengen ");
    EXPECT_FALSE(aktionsartTemplate("INT"));  // an Aktionsart without a German template
    EXPECT_FALSE(aktionsartTemplate(""));
}

struct ZuCase {
    const char* equivalent;
    const char* converted;
    bool complete;
};

TEST(Aktionsart, InfinitivesWithZuPieceByPiece) {
    const ZuCase cases[] = {
        {"lesen, schreiben", "zu lesen, zu schreiben", true},
        {"lesen;schreiben|malen", "zu lesen;zu schreiben|zu malen", true},
        {"(ugs.) lesen ‡ {sich waschen † baden} (alt)", "(ugs.) zu lesen ‡ {zu sich waschen † zu baden} (alt)", true},
        {"lesen (etwas, viel)", "zu lesen (etwas, viel)", true},
        {"[lesen/schreiben] † malen", "[lesen/schreiben] † zu malen", false},
        {"‡ lesen", "‡ zu lesen", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        const auto result = toZuInfinitives(de(c.equivalent), zuInFront);
        EXPECT_EQ(utf8(result.text), c.converted) << c.equivalent;
        EXPECT_EQ(result.complete, c.complete) << c.equivalent;
    }
    // An empty converter leaves every phrase unchanged and marks the result incomplete.
    const auto withoutGenerator = toZuInfinitives("lesen", {});
    EXPECT_EQ(withoutGenerator.text, "lesen");
    EXPECT_FALSE(withoutGenerator.complete);
}

TEST(Aktionsart, TextInFrontOfEveryVariant) {
    const auto att = *aktionsartTemplate("ATT");
    const auto fin = *aktionsartTemplate("FIN");
    // The marked template text as it appears in front of each variant.
    const std::string a = "\x02[leicht/etwas/ein bisschen] \x02";
    EXPECT_EQ(utf8(insertAktionsartText(de("lesen † sich waschen ‡ {a † b} (c)"), att)),
              utf8(a + "lesen \x86 " + a + "sich waschen \x87 " + a + "{a \x86 b} (c)"));
    // Only the meaning's first variant has its "sich" moved inside the markers; the second keeps
    // it after them.
    EXPECT_EQ(utf8(insertAktionsartText(de("sich waschen † sich baden"), att)),
              utf8("\x02sich " + a.substr(1) + "waschen \x86 " + a + "sich baden"));
    // The escaped separator after the backslash starts no new variant.
    EXPECT_EQ(utf8(insertAktionsartText(de("‡ lesen † \\† x"), att)),
              utf8("\x87 " + a + "lesen \x86 " + a + "\\\x86 x"));
    // FIN does not move "sich", so it stays after the closing marker.
    EXPECT_EQ(utf8(insertAktionsartText(de("sich zu waschen"), fin)), utf8(de("\002aufhören \x02sich zu waschen")));
    EXPECT_EQ(insertAktionsartText("", att), "");
}

}  // namespace
}  // namespace nerq::dictionary
