/*
 * Checks each mark operation of marks.h on short Cyrillic words written in UTF-8, converted to
 * CP1251 with cp and read back with u8. Every expected position is a 1-based byte offset into the
 * CP1251 string, so each written mark counts as five bytes. The tests go in the header's order:
 * the queries, stripping and ё folding, mark changes, stress insertion, and the round trip between
 * written marks and one-byte codes. Most groups also cover the input without marks, which gives 0
 * and leaves the string as it was.
 */
#include "common/text/marks.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

TEST(MarkConstants, WrittenFormsAndCodes) {
    EXPECT_EQ(kAcuteMark, "\\acu ");
    EXPECT_EQ(kGraveMark, "\\gra ");
    EXPECT_EQ(kDotMark, "\\dot ");
    EXPECT_EQ(kObliqueMark, "\\obl ");
    EXPECT_EQ(kAcuteCode, '\x19');
    EXPECT_EQ(kGraveCode, '\x1A');
    EXPECT_EQ(kDotCode, '\x1C');
    // Level 1, secondary stress, still maps to the acute mark and not to "\dot "; only level 3
    // gives the grave.
    EXPECT_EQ(markForLevel(3), kGraveMark);
    EXPECT_EQ(markForLevel(2), kAcuteMark);
    EXPECT_EQ(markForLevel(1), kAcuteMark);
}

TEST(FindMainStress, MarksComeFirst) {
    EXPECT_EQ(findMainStress(cp("фит\\acu а")), 4u);
    EXPECT_EQ(findMainStress(cp("мо\\gra ре")), 3u);
    // Although ё stands at 1, the acute mark at 4 wins, because a written mark is preferred to ё
    // wherever it stands.
    EXPECT_EQ(findMainStress(cp("ёлк\\acu а")), 4u);
    // Whichever of the two comes first.
    EXPECT_EQ(findMainStress(cp("з\\gra а\\acu мок")), 2u);
    EXPECT_EQ(findMainStress(cp("з\\acu а\\gra мок")), 2u);
}

TEST(FindMainStress, YoCarriesTheStressUnlessDotted) {
    EXPECT_EQ(findMainStress(cp("ёлка")), 1u);
    EXPECT_EQ(findMainStress(cp("\\dot ёлка")), 0u);
    // The dot mark fills bytes 1–5, so т, р and ё sit at 6, 7 and 8; this ё is not directly
    // preceded by the dot mark and counts.
    EXPECT_EQ(findMainStress(cp("\\dot трёхэтажный")), 8u);
    // The dotted ё at 6 is skipped; ёлочка fills 6–11 and the blank 12, so the undotted Ё is at
    // 13.
    EXPECT_EQ(findMainStress(cp("\\dot ёлочка Ёж")), 13u);
    EXPECT_EQ(findMainStress(cp("ЁЖ")), 1u);
}

TEST(FindMainStress, NoneGivesZero) {
    EXPECT_EQ(findMainStress(""), 0u);
    EXPECT_EQ(findMainStress(cp("дом")), 0u);
    // A dot mark is secondary stress and never counts as main stress.
    EXPECT_EQ(findMainStress(cp("до\\dot м")), 0u);
    EXPECT_EQ(findMainStress("\\"), 0u);
}

TEST(HasMarkAfterLastVowel, MarkWithoutVowelBehindIt) {
    EXPECT_TRUE(hasMarkAfterLastVowel(cp("стол\\acu ")));
    EXPECT_TRUE(hasMarkAfterLastVowel(cp("\\acu а\\dot ")));
    // The grave is followed only by л, so no vowel stands behind it.
    EXPECT_TRUE(hasMarkAfterLastVowel(cp("сто\\gra л")));
    EXPECT_TRUE(hasMarkAfterLastVowel("\\acu"));
    EXPECT_FALSE(hasMarkAfterLastVowel(cp("фит\\acu а")));
    // ё counts as a vowel behind the dot mark.
    EXPECT_FALSE(hasMarkAfterLastVowel(cp("\\dot ёж")));
    EXPECT_FALSE(hasMarkAfterLastVowel(cp("дом")));
    EXPECT_FALSE(hasMarkAfterLastVowel(""));
    // "\obl" is not one of the three marks this query looks for.
    EXPECT_FALSE(hasMarkAfterLastVowel(cp("стол\\obl ")));
}

TEST(StripMarks, MarkAndItsBlankGo) {
    std::string s = cp("фит\\acu а");
    // 4 is where а, the marked letter, stands in фита.
    EXPECT_EQ(stripMarks(s), 4u);
    EXPECT_EQ(u8(s), "фита");
}

TEST(StripMarks, MarkAtTheStartGoesWithItsBlank) {
    std::string s = cp("\\acu ёж");
    EXPECT_EQ(stripMarks(s), 1u);
    EXPECT_EQ(u8(s), "ёж");
}

TEST(StripMarks, BlanksBetweenWordsStay) {
    std::string s = cp("до\\acu м кот");
    stripMarks(s);
    EXPECT_EQ(u8(s), "дом кот");
    // The mark takes only the first of the two blanks; the second separates words and stays.
    s = cp("стол\\acu  кот");
    stripMarks(s);
    EXPECT_EQ(u8(s), "стол кот");
    // The blank ending the other control word precedes the mark and stays; only the blank after
    // "\acu" goes.
    s = cp("\\cchs204 \\acu а");
    stripMarks(s);
    EXPECT_EQ(u8(s), "\\cchs204 а");
}

TEST(StripMarks, ReturnsThePositionOfTheLastDeletion) {
    std::string s = cp("мо\\acu ло\\dot ко");
    // After the first deletion the dot mark stands at 5 in моло\dot ко; deleting it leaves к at 5
    // in молоко.
    EXPECT_EQ(stripMarks(s), 5u);
    EXPECT_EQ(u8(s), "молоко");
    s = cp("дом\\gra");
    // The bare four-byte word goes without a blank, and 4 equals size() + 1 of the three-byte
    // result.
    EXPECT_EQ(stripMarks(s), 4u);  // the mark stood at the end
    EXPECT_EQ(u8(s), "дом");
    s = cp("дом");
    EXPECT_EQ(stripMarks(s), 0u);
    EXPECT_EQ(u8(s), "дом");
}

TEST(StripMarks, ObliqueOnlyOnRequest) {
    std::string s = cp("\\obl ко\\acu т");
    // Without the flag "\obl " stays, so the acute at 8, after the five bytes of "\obl " and ко,
    // is the last deletion.
    EXPECT_EQ(stripMarks(s), 8u);
    EXPECT_EQ(u8(s), "\\obl кот");
    // Now the only deletion is "\obl " at 1.
    EXPECT_EQ(stripMarks(s, true), 1u);
    EXPECT_EQ(u8(s), "кот");
}

TEST(StripMarks, MarksThatFormAcrossADeletionGoToo) {
    // Deleting the mark at 4 joins \ac and u into a new "\acu " at 1, which is deleted in turn, so
    // x remains and 1 is returned.
    std::string s = "\\ac\\acu u x";
    EXPECT_EQ(stripMarks(s), 1u);
    EXPECT_EQ(s, "x");
    // The first "\acu" is followed by a backslash, not a blank, so only its four bytes go, and
    // "\gra " then goes with its blank.
    s = "\\acu\\gra ";
    stripMarks(s);
    EXPECT_EQ(s, "");
}

TEST(StripMarks, OddInputIsSafe) {
    // After stripping with "\obl" included, none of these odd strings may keep a stress control
    // word.
    for (std::string s : {"", "\\", "\\a", "\\acu", "\\acu ", " \\dot", "\\gra\\", "\\acute"}) {
        stripMarks(s, true);
        EXPECT_EQ(s.find("\\acu"), std::string::npos) << s;
        EXPECT_EQ(s.find("\\gra"), std::string::npos) << s;
        EXPECT_EQ(s.find("\\dot"), std::string::npos) << s;
    }
    std::string s = "\\acute";
    stripMarks(s);
    EXPECT_EQ(s, "te");  // the 4-byte control word goes wherever it stands
}

TEST(StripMarksAndYo, StressedYoAndAllOthers) {
    std::string s = cp("\\acu ёлка");
    EXPECT_EQ(stripMarksAndYo(s), 1u);
    EXPECT_EQ(u8(s), "елка");

    s = cp("ёлка");
    // Without a mark stripMarks returns 0, so the position of the first ё is returned.
    EXPECT_EQ(stripMarksAndYo(s), 1u);
    EXPECT_EQ(u8(s), "елка");

    // The stressed letter at 1 is е and stays; the unmarked Ё is folded anyway.
    s = cp("\\acu ежик и Ёлка");
    EXPECT_EQ(stripMarksAndYo(s), 1u);
    EXPECT_EQ(u8(s), "ежик и Елка");

    // "\obl " at 1 goes first, then the dot mark at 3 in front of ё; that ё at 3 becomes е.
    s = cp("\\obl на\\dot ёмщик");
    EXPECT_EQ(stripMarksAndYo(s), 3u);
    EXPECT_EQ(u8(s), "наемщик");

    s = cp("дом");
    EXPECT_EQ(stripMarksAndYo(s), 0u);
}

TEST(FoldYo, EveryYo) {
    std::string s = cp("дом ёлка Ёж");
    // ё is byte 5, after дом and its blank.
    EXPECT_EQ(foldYo(s), 5u);
    EXPECT_EQ(u8(s), "дом елка Еж");
    s = cp("дом");
    EXPECT_EQ(foldYo(s), 0u);
}

TEST(GraveToAcute, OnlyTheFirst) {
    std::string s = cp("мо\\gra ре и \\gra о");
    // Only the first grave changes; 3 is where that mark begins.
    EXPECT_EQ(graveToAcute(s), 3u);
    EXPECT_EQ(u8(s), "мо\\acu ре и \\gra о");
    s = cp("мо\\acu ре");
    EXPECT_EQ(graveToAcute(s), 0u);
    EXPECT_EQ(u8(s), "мо\\acu ре");
}

TEST(MainToSecondary, FirstMainMarkBecomesDot) {
    std::string s = cp("фит\\acu а");
    EXPECT_EQ(mainToSecondary(s), 4u);
    EXPECT_EQ(u8(s), "фит\\dot а");
    s = cp("\\gra о\\acu а");
    // The grave at 1 comes before the acute, so it becomes the dot and the acute stays.
    EXPECT_EQ(mainToSecondary(s), 1u);
    EXPECT_EQ(u8(s), "\\dot о\\acu а");
}

TEST(MainToSecondary, YoGetsADotUnlessItHasOne) {
    std::string s = cp("трёх");
    // With no main mark the dot goes before ё at 3; the second call finds that dot already there
    // and changes nothing.
    EXPECT_EQ(mainToSecondary(s), 3u);
    EXPECT_EQ(u8(s), "тр\\dot ёх");
    EXPECT_EQ(mainToSecondary(s), 0u);
    EXPECT_EQ(u8(s), "тр\\dot ёх");
    s = cp("дом");
    EXPECT_EQ(mainToSecondary(s), 0u);
    EXPECT_EQ(u8(s), "дом");
}

TEST(EnsureStress, AcuteBeforeTheFirstVowel) {
    std::string s = cp("дом");
    // 2 is the start of the inserted mark, in front of о.
    EXPECT_EQ(ensureStress(s), 2u);
    EXPECT_EQ(u8(s), "д\\acu ом");
    s = cp("молоко");
    ensureStress(s);
    EXPECT_EQ(u8(s), "м\\acu олоко");
}

TEST(EnsureStress, GraveForLevelThree) {
    std::string s = cp("дом");
    ensureStress(s, 3);
    EXPECT_EQ(u8(s), "д\\gra ом");
}

TEST(EnsureStress, NothingWhenStressedAlready) {
    for (const char* word : {"ёж", "Ёж", "д\\acu ом", "д\\gra ом", "д\\dot ом"}) {
        std::string s = cp(word);
        EXPECT_EQ(ensureStress(s), 0u) << word;
        EXPECT_EQ(u8(s), word);
    }
    // Without a vowel there is nowhere to put the mark.
    std::string s = cp("брр");
    EXPECT_EQ(ensureStress(s), 0u);
    EXPECT_EQ(u8(s), "брр");
}

TEST(EnsureStress, SoftSignOnRequest) {
    // With the flag, ь at 2 comes before the vowel ю at 3 and takes the mark.
    std::string s = cp("пьют");
    ensureStress(s, 2, true);
    EXPECT_EQ(u8(s), "п\\acu ьют");
    s = cp("пьют");
    ensureStress(s);
    EXPECT_EQ(u8(s), "пь\\acu ют");
}

TEST(EnsureStressOnLast, BeforeTheLastVowel) {
    std::string s = cp("молоко");
    // The last vowel, о, is byte 6, and the mark is inserted there.
    EXPECT_EQ(ensureStressOnLast(s), 6u);
    EXPECT_EQ(u8(s), "молок\\acu о");
    s = cp("стол");
    ensureStressOnLast(s, 3);
    EXPECT_EQ(u8(s), "ст\\gra ол");
    s = cp("ёлка");
    // ё already carries the stress, so nothing is inserted.
    EXPECT_EQ(ensureStressOnLast(s), 0u);
}

TEST(InsertStressAt, PlainVowel) {
    std::string s = cp("берег");
    EXPECT_TRUE(insertStressAt(s, 2));
    EXPECT_EQ(u8(s), "б\\acu ерег");
    s = cp("берег");
    EXPECT_TRUE(insertStressAt(s, 4, false, false, 3));
    EXPECT_EQ(u8(s), "бер\\gra ег");
}

TEST(InsertStressAt, YoOption) {
    std::string s = cp("лицем");
    // е after ц becomes о and keeps its mark; it does not become ё.
    EXPECT_TRUE(insertStressAt(s, 4, true));
    EXPECT_EQ(u8(s), "лиц\\acu ом");
    s = cp("берег");
    // е becomes ё, and ё gets no mark.
    EXPECT_TRUE(insertStressAt(s, 2, true));
    EXPECT_EQ(u8(s), "бёрег");
    // Case is kept: capital Е after Ц becomes capital О.
    s = cp("ЛИЦЕМ");
    insertStressAt(s, 4, true);
    EXPECT_EQ(u8(s), "ЛИЦ\\acu ОМ");
    s = cp("Ель");
    insertStressAt(s, 1, true);
    EXPECT_EQ(u8(s), "Ёль");
}

TEST(InsertStressAt, HushingOption) {
    std::string s = cp("жесть");
    // With the hushing option е after ж becomes о with a mark; without it, е becomes ё with no
    // mark.
    insertStressAt(s, 2, true, true);
    EXPECT_EQ(u8(s), "ж\\acu ость");
    s = cp("жесть");
    insertStressAt(s, 2, true, false);
    EXPECT_EQ(u8(s), "жёсть");
    s = cp("ЧЕм");
    // Capital Ч counts as hushing, and capital Е becomes capital О.
    insertStressAt(s, 2, true, true);
    EXPECT_EQ(u8(s), "Ч\\acu Ом");
}

TEST(InsertStressAt, SoftSignBecomesI) {
    std::string s = cp("весь");
    // ь becomes и even without yoOption.
    EXPECT_TRUE(insertStressAt(s, 4));
    EXPECT_EQ(u8(s), "вес\\acu и");
    s = cp("ВЕСЬ");
    insertStressAt(s, 4);
    EXPECT_EQ(u8(s), "ВЕС\\acu И");
}

TEST(InsertStressAt, NothingForYoOrAnExistingMarkOrABadPosition) {
    std::string s = cp("ёж");
    EXPECT_FALSE(insertStressAt(s, 1));
    EXPECT_EQ(u8(s), "ёж");
    s = cp("д\\acu ом");
    // Byte 7 is о, preceded by the written mark in bytes 2–6.
    EXPECT_FALSE(insertStressAt(s, 7, true));
    EXPECT_EQ(u8(s), "д\\acu ом");
    s = cp("д\\dot ем");
    // With a dot already in front, е is not turned into ё either.
    EXPECT_FALSE(insertStressAt(s, 7, true));
    EXPECT_EQ(u8(s), "д\\dot ем");
    s = cp("дом");
    // Position 0 and one past the end both lie outside 1..size.
    EXPECT_FALSE(insertStressAt(s, 0));
    EXPECT_FALSE(insertStressAt(s, 4));
    EXPECT_EQ(u8(s), "дом");
    s = "";
    EXPECT_FALSE(insertStressAt(s, 1));
}

TEST(MarksToCodes, EveryWrittenMark) {
    // "\obl " and a final "\acu" without its blank are not written marks, so they stay as text.
    std::string s = cp("фит\\acu а \\gra о\\dot е\\obl у\\acu");
    marksToCodes(s);
    EXPECT_EQ(s, cp("фит\x19" "а \x1A" "о\x1C" "е\\obl у\\acu"));
}

TEST(CodesToMarks, EveryCodeAndTheBoundaryGoes) {
    // Each code becomes its five-byte mark, and every 0x16 boundary is deleted.
    std::string s = cp("\x19" "а\x16" "б\x1A" "в\x1C" "г\x16");
    codesToMarks(s);
    EXPECT_EQ(u8(s), "\\acu аб\\gra в\\dot г");
}

TEST(MarksAndCodes, RoundTrip) {
    // In \\acu x only the mark after the first backslash is coded and then restored; in \acu\acu
    // the first word lacks its blank, so it stays text.
    for (const char* text : {"фит\\acu а", "\\\\acu x", "\\acu\\acu  ", "\\gra \\dot \\acu ", "", "\\"}) {
        std::string s = cp(text);
        marksToCodes(s);
        codesToMarks(s);
        EXPECT_EQ(u8(s), text);
    }
}

}  // namespace
}  // namespace nerq::text
