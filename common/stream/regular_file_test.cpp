/*
 * Tests the regular-file gate with real paths in a temporary folder: which kinds of path open and
 * which reason each refused one leaves, whole-file reads with and without a limit, and the German
 * reason texts for known and unknown values.
 */
#include "common/stream/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stream/test_folder.h"
#include "common/text/codepage.h"

namespace nerq::stream {
namespace {

// Reads until read() gives 0 or fails; 64-byte chunks are enough for the short test content.
std::string readAll(int fd) {
    std::string data;
    char chunk[64];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) data.append(chunk, std::size_t(n));
    return data;
}

// A FIFO without a writer blocked open() for ever; it, a device and a directory are refused
// at once, with a reason each.
TEST(OpenRegularFile, OpensOnlyRegularFilesAndNamesTheReasonOtherwise) {
    TestFolder folder;
    const std::string file = folder.write("data.txt", "Inhalt");
    ASSERT_EQ(::mkfifo(folder.path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(file, folder.path("link-to-file"));
    // stat follows symbolic links, so a link to the file opens like the file and a link to the
    // FIFO is refused like the FIFO.
    std::filesystem::create_symlink(folder.path("fifo"), folder.path("link-to-fifo"));
    const std::vector<std::pair<std::string, int>> cases = {
        {file, 0},
        {folder.path("link-to-file"), 0},
        {folder.path("missing"), ENOENT},
        {folder.path("data.txt/below"), ENOTDIR},
        {folder.path(""), EISDIR},
        {folder.path("fifo"), kNotRegularFile},
        {folder.path("link-to-fifo"), kNotRegularFile},
        {"/dev/null", kNotRegularFile},
    };
    for (const auto& [path, reason] : cases) {
        // Starting at -1 means a call that leaves error untouched fails the comparison, even for
        // the success cases.
        int error = -1;
        const int fd = openRegularFile(path, error);
        EXPECT_EQ(error, reason) << path;
        if (reason != 0) {
            EXPECT_EQ(fd, -1) << path;
            continue;
        }
        ASSERT_GE(fd, 0) << path;
        EXPECT_EQ(readAll(fd), "Inhalt") << path;
        ::close(fd);
    }
}

// Reading whole files the same way: a FIFO is refused at once, a limit stops early.
TEST(ReadRegularFile, ReadsRegularFilesOnly) {
    TestFolder folder;
    const std::string file = folder.write("data.txt", "Inhalt");
    ASSERT_EQ(::mkfifo(folder.path("fifo").c_str(), 0600), 0);
    int error = -1;
    EXPECT_EQ(readRegularFile(file, error), "Inhalt");
    EXPECT_EQ(error, 0);
    // error is reused from the call before; limit 3 stops after three bytes.
    EXPECT_EQ(readRegularFile(file, error, 3), "Inh");
    EXPECT_EQ(readRegularFile(folder.path("fifo"), error), std::nullopt);
    EXPECT_EQ(error, kNotRegularFile);
    EXPECT_EQ(readRegularFile(folder.path("missing"), error), std::nullopt);
    EXPECT_EQ(error, ENOENT);
}

TEST(FileErrorText, GivesTheGermanReason) {
    EXPECT_EQ(fileErrorText(ENOENT), "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(fileErrorText(kNotRegularFile), text::de("keine gewöhnliche Datei (FIFO, Gerät oder Socket)"));
    EXPECT_EQ(fileErrorText(EACCES), "Keine Berechtigung");
    // A value without its own text falls to the default branch with its number.
    EXPECT_EQ(fileErrorText(4711), "Systemfehler 4711");
}

}  // namespace
}  // namespace nerq::stream
