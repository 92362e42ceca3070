/*
 * Runs the page file writer in a throwaway folder. A second write replaces the first whole and
 * leaves mode 0600, and a write into a missing folder fails. A forked child that keeps the file
 * open is reported by heldOpenElsewhere until it is killed and reaped.
 */
#include "player/run/page_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "common/stream/test_folder.h"

namespace nerq::player {
namespace {

TEST(PageFile, WrittenWholeWithPrivateMode) {
    stream::TestFolder folder;
    const std::string path = folder.path("$GRK0001.rrt");
    ASSERT_TRUE(writePageFile(path, "erste Seite\r\n"));
    ASSERT_TRUE(writePageFile(path, "zweite\r\n"));
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, "zweite\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Masking with 0777 drops the file-type bits, so only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PageFile, MissingFolderIsAFailure) {
    stream::TestFolder folder;
    EXPECT_FALSE(writePageFile(folder.path("fehlt/$GRK0001.rrt"), "x"));
}

TEST(PageFile, HeldOpenByAnotherProcessIsSeen) {
    stream::TestFolder folder;
    const std::string path = folder.path("$GRK0002.rrt");
    ASSERT_TRUE(writePageFile(path, "Seite"));
    EXPECT_FALSE(heldOpenElsewhere(path));
    int ready[2];
    // The pipe makes the parent wait until the child has really opened the file; without it the
    // check below could run before the open and see nothing.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        (void)::write(ready[1], "x", 1);
        ::sleep(30);
        ::close(fd);
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(heldOpenElsewhere(path));
    // Writing waits for the reader, then goes ahead whole when it keeps the file.
    EXPECT_TRUE(writePageFile(path, "neu", std::chrono::milliseconds(100)));
    ::kill(reader, SIGKILL);
    ::waitpid(reader, nullptr, 0);
    // After waitpid the child and its descriptor are gone, so nothing holds the file any more.
    EXPECT_FALSE(heldOpenElsewhere(path));
}

}  // namespace
}  // namespace nerq::player
