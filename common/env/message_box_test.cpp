#include "common/env/message_box.h"

#include <gtest/gtest.h>

namespace nerq::env {
namespace {

// A box without an owner window names whoever shows it, the innermost scope first.
TEST(MessageBoxCaption, OwnerlessBoxesNameTheScopeThatShowsThem) {
    const auto sink = std::make_shared<RecordingSink>();
    const auto previous = setMessageSink(sink);
    messageBox("a");
    {
        const CaptionScope library("lingtor");
        messageBox("b");
        {
            const CaptionScope inner("nerq-say");
            messageBox("c");
        }
        messageBox("d");
        messageBox("e", BoxButtons::Ok, "Vokara");  // an owner window's caption wins
    }
    messageBox("f");
    setMessageSink(previous);
    std::vector<std::string> captions;
    for (const BoxMessage& m : sink->messages) captions.push_back(m.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"???", "lingtor", "nerq-say", "lingtor", "Vokara", "???"}));
}

}  // namespace
}  // namespace nerq::env
