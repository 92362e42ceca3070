/*
 * Checks parseScript on a well-formed script and on each fault it reports. errorOf turns a parse
 * into the text of the thrown NerqError, or into an empty string when nothing is thrown.
 */
#include "animation/anim_script.h"

#include <gtest/gtest.h>

#include "common/text/nerq_error.h"

namespace nerq::animation {
namespace {

std::string errorOf(const std::vector<std::string>& lines) {
    try {
        parseScript(lines, "S");
    } catch (const NerqError& e) {
        return e.what();
    }
    return "";
}

TEST(AnimScript, ReadsKeyPositionsSpeechAndLoop) {
    // The leading spaces before a key position and the spaces after P are both dropped, and a
    // lowercase "loop" still reads as Loop.
    const auto script = parseScript({"  5\ta\t10\t\xE0 lang", "P  \xE4\xEE\xEC", "0\tb\t3", "loop"}, "S");
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[0].kind, ScriptLine::Kind::KeyPosition);
    EXPECT_EQ(script[0].transitionTicks, 5);
    EXPECT_EQ(script[0].section, "a");
    EXPECT_EQ(script[0].holdTicks, 10);
    EXPECT_EQ(script[0].label, "\xE0 lang");
    EXPECT_EQ(script[1].kind, ScriptLine::Kind::Speak);
    EXPECT_EQ(script[1].text, "\xE4\xEE\xEC");
    EXPECT_EQ(script[2].holdTicks, 3);
    // The third line has no third tab, so its label is empty.
    EXPECT_EQ(script[2].label, "");
    EXPECT_EQ(script[3].kind, ScriptLine::Kind::Loop);
}

TEST(AnimScript, FaultsAreNamedWithSectionAndLine) {
    struct Case {
        std::vector<std::string> lines;
        std::string message;
    } cases[] = {
        {{"0\ta\t1", "5 a 10"}, "Animationsskript [S], Zeile 2: Tabulator fehlt in \"5 a 10\""},
        {{"-1\ta\t1"}, "Animationsskript [S], Zeile 1: Zeit \"-1\" ist keine Zahl von 0 bis 36000"},
        {{"1\ta\t-3"}, "Animationsskript [S], Zeile 1: Zeit \"-3\" ist keine Zahl von 0 bis 36000"},
        {{"1\ta\tx"}, "Animationsskript [S], Zeile 1: Zeit \"x\" ist keine Zahl von 0 bis 36000"},
        {{"99999999999\ta\t1"}, "Animationsskript [S], Zeile 1: Zeit \"99999999999\" ist keine Zahl von 0 bis 36000"},
        {{"P da", "LOOP"}, "Animationsskript [S], Zeile 1: ein Skript mit LOOP muss mit einer Position beginnen"},
        {{"0\ta\t1", "P da", "P net"}, "Animationsskript [S], Zeile 3: nach einer P-Zeile muss eine Position folgen"},
        {{"LOOP"}, "Animationsskript [S], Zeile 1: ein Skript mit LOOP muss mit einer Position beginnen"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.lines), c.message);
    // An empty script and a script ending in a P line both parse without error.
    EXPECT_EQ(errorOf({}), "");
    EXPECT_EQ(errorOf({"0\ta\t1", "P da"}), "");
}

}  // namespace
}  // namespace nerq::animation
