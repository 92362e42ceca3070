/*
 * Exercises HostWindow through a Messenger on its own connection: the fixture's window records
 * each message, answers wParam + lParam and throws for WM_CLOSE. Tests cover the order of many
 * posts, send results and int64 extremes, a throwing handler, ids with no owner, message-name
 * length, and how ids are chosen.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "common/text/nerq_error.h"
#include "platform/dde/dde_test_util.h"
#include "platform/dde/host_window.h"
#include "platform/dde/messenger.h"

namespace nerq::dde {

namespace {

using testing::spinFor;
using testing::spinUntil;

// The sender uses a connection of its own, so that its messages really cross the bus.
class HostWindowTest : public ::testing::Test {
protected:
    std::vector<WindowMessage> received;
    HostWindow window{[this](const WindowMessage& m) -> std::int64_t {
        if (m.name == "WM_CLOSE") throw NerqError("Fenster geschlossen");
        received.push_back(m);
        return m.wParam + m.lParam;
    }};
    // A 1 s call timeout, below spinUntil's 5 s default, so a lost reply still arrives as a
    // Timeout result.
    Messenger messenger{Bus::separate("sender"), std::chrono::milliseconds(1000)};

    CallResult<std::int64_t> send(HostId to, const WindowMessage& message) {
        std::optional<CallResult<std::int64_t>> result;
        messenger.send(to, message, [&](auto r) { result = r; });
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
        // When no result came, the EXPECT above has already failed; a default CallResult just lets
        // the test go on.
        return result.value_or(CallResult<std::int64_t>{});
    }
};

TEST_F(HostWindowTest, PostsArriveInOrderWithTheirNumbers) {
    constexpr int kCount = 2000;
    for (int i = 0; i < kCount; ++i)
        messenger.post(window.id(), {i % 2 ? "QuorelCmd" : "WM_COMMAND", 3000, i});
    ASSERT_TRUE(spinUntil([&] { return received.size() == kCount; })) << received.size();
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(received[i], (WindowMessage{i % 2 ? "QuorelCmd" : "WM_COMMAND", 3000, i}));
}

TEST_F(HostWindowTest, SendGivesTheWindowsResultAndExtremeNumbersSurvive) {
    const auto result = send(window.id(), {"QuorelCmd", 3, 0x00630064});
    ASSERT_TRUE(result.ok()) << result.error;
    // 0x00630064 is 6488164, so the window answers 6488167.
    EXPECT_EQ(result.value, 3 + 0x00630064);
    // INT64_MIN goes out as a qlonglong and arrives unchanged in wParam.
    ASSERT_TRUE(send(window.id(), {"WM_COMMAND", INT64_MIN, 0}).ok());
    EXPECT_EQ(received.back().wParam, INT64_MIN);
}

TEST_F(HostWindowTest, AThrowingHandlerRefusesTheSendAndTheWindowGoesOn) {
    EXPECT_EQ(send(window.id(), {"WM_CLOSE", 0, 0}).status, CallStatus::Refused);
    EXPECT_TRUE(send(window.id(), {"WM_COMMAND", 1, 1}).ok());
}

TEST_F(HostWindowTest, AnIdNobodyOwnsDropsPostsAndFailsSends) {
    std::optional<HostWindow> gone;
    gone.emplace([](const WindowMessage&) { return std::int64_t{0}; });
    // The id of a window that just went, so its name was claimed and then released.
    const HostId dead = gone->id();
    gone.reset();
    messenger.post(dead, {"WM_COMMAND", 3000, 2});
    EXPECT_EQ(send(dead, {"WM_COMMAND", 3000, 2}).status, CallStatus::NoService);
    messenger.post(window.id(), {"WM_COMMAND", 3000, 1});
    ASSERT_TRUE(spinUntil([&] { return received.size() == 1; }));
    // Waits a little longer to show that no second message, such as the post to the dead id,
    // reaches this window.
    spinFor(std::chrono::milliseconds(50));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(HostWindowTest, MessageNamesMustBe1To255Characters) {
    // Empty and 256-character names are refused; 255 characters still pass.
    for (const std::string& name : {std::string(), std::string(256, 'M')})
        EXPECT_EQ(send(window.id(), {name, 0, 0}).status, CallStatus::Refused) << name.size();
    EXPECT_TRUE(send(window.id(), {std::string(255, 'M'), 0, 0}).ok());
}

TEST_F(HostWindowTest, FreshIdsDifferAndStayIn31BitsAndAWantedIdIsExclusive) {
    std::set<std::int64_t> ids{window.id().value};
    std::vector<std::unique_ptr<HostWindow>> windows;
    for (int i = 0; i < 20; ++i) {
        windows.push_back(std::make_unique<HostWindow>([](const WindowMessage&) { return std::int64_t{0}; }));
        const std::int64_t id = windows.back()->id().value;
        EXPECT_GT(id, 0);
        EXPECT_LE(id, 0x7FFFFFFF);
        ids.insert(id);
    }
    // The fixture's window plus 20 new ones, all distinct.
    EXPECT_EQ(ids.size(), 21u);

    const HostWindow wanted([](const WindowMessage&) { return std::int64_t{0}; }, HostId{4711});
    EXPECT_EQ(wanted.id(), HostId{4711});
    // A second window wanting the same id is not given another one; it throws.
    EXPECT_THROW(HostWindow([](const WindowMessage&) { return std::int64_t{0}; }, HostId{4711}),
                 NerqError);
}

}  // namespace
}  // namespace nerq::dde
