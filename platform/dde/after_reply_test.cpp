#include "platform/dde/after_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace nerq::dde {
namespace {

TEST(AfterReply, NothingIsKeptWhenNoCallIsServed) {
    bool ran = false;
    EXPECT_FALSE(runAfterReply([&] { ran = true; }));
    ServedCallScope call;
    call.finish();
    EXPECT_FALSE(ran);
}

// Work left by a call runs when it is finished, in order, with what that work leaves; a call
// served inside it keeps its own work.
TEST(AfterReply, WorkRunsInOrderWhenTheCallIsFinished) {
    std::string order;
    {
        ServedCallScope outer;
        EXPECT_TRUE(runAfterReply([&] {
            order += "1";
            runAfterReply([&] { order += "3"; });
        }));
        {
            ServedCallScope inner;
            runAfterReply([&] { order += "i"; });
            inner.finish();
        }
        runAfterReply([&] { order += "2"; });
        EXPECT_EQ(order, "i");
        outer.finish();
    }
    EXPECT_EQ(order, "i123");
    EXPECT_FALSE(runAfterReply([] {}));
}

}  // namespace
}  // namespace nerq::dde
