/*
 * Checks the naming rules against a table of service and topic pairs, tests the 255-character
 * limit at its edge, checks the window and instance names, and tests which host-id strings parse.
 */
#include "platform/dde/bus_names.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/nerq_error.h"

namespace nerq::dde {
namespace {

struct NameCase {
    std::string service;
    std::string topic;
    std::string busName;
};

// Lets gtest show a failing case by its expected bus name instead of as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.busName; }

class ConversationNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConversationNames, MapToTheWellKnownName) {
    EXPECT_EQ(conversationBusName(GetParam().service, GetParam().topic), GetParam().busName);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConversationNames,
    ::testing::Values(NameCase{"Vokara", "CONVSPEAK", "org.nerq.dde.Vokara.CONVSPEAK"},
                      NameCase{"Testara", "Key0A1FDDE", "org.nerq.dde.Testara.Key0A1FDDE"},
                      NameCase{"Klavimo", "_kbdLayout", "org.nerq.dde.Klavimo._kbdLayout"},
                      NameCase{"Quorel_", "Quorel_", "org.nerq.dde.Quorel_.Quorel_"},
                      // Dots, blanks, dashes and 8-bit bytes are not name characters.
                      NameCase{"my.app", "a b-c", "org.nerq.dde.my_app.a_b_c"},
                      NameCase{"K\xfc" "rvis", "Macro", "org.nerq.dde.K_rvis.Macro"},
                      // A part never starts with a digit, and is never empty.
                      NameCase{"3D", "1", "org.nerq.dde._3D._1"}, NameCase{"", "", "org.nerq.dde._._"}));

TEST(ConversationNamesLimit, ANameBeyondTheBusLimitIsRefused) {
    // The prefix "org.nerq.dde.", the "S" and the "." take 15 characters, so 240 T's make exactly
    // 255 and pass, while 241 make 256 and throw.
    EXPECT_NO_THROW(conversationBusName("S", std::string(255 - 15, 'T')));
    EXPECT_THROW(conversationBusName("S", std::string(255 - 14, 'T')), NerqError);
}

TEST(WindowNames, NameAndPathCarryTheDecimalId) {
    EXPECT_EQ(windowBusName(HostId{1234}), "org.nerq.window.H1234");
    EXPECT_EQ(windowObjectPath(HostId{1234}), "/window/1234");
    EXPECT_EQ(instanceBusName("Klavimo"), "org.nerq.app.Klavimo");
}

TEST(HostIds, OnlyPositiveDecimalsParse) {
    EXPECT_EQ(parseHostId("1234"), HostId{1234});
    EXPECT_EQ(parseHostId("9223372036854775807"), HostId{INT64_MAX});
    // Each is refused in a different way: the empty string, zero and "-5" by the emptiness and
    // positive checks; "12a" and "0x10" by their trailing text; " 12" and "+12" because from_chars
    // takes neither a blank nor a plus; and INT64_MAX plus one by overflow.
    for (const char* bad : {"", "0", "-5", "12a", " 12", "+12", "9223372036854775808", "0x10"})
        EXPECT_EQ(parseHostId(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace nerq::dde
