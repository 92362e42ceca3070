// The spelling rules: parsing, anchors, contexts, captures, weights and their application.
#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/pattern_list.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;
using text::testing::u8;

// Converts the UTF-8 source line to the code page the rules use. A line that fails to parse is
// reported, and a default rule comes back so the test can go on.
TChangePattern rule(std::string_view utf8) {
    auto parsed = TChangePattern::parse(cp(utf8));
    EXPECT_TRUE(parsed) << utf8;
    return parsed ? *parsed : TChangePattern{};
}

// The expected weights fit two per match letter plus one per start or end anchor: 3 letters give
// 6, 3 letters plus 2 anchors give 8, and the prefix anchor adds nothing to 2 letters.
TEST(ChangePattern, AnchorsContextsAndWeight) {
    const TChangePattern plain = rule("ого\tово");
    EXPECT_EQ(u8(plain.matchText()), "ого");
    EXPECT_FALSE(plain.startAnchor() || plain.endAnchor() || plain.prefixAnchor());
    EXPECT_EQ(plain.weight(), 6u);

    const TChangePattern both = rule(".его.\tево");
    EXPECT_EQ(u8(both.matchText()), "его");
    EXPECT_TRUE(both.startAnchor() && both.endAnchor());
    EXPECT_EQ(both.weight(), 8u);

    const TChangePattern prefixed = rule(":сч\tщ");
    EXPECT_TRUE(prefixed.prefixAnchor());
    EXPECT_FALSE(prefixed.startAnchor());
    EXPECT_EQ(prefixed.weight(), 4u);

    // Either order of the two contexts; each with its own anchors.
    for (const char* line : {"с<.из.>ш.\tX", "с>ш.<.из.\tX"}) {
        const TChangePattern r = rule(line);
        EXPECT_EQ(u8(r.matchText()), "с") << line;
        EXPECT_EQ(u8(r.leftContext().text), "из") << line;
        EXPECT_TRUE(r.leftContext().atStart && r.leftContext().atEnd) << line;
        EXPECT_EQ(u8(r.rightContext().text), "ш") << line;
        EXPECT_TRUE(!r.rightContext().atStart && r.rightContext().atEnd) << line;
    }
    // Rejected: an empty line, a line of anchors alone, and a context with no match text before
    // it.
    EXPECT_FALSE(TChangePattern::parse(""));
    EXPECT_FALSE(TChangePattern::parse(".."));
    EXPECT_FALSE(TChangePattern::parse("<x\ty"));
}

// '!' needs a stress code and captures it; '"' takes one if present, else captures a space (length
// 4 against 3); '°' accepts \x1C but not \x19.
TEST(ChangePattern, CaptureSignsMatchStressCodes) {
    const std::string stressed = cp("д\x19ом");
    const std::string unstressed = cp("дом");
    const std::string secondary = cp("д\x1C" "ом");
    // An empty mask, so every byte of the word is free.
    const std::string noMask;
    const auto any = rule("д!ом");
    EXPECT_TRUE(any.matchAt(stressed, 0, noMask));
    EXPECT_EQ(any.matchAt(stressed, 0, noMask)->captures, "\x19");
    EXPECT_FALSE(any.matchAt(unstressed, 0, noMask));
    const auto optional = rule("д\"ом");
    EXPECT_EQ(optional.matchAt(stressed, 0, noMask)->length, 4u);
    EXPECT_EQ(optional.matchAt(unstressed, 0, noMask)->length, 3u);
    EXPECT_EQ(optional.matchAt(unstressed, 0, noMask)->captures, " ");
    const auto dot = rule("д°ом");
    EXPECT_TRUE(dot.matchAt(secondary, 0, noMask));
    EXPECT_FALSE(dot.matchAt(stressed, 0, noMask));
}

// atStart and atEnd pin the context to the ends of the neighbour, and both together need the whole
// word. A stress sign works inside a context too.
TEST(ChangePattern, ContextsInTheNeighbouringWords) {
    const PatternContext anywhere{cp("о"), false, false};
    const PatternContext atStart{cp("по"), true, false};
    const PatternContext atEnd{cp("од"), false, true};
    const PatternContext whole{cp("под"), true, true};
    const PatternContext stressed{cp("п\"о"), true, false};
    const std::string pod = cp("под");
    EXPECT_TRUE(anywhere.fits(pod));
    EXPECT_TRUE(atStart.fits(pod));
    EXPECT_TRUE(atEnd.fits(pod));
    EXPECT_TRUE(whole.fits(pod));
    EXPECT_FALSE(whole.fits(cp("подо")));
    EXPECT_FALSE(atStart.fits(cp("опо")));
    EXPECT_FALSE(atEnd.fits(cp("одно")));
    EXPECT_TRUE(stressed.fits(cp("п\x19од")));
    EXPECT_FALSE(atStart.fits(""));  // no neighbouring word
    EXPECT_TRUE(PatternContext{}.fits(""));
}

struct ApplyCase {
    std::vector<const char*> rules;  // UTF-8 lines
    const char* word;
    const char* previous;
    const char* next;
    const char* expected;  // pass 1
};

// "могого": the heavier "ого." takes bytes 3–5, so "ог" can match only at 1, giving "мXово". In
// "аба" both weights are equal, "аб" comes first by text and takes bytes 0–1, so "ба" finds byte 1
// taken: "2а".
TEST(PatternList, RulesRewriteAWord) {
    const ApplyCase cases[] = {
        {{"его.\tево"}, "его", "", "", "ево"},
        {{"его.\tево"}, "егоза", "", "", "егоза"},  // end anchor
        {{".по\tПО"}, "подпол", "", "", "ПОдпол"},  // start anchor: once
        {{"по\tПО"}, "подпол", "", "", "ПОдПОл"},
        // The heavier rule wins the bytes; the lighter one cannot rewrite them.
        {{"ог\tX", "ого.\tово"}, "могого", "", "", "мXово"},
        {{"го\tX", "ого.\tово"}, "много", "", "", "мново"},
        // Equal weight: ordered by the match texts.
        {{"ба\t1", "аб\t2"}, "аба", "", "", "2а"},
        {{"ог\"о.\tов\"о"}, "нов\x19ог\x19о", "", "", "нов\x19ов\x19о"},
        {{"ог\"о.\tов\"о"}, "ого", "", "", "ово"},
        {{"д!\tт!"},
         "д\x1C"
         "а",
         "",
         "",
         "т\x1C"
         "а"},
        {{"мн\"ог\"о.\t°", "ог\"о.\tов\"о"}, "мн\x19ого", "", "", "мн\x19ого"},  // "°": no change
        {{"с<.из.\tЗ"}, "сад", "из", "", "Зад"},
        {{"с<.из.\tЗ"}, "сад", "низ", "", "сад"},
        {{"с>.ш\tШ"}, "нас", "", "шум", "наШ"},
        {{"с>.ш\tШ"}, "нас", "", "", "нас"},
        {{"с<в.>.ш\tШ"}, "с", "в", "шум", "Ш"},  // both contexts must fit
        {{"с<в.>.ш\tШ"}, "с", "в", "дом", "с"},
        {{":сч\tщ"}, "счастье", "", "", "щастье"},
        {{":сч\tщ"}, "несчастье", "", "", "нещастье"},
        {{":сч\tщ"}, "недосчитать", "", "", "недощитать"},
        {{":сч\tщ"}, "бессчётный", "", "", "бесщётный"},
        {{":сч\tщ"}, "расчёт", "", "", "расчёт"},
        {{"тся.\tться"}, "учится", "", "", "учиться"},
        {{"ь.\t"}, "мать", "", "", "мат"},     // an empty replacement deletes
        {{"ab\tx\"y"}, "abc", "", "", "xyc"},  // a sign with no capture goes
    };
    // Each case loads its own list; neighbours go through cp like the word.
    for (const ApplyCase& c : cases) {
        std::vector<std::string> lines;
        for (const char* line : c.rules) lines.push_back(cp(line));
        TPatternList list;
        list.load(lines);
        TWordList notes;
        std::string word = cp(c.word);
        list.apply(word, cp(c.previous), cp(c.next), notes);
        // Only the first rule is shown; it is enough to find the case in the table.
        EXPECT_EQ(u8(word), c.expected) << c.rules.front() << " on " << c.word;
    }
}

// Line fields: pattern, replacement, alternative, note, alternative note. A line starting with ';'
// is a comment. On pass 1 "того" matches an empty replacement and stays unchanged; on pass 2 it
// takes the alternative "ово".
TEST(PatternList, AlternativeReplacementAndNotes) {
    TPatternList list;
    list.load({cp("дожд\tдошт\tдощ\tNote1\tNote2"), cp("ого.\t\tово\tNote3"), cp("ой.\t°\t\tNote1"),
               cp("; comment\tline")});
    TWordList pass1;
    std::string rain = cp("дождь");
    EXPECT_TRUE(list.apply(rain, "", "", pass1));
    EXPECT_EQ(u8(rain), "дошть");
    EXPECT_TRUE(pass1.secondReading);
    std::string ogo = cp("того");
    list.apply(ogo, "", "", pass1);
    EXPECT_EQ(u8(ogo), "того");  // an empty replacement keeps the match
    std::string oj = cp("мой");
    list.apply(oj, "", "", pass1);
    EXPECT_EQ(oj, cp("мой"));
    // Note1 comes from both "дожд" and "ой." but is written once.
    EXPECT_EQ(pass1.notes, "Note1\r\nNote3");  // each note once
    EXPECT_EQ(pass1.secondNotes, "Note2");

    TWordList pass2;
    pass2.pass = 2;
    rain = cp("дождь");
    ogo = cp("того");
    list.apply(rain, "", "", pass2);
    list.apply(ogo, "", "", pass2);
    EXPECT_EQ(u8(rain), "дощь");
    EXPECT_EQ(u8(ogo), "тово");
    EXPECT_TRUE(pass2.notes.empty());
    EXPECT_FALSE(pass2.secondReading);
    std::string none = cp("дом");
    // False: no rule matches "дом".
    EXPECT_FALSE(list.apply(none, "", "", pass2));
}

// A companion line with the same match text overrides the main ones: "а" becomes "е", not "б" or
// "д". The bare "в" and the commented line leave "в\tг" in force, leaving two rules.
TEST(PatternList, CompanionLinesReplaceMainLines) {
    TPatternList list;
    list.load({cp("а\tб"), cp("в\tг"), cp("а\tд")},
              std::vector<std::string>{cp("а\tе"), cp("в"), cp("; а\tж")});
    TWordList notes;
    std::string word = cp("ав");
    list.apply(word, "", "", notes);
    EXPECT_EQ(u8(word), "ег");
    EXPECT_EQ(list.rules().size(), 2u);
}

// Skips count CP1251 bytes, one per letter: "не" 2, "без"/"бес" 3, "недо"/"обез"/"обес" 4; no
// prefix or an empty word gives 0.
TEST(PatternList, PrefixSkip) {
    EXPECT_EQ(prefixSkip(cp("безумный")), 3u);
    EXPECT_EQ(prefixSkip(cp("бессилие")), 3u);
    EXPECT_EQ(prefixSkip(cp("недосол")), 4u);
    EXPECT_EQ(prefixSkip(cp("нелепый")), 2u);
    EXPECT_EQ(prefixSkip(cp("обезводить")), 4u);
    EXPECT_EQ(prefixSkip(cp("обессилеть")), 4u);
    EXPECT_EQ(prefixSkip(cp("дом")), 0u);
    EXPECT_EQ(prefixSkip(""), 0u);
}

}  // namespace
}  // namespace nerq::transcription
