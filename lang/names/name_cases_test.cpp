// The tables of cases: each folder of testdata/ holds names files (CP1251) and cases.txt (UTF-8).
// A case is a line "name TAB options [TAB notes]" followed by the expected text, one line per
// line after a TAB; "<XY>" stands for the byte 0xXY (tabs, a blank at a line's end). Every
// expected line ends with CR LF unless the notes say "no-line-end". "known-failure" keeps a case
// that does not pass yet in the table; such a case fails the run once it passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/text/text_test_util.h"
#include "lang/names/names_engine.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::fromReadable;
using text::testing::u8;

struct Case {
    int line = 0;
    std::string name;  // UTF-8
    std::string options;
    std::vector<std::string> lines;  // UTF-8
    bool lastLineEnds = true;
    bool knownFailure = false;

    std::string expected() const {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
        return lastLineEnds ? text + "\r\n" : text;
    }
};

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<Case> readCases(const std::filesystem::path& file) {
    std::vector<Case> cases;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '\t' && !cases.empty()) {
            cases.back().lines.push_back(fromReadable(std::string_view(line).substr(1)));
            continue;
        }
        const std::vector<std::string> fields = tabFields(line);
        const std::string notes = fields.size() > 2 ? fields[2] : "";
        Case c{number, fields[0], fields.size() > 1 ? fields[1] : "", {}};
        c.lastLineEnds = notes.find("no-line-end") == std::string::npos;
        c.knownFailure = notes.find("known-failure") != std::string::npos;
        cases.push_back(std::move(c));
    }
    return cases;
}

// The test sources' folder as CTest gives it, else where this file was compiled from.
std::filesystem::path testData() {
    const char* source = std::getenv("NERQ_TEST_DATA");
    return std::filesystem::path(source ? source : std::filesystem::path(__FILE__).parent_path().string()) / "testdata";
}

TEST(NameCases, EveryFolderGivesItsExpectedTexts) {
    const auto folders = text::testing::caseFolders(testData());
    ASSERT_FALSE(folders.empty());
    for (const auto& folder : folders) {
        env::RecordedMessages quiet;  // a folder needs only the list files its cases use
        NamesEngine engine;
        engine.refresh(folder.string() + "/");
        const std::vector<Case> cases = readCases(folder / "cases.txt");
        EXPECT_FALSE(cases.empty()) << folder;
        for (const Case& c : cases) {
            const std::string actual = u8(engine.nameText(cp(c.name), c.options));
            const std::string where =
                folder.filename().string() + "/cases.txt:" + std::to_string(c.line) + ": " + c.name + " " + c.options;
            if (c.knownFailure) EXPECT_NE(actual, c.expected()) << where << " passes now: remove known-failure";
            else EXPECT_EQ(actual, c.expected()) << where << "\n" << actual;
        }
    }
}

}  // namespace
}  // namespace nerq::names
