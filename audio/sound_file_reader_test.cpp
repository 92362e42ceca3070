// Reading sound file parts through kept descriptors: what a read gives, and that a file changed
// on disk is read as it now is, never through the descriptor of the file it replaced.
#include "audio/sound_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/stream/test_folder.h"
#include "platform/watch/watch_test_util.h"

namespace nerq::audio {
namespace {

std::string text(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<nichts>");
}

class SoundFileReaderTest : public ::testing::Test {
protected:
    stream::TestFolder folder;
    SoundFileReader reader;
};

TEST_F(SoundFileReaderTest, ReadsThePartAskedForAndLessAtTheEnd) {
    const std::string file = folder.write("RUSSWB00.rso", "0123456789");
    EXPECT_EQ(text(reader.read(file, 2, 3)), "234");
    EXPECT_EQ(text(reader.read(file, 7, 10)), "789");  // cut short: the caller fills in silence
    EXPECT_EQ(text(reader.read(file, 20, 4)), "");
    EXPECT_EQ(text(reader.read(file, 0, 0)), "");
}

TEST_F(SoundFileReaderTest, GivesNothingForWhatIsNotARegularFile) {
    EXPECT_EQ(text(reader.read(folder.path("fehlt.rso"), 0, 4)), "<nichts>");
    EXPECT_EQ(text(reader.read(folder.path(""), 0, 4)), "<nichts>");
    const std::string fifo = folder.path("rohr.rso");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(text(reader.read(fifo, 0, 4)), "<nichts>");  // refused, never waited for
}

// A dictionary built anew replaces its sound file by a rename; the next word comes from the
// new file. Deleting the file gives nothing, as a missing file does.
TEST_F(SoundFileReaderTest, AFileReplacedOrDeletedIsReadAsItNowIs) {
    const std::string file = folder.write("RUSSWB00.rso", "alter Klang");
    EXPECT_EQ(text(reader.read(file, 0, 4)), "alte");
    const std::string fresh = folder.write("neu.tmp", "neuer Klang");
    ASSERT_EQ(std::rename(fresh.c_str(), file.c_str()), 0);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(text(reader.read(file, 0, 4)), "neue");
    std::filesystem::remove(file);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(text(reader.read(file, 0, 4)), "<nichts>");
    folder.write("RUSSWB00.rso", "wieder da");
    EXPECT_EQ(text(reader.read(file, 0, 6)), "wieder");
}

// More files than are kept open at once are all still read right.
TEST_F(SoundFileReaderTest, ManyFilesAreEachReadRight) {
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 40; ++i) {
            const std::string name = "klang" + std::to_string(i) + ".wav";
            const std::string file = round == 0 ? folder.write(name, "Datei " + std::to_string(i)) : folder.path(name);
            EXPECT_EQ(text(reader.read(file, 6, 2)), std::to_string(i)) << name;
        }
}

}  // namespace
}  // namespace nerq::audio
