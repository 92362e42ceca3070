/*
 * Tests prepareAnswer directly on raw strings. It checks how "Btn" and "Inp" prefixes are removed
 * and which field name is kept, and which types get stress marks coded. It also checks how
 * long-sentence answers lose their underscores and regain them through stored(), and that control
 * answers pass unchanged. The type numbers with the 128 bit, 136 and 150, are 8 and 22 with that
 * bit added.
 */
#include "player/evaluation/evaluate.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::player {
namespace {

using text::testing::cp;
using text::testing::readable;

constexpr int s = 8, sRu = 136, S = 17, SL = 22, SLRu = 150, k = 16, m = 64, t = 128;

TEST(PrepareAnswer, PrefixesOfButtonsAndInputFields) {
    EXPECT_EQ(prepareAnswer(m, "Btn_-+-").text, "-+-");
    EXPECT_EQ(prepareAnswer(m, "BtnSend_-+-").text, "-+-");
    EXPECT_EQ(prepareAnswer(m, "Btn-+-").text, "Btn-+-");  // no "_": nothing to take off
    // The name is cut to ten characters after "Inpx", and only the first "_" ends the prefix, so
    // the answer keeps its second one.
    const PreparedAnswer a = prepareAnswer(s, "InpxF1234567890123_Haus_Baum");
    EXPECT_EQ(a.text, "Haus_Baum");
    EXPECT_EQ(a.activeField, "F123456789");
    EXPECT_EQ(prepareAnswer(s, "InpxFeld_Haus").activeField, "Feld");
    EXPECT_EQ(prepareAnswer(s, "Inp_Haus").activeField, "");
    EXPECT_EQ(prepareAnswer(s, "Inp_Haus").text, "Haus");
    EXPECT_EQ(prepareAnswer(s, "InpFeld").text, "");
    EXPECT_EQ(prepareAnswer(s, "Haus").text, "Haus");
}

TEST(PrepareAnswer, StressNotationOnlyForTypedAnswers) {
    // The "/" becomes the single byte 0x80 for s just as for sRu, so stress coding does not depend
    // on the 128 bit.
    EXPECT_EQ(readable(prepareAnswer(sRu, cp("м/ама")).text), readable(cp("м") + "\x80" + cp("ма")));
    EXPECT_EQ(readable(prepareAnswer(s, cp("м/ама")).text), readable(cp("м") + "\x80" + cp("ма")));
    EXPECT_EQ(readable(prepareAnswer(S, cp("ёж")).text), "<A5><E6>");
    EXPECT_EQ(readable(prepareAnswer(k, cp("м/ама")).text), readable(cp("м/ама")));
    EXPECT_EQ(readable(prepareAnswer(t, cp("ёж")).text), readable(cp("ёж")));
}

TEST(PrepareAnswer, LongSentenceLosesItsLineBreaksUntilStored) {
    const PreparedAnswer a = prepareAnswer(SLRu, cp("Я зн/аю._Он т/оже._"));
    // Both underscores leave the text, and stored() returns them to their places, the last one at
    // the very end.
    EXPECT_EQ(readable(a.text), "<DF> <E7><ED><80><FE>.<CE><ED> <F2><94><E6><E5>.");
    EXPECT_EQ(readable(a.stored()), "<DF> <E7><ED><80><FE>._<CE><ED> <F2><94><E6><E5>._");
    // Leading, doubled and trailing underscores are all restored by stored().
    const PreparedAnswer b = prepareAnswer(SL, "__a__");
    EXPECT_EQ(b.text, "a");
    EXPECT_EQ(b.stored(), "__a__");
    EXPECT_EQ(prepareAnswer(s, "a_b").stored(), "a_b");  // fields stay apart for short answers
}

TEST(PrepareAnswer, ControlAnswersPassUnchanged) {
    EXPECT_EQ(prepareAnswer(SL, "$Qu_012$").text, "$Qu_012$");
    EXPECT_EQ(prepareAnswer(SL, "$Qu_012$").stored(), "$Qu_012$");
    EXPECT_EQ(prepareAnswer(s, "Btn_$Skip$").text, "$Skip$");
    // "$None_x$" is not a control answer, so its "_" is removed as in any long-sentence answer.
    EXPECT_EQ(prepareAnswer(SL, "$None_x$").text, "$Nonex$");  // no control answer
}

}  // namespace
}  // namespace nerq::player
