/*
 * Checks hand-over between two SingleInstance objects of one program in a single test process,
 * each on its own bus connection. A later object forwards its message to the first, and it takes
 * over the name once the first is gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/dde/dde_test_util.h"
#include "platform/dde/single_instance.h"

namespace nerq::dde {

namespace {

using testing::spinUntil;

// Runs the non-blocking handOver and spins the event loop until done fires. If it never fires, the
// test fails and a default CallResult comes back.
CallResult<std::int64_t> handOver(SingleInstance& instance, const WindowMessage& message) {
    std::optional<CallResult<std::int64_t>> result;
    instance.handOver(message, [&](auto r) { result = r; });
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
    return result.value_or(CallResult<std::int64_t>{});
}

// The second instance uses a connection of its own, as a second process would.
TEST(SingleInstanceTest, ALaterInstanceHandsItsMessageToTheRunningOne) {
    std::vector<WindowMessage> handedOver;
    SingleInstance first("Klavimo", [&](const WindowMessage& m) {
        handedOver.push_back(m);
        return std::int64_t{1};
    });
    ASSERT_TRUE(first.isRunningInstance());

    SingleInstance second("Klavimo", {}, Bus::separate("second"));
    EXPECT_FALSE(second.isRunningInstance());
    // The first instance's handler returns 1 and records the message exactly as sent.
    const auto result = handOver(second, {"KlavimoPrevInst", 1, 3});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.value, 1);
    EXPECT_EQ(handedOver, (std::vector<WindowMessage>{{"KlavimoPrevInst", 1, 3}}));
}

TEST(SingleInstanceTest, WhenTheRunningInstanceEndedTheLaterOneTakesOver) {
    std::optional<SingleInstance> first;
    first.emplace("Klavimo", [](const WindowMessage&) { return std::int64_t{1}; });
    SingleInstance second("Klavimo", {}, Bus::separate("second"));
    // Destroying the first releases the name, so the hand-over finds no owner, yields NoService
    // and makes the second claim it.
    first.reset();
    EXPECT_EQ(handOver(second, {"KlavimoPrevInst", 1, -1}).status, CallStatus::NoService);
    EXPECT_TRUE(second.isRunningInstance());
}

}  // namespace
}  // namespace nerq::dde
