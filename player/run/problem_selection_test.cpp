/*
 * Tests how the next problem is chosen: weighted draws, draws in order, and the queue of problems
 * brought back once old enough. Each test sets counts in a MapRepetitions and scripts the numbers
 * ScriptedRandom hands out. It then checks the problem returned and the counts, queue length and
 * ages left behind.
 */
#include "player/run/problem_selection.h"

#include <gtest/gtest.h>

#include "player/run/test_sources.h"

namespace nerq::player {
namespace {

using testing::MapRepetitions;
using testing::ScriptedRandom;

MapRepetitions repetitions(std::initializer_list<std::pair<const int, int>> counts) {
    MapRepetitions reps;
    reps.counts = counts;
    return reps;
}

// Each case gives the counts before, the current problem and the chance numbers, then the expected
// problem over 1..3 and the counts after; 0 means none could be drawn. The cases never draw the
// current problem, and a chance draw takes one repetition where an in-order draw takes all of
// them.
TEST(ProblemSelection, DrawWithoutQueueFollowsTheRules) {
    struct Case {
        const char* what;
        bool inOrder;
        std::map<int, int> before;
        int current;
        std::deque<int> chance;
        int drawn;
        std::map<int, int> after;
    };
    const Case cases[] = {
        {"nothing left", false, {{1, 0}, {2, 0}}, 1, {}, 0, {{1, 0}, {2, 0}}},
        {"only the current one left", false, {{1, 0}, {2, 1}}, 2, {}, 0, {{1, 0}, {2, 1}}},
        {"only one left, not current", false, {{1, 0}, {2, 2}}, 1, {}, 2, {{1, 0}, {2, 1}}},
        {"in order: lowest other, loses all", true, {{1, 2}, {2, 2}, {3, 1}}, 1, {}, 2,
         {{1, 2}, {2, 0}, {3, 1}}},
        // Weights 2 (problem 1) and 3 (problem 3); ticket 4 falls on problem 3.
        {"random: weighted by repetitions", false, {{1, 2}, {2, 5}, {3, 3}}, 2, {4}, 3,
         {{1, 2}, {2, 5}, {3, 2}}},
        {"random: ticket 1 still on problem 1", false, {{1, 2}, {2, 5}, {3, 3}}, 2, {1}, 1,
         {{1, 1}, {2, 5}, {3, 3}}},
    };
    for (const Case& c : cases) {
        MapRepetitions reps;
        reps.counts = c.before;
        ScriptedRandom random(c.chance);
        ProblemSelection selection(c.inOrder);
        EXPECT_EQ(selection.drawWithoutQueue(reps, 1, 3, c.current, random), c.drawn) << c.what;
        for (const auto& [problem, count] : c.after) EXPECT_EQ(reps.left(problem), count) << c.what;
    }
}

// Problems outside 3..4 are neither drawn nor counted down: 3 comes first, then 4 as the only one
// left, then 0 with both used up.
TEST(ProblemSelection, DrawStaysInsideTheRange) {
    auto reps = repetitions({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    ScriptedRandom random({0, 1, 0});
    ProblemSelection selection;
    EXPECT_EQ(selection.drawWithoutQueue(reps, 3, 4, 0, random), 3);
    EXPECT_EQ(selection.drawWithoutQueue(reps, 3, 4, 3, random), 4);
    EXPECT_EQ(selection.drawWithoutQueue(reps, 3, 4, 4, random), 0);
    EXPECT_EQ(reps.left(1), 1);
}

// Problem 1 has no repetitions left but is queued; the first draw goes by weight, and ticket 0
// falls on problem 2, the lowest with repetitions left.
TEST(ProblemSelection, QueuedProblemComesBackWhenOldEnough) {
    auto reps = repetitions({{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    ProblemSelection selection;
    ASSERT_TRUE(selection.enqueue(1));
    // Age 0 is below any chance of 1..3: an ordinary draw, and the queue ages.
    ScriptedRandom first({0, 0});
    EXPECT_EQ(selection.drawWithQueue(reps, 1, 5, 0, first), 2);
    EXPECT_EQ(selection.queueEntry(0).age, 1);
    // Age 1 against chance 1: the head comes back and regains a repetition.
    ScriptedRandom second({0});
    EXPECT_EQ(selection.drawWithQueue(reps, 1, 5, 2, second), 1);
    EXPECT_EQ(selection.queueLength(), 0);
    EXPECT_EQ(reps.left(1), 1);
}

// Problem 1 heads the queue but is current in the second draw, so problem 3 behind it comes back
// and both leave the queue.
TEST(ProblemSelection, QueueHeadThatIsCurrentIsPassedOver) {
    auto reps = repetitions({{1, 0}, {2, 1}, {3, 0}});
    ProblemSelection selection;
    selection.enqueue(1);
    selection.enqueue(3);
    ScriptedRandom young({2});
    ASSERT_EQ(selection.drawWithQueue(reps, 1, 3, 0, young), 2);  // both age to 1
    ScriptedRandom old({0, 0});
    EXPECT_EQ(selection.drawWithQueue(reps, 1, 3, 1, old), 3);
    EXPECT_EQ(selection.queueLength(), 0);
    EXPECT_EQ(reps.left(1), 1) << "the passed-over head still regained its repetition";
}

// When the weighted draw finds nothing, the queue is used even though its entries are still young;
// the current head 2 is dropped and 3 is returned, and once the queue is empty the draw gives 0.
TEST(ProblemSelection, EmptyDrawFallsBackToTheQueue) {
    auto reps = repetitions({{1, 0}, {2, 0}, {3, 0}});
    ProblemSelection selection;
    selection.enqueue(2);
    selection.enqueue(3);
    ScriptedRandom random({2});  // chance 3 > age 0: draw first, which finds nothing
    EXPECT_EQ(selection.drawWithQueue(reps, 1, 3, 2, random), 3) << "2 is current and skipped";
    EXPECT_EQ(selection.queueLength(), 0);
    ScriptedRandom again({2});
    EXPECT_EQ(selection.drawWithQueue(reps, 1, 3, 3, again), 0);
}

// The full queue of four refuses a fifth entry without dropping or resetting the others, whose
// ages one draw has raised to 1.
TEST(ProblemSelection, FifthEntryIsRefusedAndLeavesTheQueueAlone) {
    ProblemSelection selection;
    for (int p = 1; p <= 4; ++p) ASSERT_TRUE(selection.enqueue(p));
    auto reps = repetitions({{9, 1}});
    ScriptedRandom random({0});
    ASSERT_EQ(selection.drawWithQueue(reps, 9, 9, 0, random), 9);  // all four age to 1
    EXPECT_FALSE(selection.enqueue(5));
    ASSERT_EQ(selection.queueLength(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(selection.queueEntry(i).problem, i + 1);
        EXPECT_EQ(selection.queueEntry(i).age, 1);
    }
}

}  // namespace
}  // namespace nerq::player
