/*
 * Checks the three path helpers against real folders in a fresh test folder, covering the root,
 * repeated slashes, relative paths and names that must be refused.
 */
#include "widgets/folder_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/test_folder.h"

namespace nerq::widgets {
namespace {

// Two or more trailing slashes collapse to one, and "/" stays as it is.
TEST(FolderPath, TrailingSlash) {
    for (const auto& [path, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"/home/anna", "/home/anna/"}, {"/home/anna/", "/home/anna/"}, {"/home/anna//", "/home/anna/"},
             {"/", "/"}}) {
        EXPECT_EQ(withTrailingSlash(path), expected) << path;
    }
}

TEST(FolderPath, TheNearestFolderThatExists) {
    stream::TestFolder folder;
    std::filesystem::create_directories(folder.path("a/b"));
    // A file next to the folders shows that only directories count when walking up.
    folder.write("a/file", "x");
    struct Case {
        std::string path;
        std::string expected;
    };
    // The "/nerq-gone-folder" cases assume no such folder exists at the root; the relative one
    // runs out of elements and yields "", since nothing above its first element is tried.
    for (const auto& [path, expected] : std::initializer_list<Case>{
             {folder.path("a/b"), folder.path("a/b")},
             {folder.path("a/b/"), folder.path("a/b")},
             {folder.path("a/b/c"), folder.path("a/b")},
             {folder.path("a/b/c/d/e"), folder.path("a/b")},
             {folder.path("a/gone"), folder.path("a")},
             {folder.path("a/file"), folder.path("a")},  // a file is no folder
             {"/nerq-gone-folder/x", "/"},
             {"/", "/"},
             {"nerq-gone-folder/x", ""},
             {"", ""}}) {
        EXPECT_EQ(nearestExistingFolder(path), expected) << path;
    }
}

// Every refused name either is empty, is "." or "..", or holds a "/", including the absolute
// "/tmp".
TEST(FolderPath, ANewFolderIsOnePlainName) {
    EXPECT_EQ(newFolderPath("/home/anna", "Aufnahmen"), "/home/anna/Aufnahmen");
    EXPECT_EQ(newFolderPath("/home/anna/", "neuer Ordner"), "/home/anna/neuer Ordner");
    EXPECT_EQ(newFolderPath("/", "x"), "/x");
    for (const char* bad : {"", ".", "..", "a/b", "../x", "/tmp"}) EXPECT_FALSE(newFolderPath("/home/anna", bad)) << bad;
}

}  // namespace
}  // namespace nerq::widgets
