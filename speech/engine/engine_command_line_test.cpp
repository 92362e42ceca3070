/*
 * Table test of the engine's command line. It checks that the switches are matched only as whole
 * words, in any case, and that a quoted path containing a blank stays one word. A switch in the
 * dictionary's place leaves the name empty, and a malformed charset switch is ignored.
 */
#include "speech/engine/engine_command_line.h"

#include <gtest/gtest.h>

namespace nerq::speech::engine {
namespace {

TEST(EngineCommandLine, DictionaryAndSwitches) {
    const struct {
        const char* line;
        const char* dictionary;
        std::optional<int> charset;
        bool minimised;
    } cases[] = {
        {"vokara /kurs/WB/RUSSWB??.AIX /cchs204 /m", "/kurs/WB/RUSSWB??.AIX", 204, true},
        {"vokara /media/kurs/RUSSWB??.AIX", "/media/kurs/RUSSWB??.AIX", std::nullopt, false},
        {"vokara \"/home/a b/RUSSWB??.AIX\" /CCHS0 /M", "/home/a b/RUSSWB??.AIX", 0, true},
        {"vokara /m", "", std::nullopt, true},
        {"vokara /cchs204 x", "", 204, false},
        {"vokara", "", std::nullopt, false},
        {"vokara d /cchsx", "d", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const EngineCommandLine parsed = parseEngineCommandLine(c.line);
        EXPECT_EQ(parsed.dictionary, c.dictionary) << c.line;
        EXPECT_EQ(parsed.charset, c.charset) << c.line;
        EXPECT_EQ(parsed.minimised, c.minimised) << c.line;
    }
}

}  // namespace
}  // namespace nerq::speech::engine
