// What each reader makes of faulty files: its own message or error, never a crash.
#include <gtest/gtest.h>

#include "common/sections/ini.h"
#include "common/sections/ini_data.h"
#include "common/sections/sections_test_util.h"
#include "common/sections/sorted_sections.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

// The text with the fixture's path written as "F".
std::string withoutPath(std::string text, const std::string& file) {
    // Each search resumes where the last replacement was made, so every occurrence of the fixture
    // path becomes F and the expected texts need not know where the fixture lives.
    for (std::size_t at = text.find(file); at != std::string::npos; at = text.find(file, at))
        text.replace(at, file.size(), "F");
    return text;
}

// The store's answer: its section count after open, or "error " followed by the NerqError text.
std::string storeOutcome(const std::string& file) {
    try {
        TIniData store;
        store.open(file);
        return std::to_string(store.sectionCount()) + " sections";
    } catch (const NerqError& error) {
        return "error " + withoutPath(error.what(), file);
    }
}

std::string sortedOutcome(const std::string& file) {
    // Created before the reader, so the messages it shows during open are recorded; below, each is
    // appended to the outcome after " | ".
    const testing::RecordedMessages messages;
    std::string outcome;
    try {
        TIniDataSortedSections reader;
        reader.open(file);
        outcome = std::to_string(reader.sectionCount()) + " sections";
    } catch (const NerqError& error) {
        outcome = "error " + withoutPath(error.what(), file);
    }
    for (const std::string& text : messages.texts()) outcome += " | " + withoutPath(text, file);
    return outcome;
}

// Nothing is caught here: an exception from TIni leaves the test, so every case expects TIni to
// read some number of sections.
std::string iniOutcome(const std::string& file) {
    return std::to_string(TIni(file).sectionNames().size()) + " sections";
}

// One faulty file and the outcome expected from each of the three readers, in the forms the three
// outcome functions build.
struct BadInput {
    const char* what;
    std::string bytes;
    const char* store;
    const char* sorted;  // UTF-8
    const char* ini;
};

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(BadInputTest, EveryReaderAnswersWithItsMessageOrError) {
    const std::string wrongFormat =
        "error wrong file format of \rF\rChecking skipped.\r\rKorrigieren sie bitte den Anfang der\rF";
    // The sorted reader shows the same text as two messages and keeps zero sections instead of
    // raising.
    const std::string wrongFormatMessages =
        "0 sections | wrong file format of \rF\rChecking skipped. | Korrigieren sie bitte den Anfang der\rF";
    const std::string openHeader = "error Sektionsnamenszeile ohne schließende eckige Klammer ]";
    // Longer than the 32765-byte section limit of the store.
    const std::string x100k(100000, 'x');
    // Example, "brackets only": TIni takes "[]]" as the text before the first "]", which is empty,
    // and "[" without any "]" as the rest of the line, also empty, so both headers name one
    // section while the store counts two. In "a 100,000-byte preamble" the leading "X" lets the
    // store skip to [a], while TIni puts the X line into the unnamed section beside [a] and counts
    // two.
    const BadInput cases[] = {
        {"truncated header", "[abc", "1 sections", openHeader.c_str(), "1 sections"},
        {"truncated value", "[a]\r\nk=v", "1 sections", "1 sections", "1 sections"},
        {"empty file", "", "0 sections", "0 sections", "0 sections"},
        {"no [ at the start", "k=v\r\n[a]\r\n", wrongFormat.c_str(), wrongFormatMessages.c_str(),
         "2 sections"},
        {"an LF before the [", "\n[a]\r\n", wrongFormat.c_str(), wrongFormatMessages.c_str(), "1 sections"},
        {"a 100,000-byte value", "[a]\r\nk=" + x100k + "\r\n", "error \rsectBuffer overflowF",
         "error \rsectBuffer overflowF", "1 sections"},
        {"a 100,000-byte free line", "[a]\r\n" + x100k + "\r\n[b]\r\n", "error \rsectBuffer overflowF",
         "2 sections", "2 sections"},
        {"a 100,000-byte header", "[" + x100k + "]\r\n[b]\r\n", "error \rsectBuffer overflowF", "2 sections",
         "2 sections"},
        {"a 100,000-byte preamble", "X" + x100k + "\r\n[a]\r\n", "1 sections", wrongFormatMessages.c_str(),
         "2 sections"},
        {"a section of 50,000 bytes in short lines", "[a]\r\n" + repeated("k=abcdef\r\n", 5000),
         "error \rsectBuffer overflowF", "1 sections", "1 sections"},
        {"NUL and control bytes", std::string("[\0\x03\xFF]\r\n\0=\x01\r\n[\x98\x81|]\r\n=\r\n", 22),
         "2 sections", "2 sections", "2 sections"},
        {"CR and LF mixed", "[a]\n\r\r\n\n\rk=v\n\r[b]\r\r", "2 sections", "2 sections", "2 sections"},
        {"brackets only", "[]]\r\n[", "2 sections", openHeader.c_str(), "1 sections"},
    };
    // Each case overwrites the same fixture file bad.dat before the three readers open it.
    testing::Fixtures files;
    for (const auto& c : cases) {
        const std::string file = files.writeBytes("bad.dat", c.bytes);
        EXPECT_EQ(storeOutcome(file), c.store) << c.what;
        // The sorted reader's expectations are kept in UTF-8 and passed through text::de before
        // the comparison.
        EXPECT_EQ(sortedOutcome(file), text::de(c.sorted)) << c.what;
        EXPECT_EQ(iniOutcome(file), c.ini) << c.what;
    }
}

}  // namespace
}  // namespace nerq::sections
