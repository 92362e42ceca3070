/*
 * Tests the path helpers and findCourseFile against a real folder tree in the temp folder, named
 * after the process id. The fixture creates each file with its own relative path as content and
 * removes the tree after every test. Cases cover ASCII-case matching of each element, extra
 * separators, non-ASCII bytes that must match exactly, the choice among case variants and the
 * fallback to the path as given.
 */
#include "common/env/course_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace nerq::env {
namespace {

namespace fs = std::filesystem;

TEST(WindowsPathToLocal, TurnsBackslashesIntoSlashes) {
    EXPECT_EQ(windowsPathToLocal(R"(GR\JWL\RuPtPat.txt)"), "GR/JWL/RuPtPat.txt");
    EXPECT_EQ(windowsPathToLocal("a/b"), "a/b");
}

TEST(WithTrailingSlash, AddsOnlyAMissingSlash) {
    EXPECT_EQ(withTrailingSlash("/kurs"), "/kurs/");
    EXPECT_EQ(withTrailingSlash("/kurs/"), "/kurs/");
    EXPECT_EQ(withTrailingSlash(""), "");
}

class FindCourseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Name.dat" and "NAME.DAT" sit side by side so that the choice between case variants can
        // be tested; the escaped bytes give a name element with non-ASCII bytes.
        for (const char* file : {"GR/JWL/RuPtPat.txt", "GR/Enklit.txt", "Name.dat", "NAME.DAT",
                                 "Ton/\xC3\x9C" "bung.wav"}) {
            // create_directories makes every missing parent; for "Name.dat" the parent is the root
            // itself.
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << file;
        }
    }
    void TearDown() override { fs::remove_all(root); }

    std::string at(const std::string& relative) const { return (root / relative).string(); }

    const fs::path root = fs::temp_directory_path() / ("nerq_course_file_" + std::to_string(::getpid()));
    const std::string dir = root.string();
};

TEST_F(FindCourseFileTest, FindsEachElementIgnoringAsciiCase) {
    const std::pair<const char*, std::string> cases[] = {
        {R"(GR\JWL\RuPtPat.txt)", "GR/JWL/RuPtPat.txt"},
        {R"(gr\jwl\RUPTPAT.TXT)", "GR/JWL/RuPtPat.txt"},
        {"Gr/enklit.TXT", "GR/Enklit.txt"},
        {R"(\gr\\enklit.txt\)", "GR/Enklit.txt"},
        {"ton/\xC3\x9C" "BUNG.wav", "Ton/\xC3\x9C" "bung.wav"},
    };
    for (const auto& [relative, expected] : cases) {
        EXPECT_EQ(findCourseFile(dir, relative), at(expected)) << relative;
    }
    // A dir already ending in "/" gets no second slash, and a folder is found like a file.
    EXPECT_EQ(findCourseFile(dir + "/", "gr"), at("GR"));
}

TEST_F(FindCourseFileTest, ExactNameWinsOverOneDifferingInCase) {
    EXPECT_EQ(findCourseFile(dir, "NAME.DAT"), at("NAME.DAT"));
    EXPECT_EQ(findCourseFile(dir, "Name.dat"), at("Name.dat"));
    // Neither is exact: the first in byte order, whatever order the folder lists them in.
    EXPECT_EQ(findCourseFile(dir, "name.Dat"), at("NAME.DAT"));
}

TEST_F(FindCourseFileTest, NothingMatchingGivesThePathAsGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(GR\JWL\fehlt.txt)", "/GR/JWL/fehlt.txt"},
        {R"(gr\fehlt\RuPtPat.txt)", "/gr/fehlt/RuPtPat.txt"},
        {"ton/\xC3\xBC" "bung.wav", "/ton/\xC3\xBC" "bung.wav"},  // non-ASCII letters keep their case
        {R"(GR\Enklit.txt\mehr)", "/GR/Enklit.txt/mehr"},
    };
    for (const auto& [relative, expected] : cases) {
        EXPECT_EQ(findCourseFile(dir, relative), dir + expected) << relative;
    }
}

}  // namespace
}  // namespace nerq::env
