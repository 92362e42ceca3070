// The timer-driven animation on a real loop: it ends by itself and says so once.
#include "animation/sagi_lip.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"

namespace nerq::animation {
namespace {

using namespace std::chrono_literals;

class SagiLip : public ::testing::Test {
protected:
    SagiLip() {
        folder.write("t.svd", "[neutral]\r\n[a]\r\nST=100\r\n");
        // The parameter file names no drawing, so nothing is drawn; kurz speaks "da" and ends,
        // while immer goes back to its start at LOOP.
        folder.write("t.ani", "[_File_]\r\nSVD=t.svd\r\n[kurz]\r\n0\ta\t2\r\nP da\r\n1\ta\t1\r\n[immer]\r\n0\ta\t1\r\nLOOP\r\n");
    }
    void startScript(const std::string& section) {
        // With no canvas, the animation ticks without painting.
        control.start({folder.path("t.ani"), section, 0, 200, 100}, nullptr, [this] { ++stopped; },
                      [this](const std::string& text) { spoken += text; });
    }
    // Runs the loop until the condition holds or two seconds passed.
    template <class Condition>
    bool runUntil(Condition done) {
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (!done() && std::chrono::steady_clock::now() < end) loop.processEvents(20ms);
        return done();
    }
    stream::TestFolder folder;
    loop::SimpleLoop loop;
    AnimationControl control{loop};
    int stopped = 0;
    std::string spoken;
};

TEST_F(SagiLip, AScriptWithoutLoopEndsAndReportsItOnce) {
    startScript("kurz");
    EXPECT_TRUE(control.running());
    // kurz reads its lines at tick counts 0, 2 and 4, and finds the end of the script at 4.
    ASSERT_TRUE(runUntil([&] { return stopped > 0; }));
    EXPECT_EQ(spoken, "da");
    EXPECT_FALSE(control.running());
    control.stop();
    // The timer is already off, so neither the extra stop nor the waiting brings a second report.
    loop.processEvents(250ms);
    EXPECT_EQ(stopped, 1);
}

TEST_F(SagiLip, ALoopingAnimationRunsUntilStoppedOrReplaced) {
    startScript("immer");
    // 350 ms is past the script's last line, so only LOOP keeps it running.
    loop.processEvents(350ms);
    EXPECT_TRUE(control.running());
    EXPECT_EQ(stopped, 0);
    startScript("immer");  // a new start stops the running one first
    EXPECT_EQ(stopped, 1);
    control.stop();
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(control.running());
}

TEST_F(SagiLip, AStartThatFailsLeavesNoAnimationRunning) {
    startScript("immer");
    // A width of 0 fails in setTarget, after the running animation was already stopped and freed.
    EXPECT_THROW(control.start({folder.path("t.ani"), "immer", 0, 0, 100}, nullptr, {}, {}), NerqError);
    EXPECT_FALSE(control.running());
    EXPECT_EQ(stopped, 1);
    // A missing description file fails in the constructor.
    EXPECT_THROW(control.start({folder.path("fehlt.ani"), "immer", 0, 10, 10}, nullptr, {}, {}), NerqError);
}

}  // namespace
}  // namespace nerq::animation
