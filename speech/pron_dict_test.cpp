#include "speech/pron_dict.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "speech/dictionary_format.h"
#include "speech/index_file.h"
#include "speech/pron_dict_test_util.h"

namespace nerq::speech {
namespace {

namespace fs = std::filesystem;

class PronDict : public ::testing::Test {
protected:
    // The two question marks stand for the two characters that tell the index files apart.
    std::string wildcard() const { return folder.path("TESTDE??.AIX"); }
    std::string dir() const { return folder.path(""); }

    stream::TestFolder folder;
    TPronDict dict;
};

TEST_F(PronDict, BuiltDictionaryIsVersion2) {
    dict.setFileName(test::buildWords(folder, {{"дом", 204, 0}, {"ба", 204, 0}}));
    EXPECT_EQ(dict.aixVersion(), aix_version::kVersion2);
    EXPECT_EQ(dict.fileName(), wildcard());
    EXPECT_EQ(dict.aixPath(), dir());
    EXPECT_EQ(dict.rsoPath(), dir());
    EXPECT_EQ(dict.wbName(), "TESTDE");
    EXPECT_EQ(dict.wbLinkName(), "");
    EXPECT_EQ(dict.propertyFileName(), dir() + "TESTDE.ini");
    EXPECT_EQ(dict.keyLookup().available().size(), 3u);  // two files and the terminator
}

// A single index file name leads back to the wildcard of its set.
TEST_F(PronDict, NameOfOneIndexFileOpensTheDictionary) {
    const std::string opened = test::buildWords(folder, {{"дом", 204, 0}});
    dict.setFileName(folder.path("TESTDE3F.AIX"));
    EXPECT_EQ(dict.fileName(), opened);
    EXPECT_EQ(dict.aixVersion(), aix_version::kVersion2);
}

TEST_F(PronDict, EmptyNameCloses) {
    dict.setFileName(test::buildWords(folder, {{"дом", 204, 0}}));
    dict.setFileName("");
    EXPECT_EQ(dict.aixVersion(), aix_version::kNone);
    EXPECT_EQ(dict.fileName(), "");
    EXPECT_EQ(dict.wbName(), "");
    EXPECT_EQ(dict.propertyFileName(), "");
}

// The short name gives kNameTooShort, while the name of the dictionary opened before is kept.
TEST_F(PronDict, ShortNameOnlySetsTheVersion) {
    const std::string opened = test::buildWords(folder, {{"дом", 204, 0}});
    dict.setFileName(opened);
    dict.setFileName("ab.AIX");
    EXPECT_EQ(dict.aixVersion(), aix_version::kNameTooShort);
    EXPECT_EQ(dict.fileName(), opened);
}

// The dictionary name comes from the wildcard even when no index file exists.
TEST_F(PronDict, FolderWithoutIndexFilesIsUnreadable) {
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.aixVersion(), aix_version::kUnreadable);
    EXPECT_EQ(dict.wbName(), "TESTDE");
}

// A readable three-byte file with another header counts as version 1.
TEST_F(PronDict, OtherHeaderSizeIsVersion1) {
    folder.write("TESTDE41.AIX", std::string("\x10\x00\x05", 3));
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.aixVersion(), aix_version::kVersion1);
}

// A two-byte file and a folder with an index file's name are both skipped. After a usable file is
// added, the dictionary is closed before reopening, since the same name would do nothing.
TEST_F(PronDict, FilesOfTwoBytesOrUnreadableArePassedOver) {
    folder.write("TESTDE20.AIX", std::string("\x18\x00", 2));
    fs::create_directory(folder.path("TESTDE30.AIX"));
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.aixVersion(), aix_version::kUnreadable);
    folder.write("TESTDE41.AIX", std::string("\x1C\x00\x00", 3));
    dict.setFileName("");
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.aixVersion(), aix_version::kVersion2);
}

// The same three bytes that make TESTDE4a.AIX usable below leave file 00 unused.
TEST_F(PronDict, ByteZeroFileIsNeverConsulted) {
    folder.write("TESTDE00.AIX", std::string("\x18\x00\x00", 3));
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.aixVersion(), aix_version::kUnreadable);
}

// A property file written after opening is not read for the same name. Only after closing does
// RSOPath take effect, with a slash appended.
TEST_F(PronDict, SameNameAgainDoesNothing) {
    dict.setFileName(wildcard());
    folder.write("TESTDE.ini", "[File]\r\nRSOPath=/elsewhere\r\n");
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.rsoPath(), dir());
    dict.setFileName("");
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.rsoPath(), "/elsewhere/");
}

// A file that exists keeps its lower-case spelling in the path. For a code with no file, the name
// is built with upper-case hex digits.
TEST_F(PronDict, IndexPathUsesTheFileFound) {
    folder.write("TESTDE4a.AIX", std::string("\x18\x00\x00", 3));
    dict.setFileName(wildcard());
    EXPECT_EQ(dict.indexPath(0x4A), folder.path("TESTDE4a.AIX"));
    EXPECT_EQ(dict.indexPath(0x50), folder.path("TESTDE50.AIX"));
}

// A bare name is placed in "./", and the property file with it.
TEST_F(PronDict, NameWithoutFolderMeansTheCurrentFolder) {
    dict.setFileName("TESTDE??.AIX");
    EXPECT_EQ(dict.aixPath(), "./");
    EXPECT_EQ(dict.wbName(), "TESTDE");
    EXPECT_EQ(dict.propertyFileName(), "./TESTDE.ini");
}

// A dictionary name of two characters stays whole.
TEST_F(PronDict, ShorterDictionaryNameIsKeptWhole) {
    dict.setFileName(folder.path("AB??.AIX"));
    EXPECT_EQ(dict.wbName(), "AB");
    EXPECT_EQ(dict.aixVersion(), aix_version::kUnreadable);
}

}  // namespace
}  // namespace nerq::speech
