/*
 * Tests the CP1251–UTF-8 conversions and the property keys TPronDict reads when a dictionary is
 * opened. The fixture writes TESTDE.ini and then opens; no index files exist, yet the properties
 * are still read. Further tests show defaults for a missing, garbled or folder-shaped file, how
 * speaker orders are parsed and kept across dictionaries, and that values written through
 * PropertyFile read back with no temporary file left over.
 */
#include "speech/property_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/test_folder.h"
#include "speech/dictionary_properties.h"
#include "speech/pron_dict.h"

namespace nerq::speech {
namespace {

class Properties : public ::testing::Test {
protected:
    std::string dir() const { return folder.path(""); }
    // The file must exist before setFileName, which is when the keys are read.
    void open(std::string_view ini) {
        folder.write("TESTDE.ini", ini);
        dict.setFileName(folder.path("TESTDE??.AIX"));
    }

    stream::TestFolder folder;
    TPronDict dict;
};

TEST(PropertyText, ConvertsUtf8ToCp1251) {
    EXPECT_EQ(ansiFromPropertyText("\xD0\x81\xD1\x91\xD0\x90\xD1\x8F"), "\xA8\xB8\xC0\xFF");  // Ё ё А я
    EXPECT_EQ(ansiFromPropertyText("abc"), "abc");
    EXPECT_EQ(ansiFromPropertyText("\xE2\x82\xAC"), "\x88");  // the euro sign has a CP1251 code
    EXPECT_EQ(ansiFromPropertyText("\xC3\xA4"), "?");         // ä is no д
    EXPECT_EQ(ansiFromPropertyText("\xFF\xC3"), "??");        // not UTF-8 at all
}

// Bytes 1 to 255 survive the trip to UTF-8 and back. Byte 0 is left out of the string.
TEST(PropertyText, RoundTripsEveryByte) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(ansiFromPropertyText(propertyTextFromAnsi(all)), all);
}

// A [Speakers] line is a name of its own, not a key, and its UTF-8 letter comes back in CP1251.
// %selfdir% stands for the dictionary's own folder.
TEST_F(Properties, KeysOfTheTableAreRead) {
    open("[File]\r\nRSOPath=%selfdir%\r\nIPAPrefix=3\r\n"
         "[Speakers]\r\n\xD0\x90nna\r\nBoris\r\n"
         "[SpkPict]\r\n0=zero.bmp\r\nz=last.bmp\r\nOrder=3 1 2\r\n"
         "[Exercises]\r\nPredef=\xD0\xB4\xD0\xB0\r\n"
         "[Cori]\r\nFeedback=gut\r\nE=sehr gut\r\n");
    EXPECT_EQ(dict.rsoPath(), dir());
    EXPECT_EQ(dict.ipaPrefixSize(), 3);
    EXPECT_EQ(dict.speakers(), (std::vector<std::string>{"\xC0nna", "Boris"}));
    EXPECT_EQ(dict.speakerPicture('0'), "zero.bmp");
    EXPECT_EQ(dict.speakerPicture('z'), "last.bmp");
    // Pictures exist only for characters named in [SpkPict]. 'a' has none, and '{', just past 'z',
    // gives "" as well.
    EXPECT_EQ(dict.speakerPicture('a'), "");
    EXPECT_EQ(dict.speakerPicture('{'), "");
    EXPECT_EQ(dict.speakerOrder(), (TSpeakerOrder{3, 1, 2}));
    EXPECT_EQ(dict.predef(), "\xE4\xE0");
    EXPECT_EQ(dict.feedback(), "gut");
    // Feedback and E of [Cori] feed feedback and secondFeedback.
    EXPECT_EQ(dict.secondFeedback(), "sehr gut");
}

TEST_F(Properties, RsoPathGetsItsSlash) {
    // A folder given without a trailing slash gets one.
    open("[File]\r\nRSOPath=/sound\r\n");
    EXPECT_EQ(dict.rsoPath(), "/sound/");
}

TEST_F(Properties, MissingFileGivesDefaults) {
    dict.setFileName(folder.path("TESTDE??.AIX"));
    // With no property file, sounds are sought beside the index files.
    EXPECT_EQ(dict.rsoPath(), dir());
    EXPECT_EQ(dict.ipaPrefixSize(), 0);
    EXPECT_TRUE(dict.speakers().empty());
    EXPECT_TRUE(dict.speakerOrder().empty());
    EXPECT_EQ(dict.predef(), "");
}

TEST_F(Properties, GarbageGivesDefaultsWithoutHarm) {
    std::string garbage;
    // 3000 bytes of a fixed pseudo-random pattern, then broken section headers and empty keys.
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    garbage += "[SpkPict\r\n=\r\n[\r\nOrder=\r\n";
    open(garbage);
    EXPECT_EQ(dict.rsoPath(), dir());
    EXPECT_EQ(dict.speakerPicture('0'), "");
}

TEST_F(Properties, PropertyFileThatIsAFolderIsSkipped) {
    // A folder in the property file's place reads as no file.
    std::filesystem::create_directory(folder.path("TESTDE.ini"));
    dict.setFileName(folder.path("TESTDE??.AIX"));
    EXPECT_EQ(dict.rsoPath(), dir());
    EXPECT_TRUE(dict.speakers().empty());
}

TEST_F(Properties, OrderIsReadAsDecimalNumbers) {
    EXPECT_EQ(parseSpeakerOrder("12 0 7"), (TSpeakerOrder{12, 0, 7}));
    // Parsing stops at the first word that is not a decimal number below 256 and keeps what came
    // before.
    EXPECT_EQ(parseSpeakerOrder("1 x 2"), (TSpeakerOrder{1}));
    EXPECT_EQ(parseSpeakerOrder("1 256"), (TSpeakerOrder{1}));
    std::string many;
    // 250 entries are cut to kMaxSpeakerOrder.
    for (int i = 0; i < 250; ++i) many += "1 ";
    EXPECT_EQ(parseSpeakerOrder(many).size(), kMaxSpeakerOrder);
}

TEST_F(Properties, OrderMissingKeepsTheOldOrder) {
    // Another dictionary whose file has no Order keeps the order read for the first one.
    open("[SpkPict]\r\nOrder=4 5\r\n");
    dict.setFileName("");
    folder.write("OTHERS.ini", "[Cori]\r\nE=x\r\n");
    dict.setFileName(folder.path("OTHERS??.AIX"));
    EXPECT_EQ(dict.speakerOrder(), (TSpeakerOrder{4, 5}));
}

TEST_F(Properties, ValuesAreWrittenAndReadBack) {
    dict.setFileName(folder.path("TESTDE??.AIX"));
    const PropertyFile file = dict.propertyFile();
    // writeText stores CP1251 as UTF-8. readText converts it back, and readString shows the stored
    // bytes.
    file.writeInteger("File", "IPAPrefix", 7);
    file.writeText("Exercises", "Predef", "\xE4\xE0 \xA8");
    file.writeString("Cori", "Feedback", "gut");
    EXPECT_EQ(file.readInteger("File", "IPAPrefix", 0), 7);
    EXPECT_EQ(file.readText("Exercises", "Predef", ""), "\xE4\xE0 \xA8");
    EXPECT_EQ(file.readString("Exercises", "Predef", ""), "\xD0\xB4\xD0\xB0 \xD0\x81");  // stored as UTF-8
    EXPECT_EQ(file.readString("Cori", "Feedback", ""), "gut");
    EXPECT_EQ(file.readString("Cori", "Missing", "dflt"), "dflt");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(dir())) ++files;
    EXPECT_EQ(files, 1u);  // no temporary file left behind
}

TEST_F(Properties, NoDictionaryReadsDefaults) {
    // With no dictionary open, every read gives its default.
    const PropertyFile file = dict.propertyFile();
    EXPECT_EQ(file.readInteger("File", "IPAPrefix", 9), 9);
    EXPECT_EQ(file.readText("Cori", "E", "x"), "x");
}

}  // namespace
}  // namespace nerq::speech
