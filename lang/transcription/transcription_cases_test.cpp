// The tables of cases: each folder of testdata/ holds small rule files (CP1251) and cases.txt
// (UTF-8): input TAB expected code string [TAB notes]. In the expected string "<XY>" is the
// byte 0xXY. The notes may say "options=N" (default 15) and "known-failure", which keeps a case
// that does not pass yet in the table; such a case fails the run once it passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text/text_test_util.h"
#include "lang/transcription/rule_file.h"
#include "lang/transcription/transcribe.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using testing::fromReadable;
using testing::readable;
using text::testing::cp;

struct Case {
    int line = 0;
    std::string input;     // UTF-8
    std::string expected;  // readable form
    unsigned options = kAllOptions;
    bool knownFailure = false;
};

std::vector<Case> readCases(const std::filesystem::path& file) {
    std::vector<Case> cases;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = splitFields(line);
        Case c{number, fields[0], fields.size() > 1 ? fields[1] : ""};
        const std::string notes = fields.size() > 2 ? fields[2] : "";
        if (const auto at = notes.find("options="); at != std::string::npos)
            c.options = unsigned(std::stoul(notes.substr(at + 8)));
        c.knownFailure = notes.find("known-failure") != std::string::npos;
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(TranscriptionCases, EveryFolderGivesItsExpectedCodeStrings) {
    const auto folders = text::testing::caseFolders(testing::sourceFolder() + "/testdata");
    ASSERT_FALSE(folders.empty());
    for (const auto& folder : folders) {
        testing::RecordedMessages quiet;  // a folder needs only the rule files its cases use
        const RuleTables tables = loadRuleTables(folder.string());
        const std::vector<Case> cases = readCases(folder / "cases.txt");
        EXPECT_FALSE(cases.empty()) << folder;
        for (const Case& c : cases) {
            const std::string actual = readable(transcribeWithOptions(cp(c.input), c.options, tables).code);
            const std::string where =
                folder.filename().string() + "/cases.txt:" + std::to_string(c.line) + ": " + c.input;
            if (c.knownFailure) EXPECT_NE(actual, c.expected) << where << " passes now: remove known-failure";
            else EXPECT_EQ(actual, c.expected) << where;
            EXPECT_EQ(readable(fromReadable(c.expected)), c.expected) << where << ": malformed expected text";
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
