/*
 * Runs a table of batch texts through parseKurvisMacro and compares each result with the expected
 * macro, covering quoting, case, extra blanks, a second line, unknown commands and the overlay
 * switch.
 */
#include "wavecompare/kurvis_macro.h"

#include <gtest/gtest.h>

namespace nerq::wavecompare {
namespace {

using Kind = KurvisMacro::Kind;

TEST(KurvisMacro, Commands) {
    struct Case {
        const char* batch;
        KurvisMacro expected;
    };
    // Each expected macro is written in member order: kind, reference, own and, only in the
    // overlay rows, the overlay flag, which is otherwise false.
    const Case cases[] = {
        {"[SHOW1 \"/tmp/mit blank/ref.wav\" /tmp/own.wav]", {Kind::Show, "/tmp/mit blank/ref.wav", "/tmp/own.wav"}},
        {"[show2 a.wav b.wav]\r\n[C]", {Kind::Show, "a.wav", "b.wav"}},  // only the first line counts
        {"[SHOW1 C:\\Temp\\ref.wav]", {Kind::Show, "C:/Temp/ref.wav", std::nullopt}},
        {"[SHOW1]", {Kind::Show, std::nullopt, std::nullopt}},
        {"[SHOW1   a.wav    b.wav  ]", {Kind::Show, "a.wav", "b.wav"}},
        {"[SHOW1 \"a b.wav", {Kind::Show, "a b.wav", std::nullopt}},  // an open quote runs to the end
        {"[C]", {Kind::Close, std::nullopt, std::nullopt}},
        {"c", {Kind::Close, std::nullopt, std::nullopt}},
        {"[CLOSE]", {Kind::Show, std::nullopt, std::nullopt}},  // another word only shows the window
        {"[SHOW3 a.wav]", {Kind::Show, std::nullopt, std::nullopt}},
        {"", {Kind::Show, std::nullopt, std::nullopt}},
        {"[OVERLAY]", {Kind::Overlay, std::nullopt, std::nullopt, true}},
        {"[overlay 1]", {Kind::Overlay, std::nullopt, std::nullopt, true}},
        {"[OVERLAY 0]", {Kind::Overlay, std::nullopt, std::nullopt, false}},
        {"]", {Kind::Show, std::nullopt, std::nullopt}},
    };
    // The batch text goes into the failure message, so a failing row can be found.
    for (const Case& c : cases) EXPECT_EQ(parseKurvisMacro(c.batch), c.expected) << c.batch;
}

}  // namespace
}  // namespace nerq::wavecompare
