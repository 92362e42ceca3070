/*
 * Tests the text a TSection writes back: a header "[name]" CR LF, then the body shaped by the
 * owning container's write options. A table of cases pairs options, a name and a body with the
 * expected output. writtenWith builds a TIniData owner with those options, makes the section and
 * converts writtenText back to UTF-8. Separate tests cover the stem bar in the name, a missing
 * owner, a line order supplied by the container, and writing through a file stream.
 */
#include <gtest/gtest.h>

#include "common/sections/ini_data.h"
#include "common/sections/section.h"
#include "common/sections/sections_test_util.h"
#include "common/stream/fstream.h"

namespace nerq::sections {
namespace {

using testing::cp;
using testing::u8;
namespace opt = write_option;

// One row of the table: what names the case in a failure message, and name and body are given in
// UTF-8.
struct WriteCase {
    const char* what;
    std::uint8_t options;
    const char* name;
    const char* body;
    const char* written;  // without the header line when it is "[" name "]" CR LF
};

// The owner lives for the whole call, so the section's pointer to it stays valid while writtenText
// runs. Name and body pass through cp so Cyrillic reaches the section as CP1251, and u8 turns the
// result back for comparison.
std::string writtenWith(std::uint8_t options, std::string_view name, std::string_view body) {
    TIniData owner;
    owner.setWriteOptions(options);
    return u8(TSection(&owner, cp(name), cp(body)).writtenText());
}

TEST(SectionWriteTest, WritesTheFormTheOptionsSelect) {
    // The merge rows show the rule: the user's lines come first, then keys of the main entry after
    // "+" that are not already present (compared caselessly). A ">" line leads unless
    // kNoReplaceMark is set. For example, K=user X=1 + K=main Y=2 gives >, K=user, X=1, Y=2.
    const WriteCase cases[] = {
        {"plain", 0, "a", "K=v\rfree\r", "K=v\rfree\r\n"},
        {"trailing line ends go", 0, "a", "K=v\r\r\r", "K=v\r\n"},
        {"an empty body", 0, "a", "", "\r\n"},
        {"loader numbers go except 13, 27, 48", 0, "a", "°=13\r°=5\r°=27\r°=48\r°=x\r°=-1\r",
         "°=13\r°=27\r°=48\r°=x\r\n"},
        {"the stem stays a line", 0, "Иван", "A=1\r~=2\r", "A=1\r~=2\r\n"},
        {"comments stay", 0, "a", ";note\rK=v\r", ";note\rK=v\r\n"},
        {"comments go", opt::kNoComments, "a", ";note\rK=v\r;more\r", "K=v\r\n"},
        {"a first > goes", opt::kNoReplaceMark, "a", ">\rK=v\r>\r", "K=v\r>\r\n"},
        {"the user's part of an extension", opt::kUserPart, "a", "own=1\r\rmore=2\r\r+\rK=main\r",
         "+\rown=1\r\rmore=2\r\n"},
        {"an extension marker is not written", opt::kUserPart, "a", "+\rK=main\r", ""},
        {"merged with the main entry", 0, "a", "K=user\rX=1\r\r+\rK=main\rY=2\r\r",
         ">\rK=user\rX=1\rY=2\r\n"},
        {"keys merge case-insensitively", 0, "a", "k=user\r+\rK=main\r", ">\rk=user\r\n"},
        {"repeats kept as comments", opt::kRepeatsAsComments, "a",
         "K=user\rX=1\r+\rK=main\rX=1\r;c=1\r;c=1\r", ">\rK=user\rX=1\r;K=main\r;c=1\r;c=1\r\n"},
        {"merged without >", opt::kNoReplaceMark, "a", "K=user\r+\rK=main\r", "K=user\r\n"},
        {"forms abbreviated", opt::kAbbreviateForms, "новый", "K1=нового\rV=1\r", "K1=2ого\rV=1\r\n"},
        {"each form of its word", opt::kAbbreviateForms, "старый новый", "k1=старого\rk2=новому\rK3=x\r",
         "K1=2ого\rK2=2ому\rK3=x\r\n"},
        {"only keys of up to four bytes", opt::kAbbreviateForms, "a", "abcd=x\rabcde=y\rk=v\r",
         "ABCD=x\rabcde=y\rK=v\r\n"},
        {"not with a stem", opt::kAbbreviateForms, "новый", "k1=нового\rV=1\r~=3\r",
         "k1=нового\rV=1\r~=3\r\n"},
        {"sorted, keys upper-cased only", opt::kSortLines, "новый", "k1=нового\rb=2\ra=1\r",
         "A=1\rB=2\rK1=нового\r\n"},
        {"sorted and abbreviated", opt::kSortLines | opt::kAbbreviateForms, "новый", "k1=нового\rb=2\rV=1\r",
         "B=2\rK1=2ого\rV=1\r\n"},
    };
    for (const auto& c : cases) {
        // An empty expected text means nothing at all is written, not even the header, as when the
        // body begins with "+" under kUserPart. Only the last body line ends in CR LF; inner lines
        // keep a bare CR.
        const std::string header = *c.written == '\0' ? "" : std::string("[") + c.name + "]\r\n";
        EXPECT_EQ(writtenWith(c.options, c.name, c.body), header + c.written) << c.what;
    }
}

// ~=2 puts the bar after two characters of the name, and ~=4 after all four. A value that cannot
// be placed keeps the "~=" line and leaves the name without a bar.
TEST(SectionWriteTest, TheStemGoesBackIntoTheNameAsABar) {
    EXPECT_EQ(writtenWith(opt::kStemBar, "Иван", "A=1\r~=2\r"), "[Ив|ан]\r\nA=1\r\n");
    EXPECT_EQ(writtenWith(opt::kStemBar, "Иван", "A=1\r~=4\r"), "[Иван|]\r\nA=1\r\n");
    EXPECT_EQ(writtenWith(opt::kStemBar, "Иван", "A=1\r~=32767\r"), "[Иван]\r\nA=1\r~=32767\r\n")
        << "two bars cannot be placed again: the line keeps the stem";
}

// With a null owner the options count as zero, so the extension after "+" is merged and the ">"
// mark is written.
TEST(SectionWriteTest, WithoutOwnerAllOptionsAreOff) {
    EXPECT_EQ(TSection(nullptr, "a", "k=u\r+\rk=v\r").writtenText(), "[a]\r\n>\rk=u\r\n");
}

// A container with its own line order: longest line first.
class LongestFirst : public TIniData {
public:
    // Longer lines sort first, replacing the base's caseless order.
    bool lineBefore(std::string_view a, std::string_view b) const override { return a.size() > b.size(); }
};

// Under kSortLines the order comes from the owner's lineBefore override, not from key names.
TEST(SectionWriteTest, SortsWithTheContainersLineOrder) {
    LongestFirst owner;
    owner.setWriteOptions(opt::kSortLines);
    EXPECT_EQ(TSection(&owner, "a", "A=1\rCCC=3\rBB=2\r").writtenText(), "[a]\r\nCCC=3\rBB=2\rA=1\r\n");
}

// Sections written one after another to a single stream follow each other directly. The empty body
// of b still gives its own CR LF line after the header.
TEST(SectionWriteTest, WritesThroughTheFileStream) {
    testing::Fixtures files;
    const std::string file = files.path("out.dat");
    stream::TFStream out;
    out.openWrite(file);
    TSection(nullptr, "a", "k=v\r").write(out);
    TSection(nullptr, "b", "").write(out);
    out.close();
    EXPECT_EQ(stream::TestFolder::read(file), "[a]\r\nk=v\r\n[b]\r\n\r\n");
}

}  // namespace
}  // namespace nerq::sections
