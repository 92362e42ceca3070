/*
 * Pins down the order compareKeys gives on hand-picked pairs, one behaviour per test: case, marks,
 * ё, charset switches, ß, skipped groups, punctuation, glosses, parts, key ends and reverse
 * reading. Most cases go through expectOrder, which calls compareKeys both ways, so each
 * expectation also checks that swapping the keys negates the result. expectSorted checks a whole
 * list by sorting it. comparePrimary and compareReverse are called directly where the parenthesis
 * rule or the reverse entry point is under test.
 */
#include "common/text/key_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using namespace key_option;
using testing::cp;
using testing::u8;

// Short aliases keep the case tables on one line each.
constexpr int kCyr = kCyrillicCharset;
constexpr int kWest = kWesternCharset;

struct Case {
    const char* what;
    std::string a;
    std::string b;
    unsigned options;
    int expected;  // compareKeys(a, b); the swapped call must give the opposite
    // Cases that leave out the last field are read as Cyrillic text.
    int charset = kCyr;
};

void expectOrder(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The trace attaches the case's name, keys and options to any failure inside this
        // iteration.
        SCOPED_TRACE(::testing::Message() << c.what << ": \"" << u8(c.a) << "\" vs \"" << u8(c.b)
                                          << "\", options 0x" << std::hex << c.options);
        EXPECT_EQ(compareKeys(c.a, c.b, c.charset, c.options, c.charset), c.expected);
        EXPECT_EQ(compareKeys(c.b, c.a, c.charset, c.options, c.charset), -c.expected);
    }
}

// Keys written in UTF-8 are expected to sort in the given order, each strictly after the last.
void expectSorted(const std::vector<std::string>& utf8Keys) {
    std::vector<std::string> keys;
    for (const auto& key : utf8Keys) keys.push_back(cp(key));
    std::vector<std::string> sorted = keys;
    // Reversing first means the list does not already sit in the expected order before sorting.
    std::reverse(sorted.begin(), sorted.end());
    std::sort(sorted.begin(), sorted.end(), [&](const std::string& x, const std::string& y) {
        return compareKeys(x, y, kCyr, 0, kCyr) < 0;
    });
    std::vector<std::string> shown;
    for (const auto& key : sorted) shown.push_back(u8(key));
    EXPECT_EQ(shown, utf8Keys);
    // Every adjacent pair must give exactly -1. A tie fails even if the sort happened to leave the
    // two keys in the listed order.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_EQ(compareKeys(keys[i - 1], keys[i], kCyr, 0, kCyr), -1) << utf8Keys[i];
    }
}

// Case is the last level. With kPrimaryOnly or kNoCaseLevel, Дом and дом tie; otherwise the small
// letter comes first. A longer base word such as дома outranks any case difference.
TEST(CompareKeys, CaseDecidesLastAndSmallLettersFirst) {
    expectOrder({
        {"primary only ignores case", cp("Дом"), cp("дом"), kPrimaryOnly, 0},
        {"small letter first", cp("дом"), cp("Дом"), 0, -1},
        {"without the case level", cp("дом"), cp("Дом"), kNoCaseLevel, 0},
        {"base letters before case", cp("Дом"), cp("дома"), 0, -1},
        {"Western small first", "strasse", "Strasse", 0, -1, kWest},
        {"Western accent before case", de("Ete"), de("été"), 0, -1, kWest},
        {"Western accents fold at first", de("Ete"), de("été"), kPrimaryOnly, 0, kWest},
    });
}

// With all levels, an unmarked key sorts first, and a mark difference outranks case. Acute < grave
// < dot unless kGraveAsAcute merges the first two. "mark position" gives 1 because a control word
// reads as 256 at the mark level, above any letter byte it meets in the other key.
TEST(CompareKeys, MarksCountOnlyAfterLettersAndYo) {
    expectOrder({
        {"mark ignored at first level", cp("фит\\acu а"), cp("фита"), kPrimaryOnly, 0},
        {"unmarked first", cp("фита"), cp("фит\\acu а"), 0, -1},
        {"mark before case", cp("фит\\acu а"), cp("Фита"), 0, 1},
        {"mark position", cp("з\\acu амок"), cp("зам\\acu ок"), 0, 1},
        {"acute before grave", cp("з\\acu амок"), cp("з\\gra амок"), 0, -1},
        {"grave as acute", cp("з\\acu амок"), cp("з\\gra амок"), kGraveAsAcute, 0},
        {"dot after grave", cp("з\\gra амок"), cp("з\\dot амок"), 0, -1},
        {"grave as acute still differs from dot", cp("з\\gra амок"), cp("з\\dot амок"),
         kGraveAsAcute, -1},
        {"a mark at the start", cp("\\acu ум"), cp("ум"), kPrimaryOnly, 0},
    });
}

TEST(CompareKeys, YoSortsAfterEveryYeAtItsOwnLevel) {
    // ё sorts after Е and е at a level above case, so ёлка follows Елка. елки still comes last
    // because its base letters differ.
    expectSorted({"елка", "Елка", "ёлка", "Ёлка", "елки"});
    expectOrder({
        {"ё folds at first level", cp("ёж"), cp("еж"), kPrimaryOnly, 0},
        {"ё before marks", cp("ёж"), cp("\\acu еж"), 0, 1},
        {"ё level only for Cyrillic calls", cp("\\cchs204 ёж"), cp("\\cchs204 еж"), 0, 0, kWest},
    });
}

TEST(CompareKeys, CharsetSwitchInsideTheKey) {
    const std::string switched = cp("\\cchs204 дом");
    // Read as Western text the Cyrillic bytes are accented Latin letters: д=ä, о=î, м=ì.
    EXPECT_EQ(comparePrimary(cp("дом"), "aii", kWest, false, kWest), 0);
    EXPECT_EQ(comparePrimary(switched, cp("ДОМ"), kWest, false, kCyr), 0);
    EXPECT_EQ(comparePrimary(switched, "aii", kWest, false, kWest), 1);
    EXPECT_EQ(comparePrimary(switched + "\\cchs0 " + de("é"), cp("дом") + "e", kWest, false, kCyr),
              0)
        << "back in Western text é folds to E";
    EXPECT_EQ(comparePrimary(switched + de("é"), cp("дом") + "e", kWest, false, kCyr), 1)
        << "still in Cyrillic text the byte of é is щ";
}

// At the first level ß reads as "ss". In "straße" vs "strast", the second s meets t, so the first
// key sorts first.
TEST(CompareKeys, SharpSIsDoubleSAtFirstLevel) {
    expectOrder({
        {"first level", de("Straße"), "Strasse", kPrimaryOnly, 0, kWest},
        {"ss before ß", "strasse", de("straße"), 0, -1, kWest},
        {"ß is two letters", de("straße"), "strast", 0, -1, kWest},
    });
}

// A group opened by a quote, "(", "*" and the like is skipped up to ")" or the end of the part. A
// blank is weightless only before "(" or the end. Punctuation counts only after letters, and an
// earlier punctuation mark sorts later. In the last case both blanks count, and the underscore
// puts the first key after.
TEST(CompareKeys, SkippedGroupsAndPunctuation) {
    expectOrder({
        {"quoted part skipped", cp("дом\"а\""), cp("дом"), kPrimaryOnly, 0},
        {"quoted part read later", cp("дом\"а\""), cp("дом\"б\""), 0, -1},
        {"group runs up to )", cp("*сноска)дом"), cp("дом"), kPrimaryOnly, 0},
        {"group closed by )", cp("(а)б"), cp("(я)в"), 0, -1},
        {"open group never crosses a part", cp("дом\"а\x03б"), cp("дом\"а\x03в"), 0, -1},
        {"blank before a group is skipped", cp("дом (а)"), cp("дом"), kPrimaryOnly, 0},
        {"blank before anything else counts", cp("дом \"а\""), cp("дом"), kPrimaryOnly, 1},
        {"trailing blank", cp("дом "), cp("дом"), kPrimaryOnly, 0},
        {"trailing blank later", cp("дом "), cp("дом"), 0, 1},
        {"punctuation decides after letters", cp("аб"), cp("а-б"), kPrimaryOnly, -1},
        {"earlier punctuation sorts later", cp("-аб"), cp("а-б"), kPrimaryOnly, 1},
        {"letters before punctuation", cp("а-б"), cp("ав"), 0, -1},
        {"punctuation after a blank that counts", " _", " \x03", kPrimaryOnly, 1},
    });
}

// A trailing gloss sorts after the bare key, and glosses compare by their letters before case.
// kGlossEndsKey cuts the key at the blank, so the glosses tie; the key that was stopped then sorts
// after the bare one.
TEST(CompareKeys, Glosses) {
    expectOrder({
        {"key alone first", cp("дом"), cp("дом (1)"), 0, -1},
        {"glosses by letters", cp("дом (1)"), cp("дом (2)"), 0, -1},
        {"gloss before case", cp("Дом"), cp("дом (1)"), 0, -1},
        {"first level ignores glosses", cp("дом (1)"), cp("дом (2)"), kPrimaryOnly, 0},
        {"gloss ends the key", cp("дом (1)"), cp("дом (2)"), kGlossEndsKey, 0},
        {"equal up to the case level", cp("дом (1)"), cp("Дом"), kGlossEndsKey, -1},
        {"then the key alone first", cp("дом"), cp("дом (1)"), kGlossEndsKey, -1},
    });
    // The parenthesis rule compares the two glosses. Without it the first level ignores them.
    EXPECT_EQ(comparePrimary(cp("дом (2)"), cp("дом (1)"), kCyr, true, kCyr), 1);
    EXPECT_EQ(comparePrimary(cp("дом (2)"), cp("дом (1)"), kCyr, false, kCyr), 0);
}

// Parts separated by 0x03 are compared in turn, all levels of the first part before the second. A
// key with fewer parts sorts first, even when its extra part is empty. kPrimaryOnly stops at the
// separator.
TEST(CompareKeys, PartsAreComparedOneAfterTheOther) {
    expectOrder({
        {"second part decides", cp("дом\x03б"), cp("дом\x03а"), 0, 1},
        {"first part first", cp("дом\x03я"), cp("дома\x03а"), 0, -1},
        {"first part's case before second part's letters", cp("Дом\x03а"), cp("дом\x03б"), 0, 1},
        {"key that ended sorts first", cp("дом"), cp("дом\x03а"), 0, -1},
        {"empty second part", cp("дом"), cp("дом\x03"), 0, -1},
        {"primary only stops at the separator", cp("дом\x03а"), cp("дом\x03б"), kPrimaryOnly, 0},
    });
}

TEST(CompareKeys, WhereTheKeyEnds) {
    // The four bytes after NUL are part of the view, but NUL ends the key.
    const std::string embedded(cp("дом") + std::string("\0zzz", 4));
    // Keys that end differently order as: ended < stopped by CR or a gloss < followed by another
    // part. The text after CR is never read.
    expectOrder({
        {"embedded NUL", embedded, cp("дом"), 0, 0},
        {"text after CR ignored", cp("дом\rа"), cp("дом\rб"), 0, 0},
        {"key that ended before one stopped by CR", cp("дом"), cp("дом\r"), 0, -1},
        {"stopped by CR before a further part", cp("дом\r"), cp("дом\x03"), 0, -1},
        {"gloss stop before a further part", cp("дом (1)"), cp("дом\x03"), kGlossEndsKey, -1},
        {"empty keys", "", "", 0, 0},
        {"empty first", "", cp("а"), 0, -1},
    });
}

// Only NUL, 0x03 and CR end a key, so the case difference after byte 1 is still seen.
TEST(CompareKeys, ByteOneIsALetterNotTheEnd) {
    expectOrder({
        {"case after byte 1", "a\1b", "a\1B", 0, -1, kWest},
    });
}

// Reverse reading compares the last letters first: м vs к makes дом sort after сок. Glosses still
// compare as trailing parts, and case still decides last.
TEST(CompareKeys, ReverseReadsWordsFromTheirEnd) {
    expectOrder({
        {"forward", cp("дом"), cp("сок"), 0, -1},
        {"reverse", cp("дом"), cp("сок"), kReverse, 1},
        {"reverse keeps glosses at the end", cp("дом (1)"), cp("дом (2)"), kReverse, -1},
        {"reverse with all levels", cp("дом"), cp("Дом"), kReverse, -1},
    });
    // compareReverse with no options agrees with kReverse above.
    EXPECT_EQ(compareReverse(cp("дом"), cp("сок"), kCyr, 0, kCyr), 1);
}

}  // namespace
}  // namespace nerq::text
