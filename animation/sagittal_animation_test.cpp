/*
 * Runs SagittalAnimation on a small drawing and parameter file written to a test folder, with a
 * canvas that only counts frames. The tests check the tick timelines of transitions, holds, speech
 * and LOOP, the jaw and the voicing symbol, the refusal of bad input and the sample scripts.
 */
#include "animation/sagittal_animation.h"

#include <gtest/gtest.h>

#include "animation/draw_lookup.h"
#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {
namespace {

// A canvas that counts the frames and paints nothing.
class CountingCanvas : public FrameCanvas, public Painter {
public:
    void setSize(int w, int h) override { width = w, height = h; }
    Painter& beginFrame(TColor) override { return *this; }
    // One frame per painted tick; the loop test expects 200 frames for 200 ticks.
    void endFrame() override { ++frames; }
    void drawLine(TPoint, TPoint, TColor, int) override {}
    void drawBezier(const std::array<TPoint, 4>&, TColor, int) override {}
    void drawPolygon(std::span<const TPoint>, TColor, int, TColor) override {}
    void floodFill(TPoint, TColor, std::optional<TColor>) override {}
    int width = 0, height = 0, frames = 0;
};

// Sag\beweglich\Unterteil is the group the jaw test looks up; its offset 10,0 shows up in the
// rotation centre.
const char* kDrawing =
    "G \"Sag\" {\r\n"
    "\tG \"beweglich\" {\r\n"
    "\t\tG \"Unterteil\" 10,0, {\r\n"
    "\t\t\tG \"Zunge\" {\r\n"
    "\t\t\t\tL \"oben, vorn;  Z1-Z2\" $0,1, 100,100, 150,90, 0\r\n"
    "\t\t\t}\r\n"
    "\t\t}\r\n"
    "\t}\r\n"
    "\tG \"StimmtonSymbol\" {\r\n"
    "\t\tB \"links\" $0,1, 0,0, 1,0, 2,0, 3,0, 0\r\n"
    "\t}\r\n"
    "}\r\n";

class Animation : public ::testing::Test {
protected:
    std::string write(const std::string& scripts) {
        folder.write("t.sas", kDrawing);
        folder.write("t.svd",
                     "[neutral]\r\nSAS=t.sas\r\n[a]\r\na=-0.1\r\nZ1x=10\r\nZ1y=-20\r\nST=100\r\n[b]\r\nZ1x=-10\r\n[c]\r\nST=50\r\n");
        return folder.write("t.ani", "[_File_]\r\nSVD=t.svd\r\n" + scripts);
    }
    std::unique_ptr<SagittalAnimation> start(const std::string& section) {
        auto animation = std::make_unique<SagittalAnimation>(folder.path("t.ani"), 0);
        animation->setTarget(&canvas, 300, 300);
        animation->setSpeak([this](const std::string& text) { spoken += text + ";"; });
        animation->loadScript(section);
        animation->start();
        return animation;
    }
    stream::TestFolder folder;
    CountingCanvas canvas;
    std::string spoken;
};

TEST_F(Animation, TicksInterpolateBetweenKeyPositionsAndSkippedTicksAreNotReplayed) {
    // Lines read transition, section, hold: c at once held 2, a over 4 ticks held 10, b at once
    // held 1.
    write("[s]\r\n0\tc\t2\r\n4\ta\t10\r\n0\tb\t1\r\n");
    auto animation = start("s");
    // tick -> ST, tongue front x, whether the script still runs
    struct Step {
        std::uint32_t tick;
        int ST;
        int Z1x;
        bool running;
    } steps[] = {
        {0, 50, 0, true},     // first position at once
        {1, 50, 0, true},     // hold
        {2, 50, 0, true},     // line 2 read: d = 0 gives the start
        {3, 62, 2, true},     // (50 x 3 + 100 x 1) / 4
        {5, 87, 7, true},     // tick 4 skipped
        {6, 100, 10, true},   // transition over; next line at 2 + 4 + 10 = 16
        {15, 100, 10, true},
        {16, 0, -10, true},   // 0 ticks: at once
        {17, 0, -10, false},  // hold of 1 over, end of the script
    };
    for (const Step& s : steps) {
        EXPECT_EQ(animation->tick(s.tick), s.running) << s.tick;
        // After the end, the position isn't checked any more.
        if (!s.running) break;
        EXPECT_EQ(animation->current().ST, s.ST) << s.tick;
        EXPECT_EQ(animation->current().tongue[0].x, s.Z1x) << s.tick;
    }
}

TEST_F(Animation, TheNextLineComesAfterTransitionAndHold) {
    // b comes at once with no hold, then a over 5 ticks, counted from tick 0 where b's due time
    // put timeBase_: tick 1 gives -10 + 20 × 1 / 5 = -6.
    write("[s]\r\n0\tb\t0\r\n5\ta\t10\r\n0\tc\t0\r\n");
    auto animation = start("s");
    for (std::uint32_t t = 0; t < 15; ++t) {
        animation->tick(t);
        EXPECT_EQ(animation->current().tongue[0].x, t < 5 ? -10 + 4 * static_cast<int>(t) : 10) << t;
    }
    // c has no Z1x, so reading it at 0 + 5 + 10 = 15 brings the tongue to 0.
    animation->tick(15);
    EXPECT_EQ(animation->current().tongue[0].x, 0);
}

TEST_F(Animation, SpeechLinesSpeakAndTheNextPositionStartsInTheSameTick) {
    write("[s]\r\n0\tc\t1\r\nP \xE4\xE0\r\n0\ta\t1\r\n");
    auto animation = start("s");
    // c is held 1, so the speech line is read at tick 1 together with a, and a's hold of 1 ends
    // the script at tick 2.
    animation->tick(0);
    EXPECT_EQ(spoken, "");
    animation->tick(1);
    EXPECT_EQ(spoken, "\xE4\xE0;");
    EXPECT_EQ(animation->current().ST, 100);
    EXPECT_FALSE(animation->tick(2));
}

TEST_F(Animation, ALoopRunsUntilStopped) {
    write("[s]\r\n0\ta\t1\r\nP x\r\n0\tb\t1\r\nLOOP\r\n");
    auto animation = start("s");
    for (std::uint32_t t = 0; t < 200; ++t) ASSERT_TRUE(animation->tick(t)) << t;
    // Ticks 0 and 1 read a, the speech line and b; tick 2 meets LOOP and restarts with a, so every
    // two ticks say "x;" once.
    EXPECT_EQ(spoken.size(), 100 * 2u);  // "x;" every other tick
    EXPECT_EQ(canvas.frames, 200);
}

TEST_F(Animation, TheJawTurnsAboutItsCentreAndTheVoicingSymbolMoves) {
    write("[s]\r\n0\ta\t1\r\n");
    auto animation = start("s");
    animation->tick(0);
    auto* jaw = findGroup(animation->root(), "Sag\\beweglich\\Unterteil");
    ASSERT_NE(jaw, nullptr);
    // The centre is kJawCentre moved by the group's offset 10,0, and the angle is a=-0.1 from
    // section a.
    EXPECT_EQ(jaw->rotationCentre, (TPoint{10 + kJawCentre.x, kJawCentre.y}));
    EXPECT_DOUBLE_EQ(static_cast<double>(jaw->angle), -0.1);
    EXPECT_EQ(findObject(animation->root(), "Sag\\StimmtonSymbol\\links")->transformedPoints(),
              (TPointArray{{0, 0}, {1, -10}, {2, -10}, {3, 0}}));
    EXPECT_EQ(canvas.width, 300);
}

TEST_F(Animation, BadDescriptionsAndRectanglesAreRefused) {
    folder.write("none.ani", "[_File_]\r\nX=1\r\n");
    try {
        SagittalAnimation animation(folder.path("none.ani"), 0);
        FAIL();
    } catch (const NerqError& e) {
        EXPECT_EQ(std::string(e.what()), "[_File_] SVD= fehlt in " + folder.path("none.ani"));
    }
    write("[s]\r\n0\ta\t1\r\n");
    SagittalAnimation animation(folder.path("t.ani"), 0);
    // Zero, negative and oversize sides are each refused.
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {100000, 100}, {100, 100000}, {-5, 5}})
        EXPECT_THROW(animation.setTarget(&canvas, w, h), NerqError) << w << "x" << h;
    // None of the refused sizes reached the canvas.
    EXPECT_EQ(canvas.width, 0);
    // A script section that is not there is an empty script: it ends at once.
    animation.loadScript("fehlt");
    animation.start();
    EXPECT_FALSE(animation.tick(0));
}

TEST_F(Animation, TheSampleScriptsRunToTheirEnd) {
    const std::string description = std::string(NERQ_SAMPLES) + "/SAG/Sagittal.ani";
    for (const char* script : {"da", "dom", "net", "kot", "my"}) {
        SagittalAnimation animation(description, 0);
        animation.setTarget(&canvas, 400, 400);
        std::string said;
        animation.setSpeak([&](const std::string& text) { said += text; });
        animation.loadScript(script);
        animation.start();
        std::uint32_t t = 0;
        while (animation.tick(t) && t < 1000) ++t;
        // Each sample script has to end by itself and speak at least once.
        EXPECT_LT(t, 100u) << script;
        EXPECT_FALSE(said.empty()) << script;
    }
}

}  // namespace
}  // namespace nerq::animation
