/*
 * Tests createFolders in a per-process temp folder, with the creation callback recording every
 * reported folder into `created`. Cases check the parents-first order of reports and that existing
 * folders are neither made nor reported. They also check backslashes and trailing separators,
 * paths too short to do anything, and the message when a plain file stands where a folder must go.
 */
#include "common/env/create_folders.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text/nerq_error.h"

namespace nerq::env {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CreateFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root exists before each test, so it never appears among the reported folders.
        fs::create_directories(root);
        setFolderCreatedCallback([this](const std::string& folder) { created.push_back(folder); });
    }
    void TearDown() override {
        // Resetting to an empty function keeps the lambda, which captures this fixture, from being
        // called after the fixture is gone.
        setFolderCreatedCallback({});
        fs::remove_all(root);
    }

    const fs::path root = fs::temp_directory_path() / ("nerq_create_folders_" + std::to_string(::getpid()));
    const std::string dir = root.string();
    std::vector<std::string> created;
};

TEST_F(CreateFoldersTest, CreatesParentsFirstAndReportsEach) {
    createFolders(dir + "/a/b/c/");
    EXPECT_TRUE(fs::is_directory(root / "a/b/c"));
    EXPECT_THAT(created, ElementsAre(dir + "/a", dir + "/a/b", dir + "/a/b/c"));

    created.clear();
    createFolders(dir + "/a/b/c");
    // "/a/b/c" already exists, so only "d" is new and reported.
    createFolders(dir + "/a/b/d");
    EXPECT_THAT(created, ElementsAre(dir + "/a/b/d"));
}

TEST_F(CreateFoldersTest, AcceptsBackslashes) {
    // The doubled trailing backslash becomes two trailing slashes, both stripped; the space inside
    // "Seite 1" stays.
    createFolders(dir + R"(\Aufnahmen\Seite 1\\)");
    EXPECT_TRUE(fs::is_directory(root / "Aufnahmen/Seite 1"));
    EXPECT_THAT(created, ElementsAre(dir + "/Aufnahmen", dir + "/Aufnahmen/Seite 1"));
}

TEST_F(CreateFoldersTest, ShortPathsNeedNothing) {
    // "C:\\" becomes "C:" and "ab//" becomes "ab" once converted and stripped, both under 3
    // characters, so nothing is made in the working folder.
    for (const char* path : {"", "/", "ab", "C:\\", "ab//"}) {
        EXPECT_NO_THROW(createFolders(path)) << path;
    }
    EXPECT_THAT(created, IsEmpty());
}

TEST_F(CreateFoldersTest, FailureNamesTheFolderAndTheError) {
    std::ofstream(root / "datei") << "x";
    const auto message = [&](const std::string& path) {
        try {
            createFolders(path);
        } catch (const NerqError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // mkdir fails with EEXIST on the file, and isFolder rejects it, so the error carries that
    // code.
    const std::string expected = dir + "/datei\rkann nicht angelegt werden (" + std::to_string(EEXIST) + ")";
    // A file in the way is not a folder, even though the name already exists.
    EXPECT_EQ(message(dir + "/datei"), expected);
    // The deeper path recurses down to "datei" first, so the error names that file rather than the
    // requested path.
    EXPECT_EQ(message(dir + "/datei/unter/tiefer"), expected);
    EXPECT_THAT(created, IsEmpty());
}

}  // namespace
}  // namespace nerq::env
