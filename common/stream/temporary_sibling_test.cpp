/*
 * Tests the temporary-then-rename writer against real files in a fresh TestFolder. It checks which
 * leftover names the stale cleaner removes, and that locked, non-regular or linked leftovers stay.
 * It also checks that a live writer's temporary survives another writer, how the target's mode is
 * kept or given, and that links are written through. Each failure must report its errno while
 * leaving the target as it was and no temporary behind. Ages are made by setting modification
 * times back, since staleness is measured against kStaleTemporarySeconds.
 */
#include "common/stream/temporary_sibling.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iterator>

#include "common/stream/test_folder.h"

namespace nerq::stream {
namespace {

namespace fs = std::filesystem;

// symlink_status makes a link count as present without being followed, even when it dangles.
bool exists(const std::string& file) { return fs::exists(fs::symlink_status(file)); }

std::time_t minutesAgo(int minutes) { return std::time(nullptr) - minutes * 60; }

TEST(TemporarySiblingTest, StaleTemporariesOfTheTargetGoAndNothingElse) {
    struct Case {
        const char* name;
        int ageMinutes;
        unsigned forms;
        bool removed;
    };
    // Two minutes exceed kStaleTemporarySeconds; zero does not. The hidden form needs exactly six
    // letters or digits after ".user.reg.". The suffixed form also needs a digit or both cases, so
    // backup and BACKUP stay while abCdef goes. The numbered form needs digits, a dot and digits
    // after the tilde.
    const Case cases[] = {
        {".user.reg.a1B2c3", 2, kHiddenForm, true},
        {".user.reg.a1B2c3", 0, kHiddenForm, false},  // a writer may still be at work
        {"user.reg.Zx9Qw1", 2, kHiddenForm | kSuffixedForm, true},
        {"user.reg.Zx9Qw1", 2, kHiddenForm, false},  // that form only where it is asked for
        {"user.reg.~4711.0", 2, kNumberedForm, true},
        {"user.reg.~4711.0", 2, kHiddenForm, false},
        {"user.reg.~4711", 2, kNumberedForm, false},
        {".user.reg.a1B2c", 2, kHiddenForm, false},     // five characters: not ours
        {".user.reg.a1B2c3d", 2, kHiddenForm, false},
        {".user.reg.a1-2c3", 2, kHiddenForm, false},
        {".other.reg.a1B2c3", 2, kHiddenForm, false},  // another target's
        {"user.reg.backup", 2, kHiddenForm | kSuffixedForm | kNumberedForm, false},  // a user's copy
        {"user.reg.BACKUP", 2, kHiddenForm | kSuffixedForm | kNumberedForm, false},
        {"user.reg.abCdef", 2, kSuffixedForm, true},
        {"user.reg", 2, kHiddenForm | kSuffixedForm | kNumberedForm, false},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no other case's file takes part.
        TestFolder folder;
        const std::string file = folder.write(c.name, "x");
        setModificationTime(file, minutesAgo(c.ageMinutes));
        // The target user.reg itself need not exist; only the names beside it are judged.
        removeStaleTemporaries(folder.path("user.reg"), c.forms);
        EXPECT_EQ(!exists(file), c.removed) << c.name << " forms " << c.forms;
    }
}

TEST(TemporarySiblingTest, ALockedOrNonRegularTemporaryStays) {
    TestFolder folder;
    // Six capitals pass the hidden form, which asks only for letters or digits.
    const std::string locked = folder.write(".t.wav.AAAAAA", "x");
    setModificationTime(locked, minutesAgo(5));
    const int fd = ::open(locked.c_str(), O_RDONLY);
    // The lock sits on this descriptor, so the cleaner's own non-blocking lock on its separate
    // open fails.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::string directory = folder.path(".t.wav.BBBBBB");
    // A directory opens, but it is not a regular file, so it stays.
    fs::create_directory(directory);
    setModificationTime(directory, minutesAgo(5));
    const std::string aim = folder.write("precious", "keep");
    // The cleaner opens without following links, so opening this link fails: the link stays and
    // its aim is untouched.
    fs::create_symlink(aim, folder.path(".t.wav.CCCCCC"));
    removeStaleTemporaries(folder.path("t.wav"));
    EXPECT_TRUE(exists(locked)) << "its writer lives";
    EXPECT_TRUE(exists(directory));
    EXPECT_TRUE(exists(folder.path(".t.wav.CCCCCC")));
    EXPECT_EQ(TestFolder::read(aim), "keep");
    ::close(fd);
    // Closing released the lock and the file is still five minutes old, so this pass removes it.
    removeStaleTemporaries(folder.path("t.wav"));
    EXPECT_FALSE(exists(locked)) << "its writer is gone";
}

TEST(TemporarySiblingTest, ALiveTemporaryIsNotTakenByAnotherWriter) {
    TestFolder folder;
    const std::string target = folder.path("t.ini");
    TemporarySibling first(target, 0644);
    ASSERT_TRUE(first.valid());
    // Ten minutes back would make first's temporary removable but for its lock.
    setModificationTime(first.path(), minutesAgo(10));  // a slow writer
    // second's constructor runs the cleaner, which cannot lock first's file.
    TemporarySibling second(target, 0644);
    EXPECT_TRUE(exists(first.path()));
    ASSERT_TRUE(first.append("one", 3));
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(TestFolder::read(target), "one");
}

TEST(TemporarySiblingTest, ReplacesTheTargetKeepingItsModeOrGivingTheNewOne) {
    TestFolder folder;
    const std::string kept = folder.write("kept", "old");
    ::chmod(kept.c_str(), 0640);
    // 0600 goes unused: the commit takes the mode of the existing target.
    ASSERT_TRUE(replaceFileContent(kept, "new", 0600));
    const std::string fresh = folder.path("fresh");
    // With no target yet, fchmod gives the temporary 0604, and the file-creation mask does not
    // touch fchmod.
    ASSERT_TRUE(replaceFileContent(fresh, "new", 0604));
    struct stat info {};
    ::stat(kept.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ::stat(fresh.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(TestFolder::read(kept), "new");
    // Only kept and fresh remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("")), {}), 2) << "no temporary left";
}

TEST(TemporarySiblingTest, AnUncommittedTemporaryIsRemoved) {
    TestFolder folder;
    const std::string target = folder.write("t", "old");
    std::string name;
    {
        TemporarySibling temporary(target, 0600);
        name = temporary.path();
        ASSERT_TRUE(temporary.append("half", 4));
        EXPECT_TRUE(exists(name));
    }
    // The destructor removed it because no commit cleared its path.
    EXPECT_FALSE(exists(name));
    EXPECT_EQ(TestFolder::read(target), "old");
}

TEST(TemporarySiblingTest, ALinkIsWrittenThroughToItsTarget) {
    TestFolder folder;
    fs::create_directory(folder.path("real"));
    const std::string aim = folder.write("real/user.reg", "old");
    fs::create_symlink("real/user.reg", folder.path("user.reg"));
    // link2 names user.reg by an absolute path, and user.reg names real/user.reg relative to its
    // own folder; writeTarget follows both hops.
    fs::create_symlink(folder.path("user.reg"), folder.path("link2"));
    ASSERT_TRUE(replaceFileContent(folder.path("link2"), "new", 0600));
    // The rename landed on real/user.reg, so both links stay links.
    EXPECT_TRUE(fs::is_symlink(folder.path("user.reg")));
    EXPECT_TRUE(fs::is_symlink(folder.path("link2")));
    EXPECT_EQ(TestFolder::read(aim), "new");
    fs::create_symlink("real/notyet.reg", folder.path("dangling"));
    // The dangling link's aim has no status, so it becomes the write target and the file is made
    // under real.
    ASSERT_TRUE(replaceFileContent(folder.path("dangling"), "made", 0600));
    EXPECT_EQ(TestFolder::read(folder.path("real/notyet.reg")), "made");
}

TEST(TemporarySiblingTest, AFolderThatAllowsNoFileGivesNoTemporary) {
    TestFolder folder;
    TemporarySibling temporary(folder.path("missing/t"), 0600);
    // mkostemp fails in a folder that does not exist, so no descriptor is held and append and
    // commit answer false.
    EXPECT_FALSE(temporary.valid());
    EXPECT_FALSE(temporary.append("x", 1));
    EXPECT_FALSE(temporary.commit());
}

// The caller learns why a replacement failed, from the step that failed.
TEST(TemporarySiblingTest, AFailedReplacementNamesItsReason) {
    TestFolder folder;
    // Making the temporary fails with ENOENT.
    EXPECT_EQ(replaceFileContentReason(folder.path("missing/t"), "x", 0600), ENOENT);
    fs::create_directories(folder.path("dir/inside"));
    // The temporary is made beside dir and written, but renaming a file over a directory fails
    // with EISDIR. The destructor then removes the temporary.
    EXPECT_EQ(replaceFileContentReason(folder.path("dir"), "x", 0600), EISDIR);
    // Only dir remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("")), fs::directory_iterator()),
              1);  // no temporary left
    EXPECT_EQ(replaceFileContentReason(folder.path("t"), "x", 0600), 0);
}

// A write that stops half-way (a full disk, here the file size limit) keeps the old target.
TEST(TemporarySiblingTest, AWriteCutShortNamesItsReasonAndKeepsTheTarget) {
    TestFolder folder;
    const std::string target = folder.write("t", "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The first write stops at 4096 bytes and the next fails with EFBIG, so append fails and
    // commit is never tried.
    const int reason = replaceFileContentReason(target, std::string(10000, 'x'), 0600);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are put back before any check, so no expectation below runs under
    // them.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(reason, EFBIG);
    // The target keeps its old bytes.
    EXPECT_EQ(TestFolder::read(target), "old");
}

}  // namespace
}  // namespace nerq::stream
