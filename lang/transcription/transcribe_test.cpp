#include "lang/transcription/transcribe.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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

// Each thread keeps its buffers from one text to the next: nothing of an earlier text may show
// in a later one. A text alone is transcribed in a thread of its own, with fresh buffers.
TEST(Transcribe, AnEarlierTextLeavesNothingBehind) {
    RuleTables tables = rules();
    tables.proclitics.load({cp("в")});
    tables.enclitics.load({cp("же")});
    tables.schwaWords.load({cp("море")});
    const std::vector<std::string> texts = {
        cp("д\\acu ождь нов\\acu ого"),               // second reading, notes of both passes
        cp("д\\acu ом"),
        "",
        cp("в д\\acu ом же, м\\acu оре - т\\acu от..."),  // clitics, schwa, separators, ellipsis
        cp("достопримеч\\acu ательность прогр\\acu аммирование"),
        cp("Д\\acu ОМ*ДОМ стр\\acu ого_ ст\\acu ол"),  // capitals, word ends at * and _
    };
    auto alone = [&](const std::string& text) {
        Transcription result;
        std::thread([&] { result = transcribe(text, true, tables); }).join();
        return result;
    };
    for (const std::string& earlier : texts) {
        for (const std::string& later : texts) {
            transcribe(earlier, true, tables);
            const Transcription expected = alone(later);
            const Transcription after = transcribe(later, true, tables);
            EXPECT_EQ(readable(after.code), readable(expected.code)) << readable(earlier) << " | " << readable(later);
            EXPECT_EQ(after.notes, expected.notes) << readable(earlier) << " | " << readable(later);
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
