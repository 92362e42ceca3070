#include "common/env/command_word.h"

#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/env/program_path.h"

namespace nerq::env {
namespace {

struct ParseCase {
    const char* line;
    int n;
    std::string word;
};

TEST(CommandWordOf, ReadsWordsByTheWindowsRules) {
    const ParseCase cases[] = {
        {R"("C:\Program Files\Quorel\Vokara.exe" /t "Seite 1.wav")", 0,
         R"(C:\Program Files\Quorel\Vokara.exe)"},
        {R"("C:\Program Files\Quorel\Vokara.exe" /t "Seite 1.wav")", 1, "/t"},
        {R"("C:\Program Files\Quorel\Vokara.exe" /t "Seite 1.wav")", 2, "Seite 1.wav"},
        {R"("C:\Program Files\Quorel\Vokara.exe" /t "Seite 1.wav")", 3, ""},
        {"prog a\tb\nc\x01" "d", 4, "d"},          // every control character separates
        {"prog \"a\tb\"", 1, "a\tb"},               // ... except inside quotes
        {R"(prog "" x)", 1, "x"},                   // a leading pair of quotes is skipped
        {R"(prog """"x y)", 1, "x"},
        {R"(prog ""x)", 1, "x"},
        {R"(prog "say ""hi""" z)", 1, R"(say "hi")"},
        {R"(prog "say ""hi""" z)", 2, "z"},
        {R"(prog ab"c d"e f)", 1, "abc de"},        // quotes may open inside a word
        {R"(prog "open to the end)", 1, "open to the end"},
        {"prog \xE0\xA0\xFF", 1, "\xE0\xA0\xFF"},   // bytes above 0x7F are letters, not blanks
        {"  prog  ", 0, "prog"},
        {"prog", -1, ""},
        {"", 0, ""},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(commandWordOf(c.line, c.n), c.word) << c.line << " word " << c.n;
    }
}

TEST(CommandWordOf, CutsLongWordsWithoutSplittingThem) {
    const std::string longWord(kMaxCommandWord + 10, 'x');
    const std::string line = "prog " + longWord + " next";
    EXPECT_EQ(commandWordOf(line, 1), longWord.substr(0, kMaxCommandWord));
    EXPECT_EQ(commandWordOf(line, 2), "next");
}

TEST(CommandLineOf, OrdinaryArgumentsRoundTrip) {
    const std::vector<std::string> args = {
        "/usr/bin/vokara",
        "/home/anna/Kurs Russisch/Seite 1.wav",
        "plain",
        R"(mid"quote)",
        R"(end")",
        R"(two "" quotes)",
        "tab\tand\nnewline\r",
        "\xC3\x9C" "bung \xE0\xE1",
        R"(C:\Quorel\Vosk_Tal\)",
        "x",
    };
    const std::string line = commandLineOf(args);
    for (std::size_t i = 0; i < args.size(); ++i) {
        EXPECT_EQ(commandWordOf(line, int(i)), args[i]) << "argument " << i << " of " << line;
    }
    EXPECT_EQ(commandWordOf(line, int(args.size())), "");
}

// The Windows grammar has no spelling for these two; the loss is what a Windows program saw.
TEST(CommandLineOf, EmptyArgumentsAndLeadingQuotesCannotBeCarried) {
    const std::string withEmpty = commandLineOf({"prog", "", "next"});
    EXPECT_EQ(commandWordOf(withEmpty, 1), "next");  // the empty argument vanishes
    EXPECT_EQ(commandWordOf(withEmpty, 2), "");

    EXPECT_EQ(commandWordOf(commandLineOf({"prog", R"("x y)"}), 1), "x y");
    EXPECT_EQ(commandWordOf(commandLineOf({"prog", R"("")", "z"}), 1), "z");
}

// The threadsafe death-test style re-executes the binary for this one test, so no other test
// has set the line in the process that checks it.
TEST(CommandLine, WithoutSetCommandLineComesFromTheProcessArguments) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(commandWordOf(commandLine(), 0) == program_invocation_name ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST(CommandWord, WordZeroIsTheProgramFileAndTheRestComeFromArgv) {
    const char* const argv[] = {"vokara", "-w", "Seite 2.wav"};
    setCommandLine(3, argv);
    EXPECT_EQ(commandWord(0), programFile());
    EXPECT_EQ(commandWord(1), "-w");
    EXPECT_EQ(commandWord(2), "Seite 2.wav");
    EXPECT_EQ(commandWord(3), "");
}

}  // namespace
}  // namespace nerq::env
