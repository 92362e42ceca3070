#include "lang/transcription/transcribe.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using testing::readable;
using text::testing::cp;

RuleTables rules() {
    RuleTables tables;
    tables.patterns.load({cp("д\"ожд\tд\"ошт\tд\"ощ\tdozht\tdoshch"), cp("ог\"о.\tов\"о\t\tw")});
    return tables;
}

TEST(Transcribe, SecondReadingAndNotesOfBothPasses) {
    const RuleTables tables = rules();
    const Transcription rain = transcribe(cp("д\\acu ождь нов\\acu ого"), true, tables);
    EXPECT_EQ(readable(rain.code), "'dO;St<FF><86> n&'vO;v9 / 'dO;<FD>S<FF>:<86> n&'vO;v9");
    EXPECT_EQ(rain.notes, "dozht\r\nw\\par doshch");
    const Transcription plain = transcribe(cp("д\\acu ом"), true, tables);
    EXPECT_EQ(readable(plain.code), "'dO;m");
    EXPECT_TRUE(plain.notes.empty());
    EXPECT_TRUE(transcribe("", true, tables).code.empty());
}

TEST(Transcribe, TheOptionFlagChoosesFifteenOrSeven) {
    const RuleTables tables;
    // Without lower-casing a capital is no letter of the table.
    EXPECT_EQ(readable(transcribe(cp("Д\\acu ом"), true, tables).code), "'dO;m");
    EXPECT_EQ(readable(transcribe(cp("Д\\acu ом"), false, tables).code), "'#O;m");
}

}  // namespace
}  // namespace nerq::transcription
