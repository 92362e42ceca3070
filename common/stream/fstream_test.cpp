/*
 * Exercises TFStream against real files in a temporary folder: buffer sizing and the allocation
 * fallback, opening failures and their reasons, byte reads across blocks with the end callback,
 * push-back, seeking and the block reads it causes, files changing size while open, CR-ended
 * lines, the position-keyed read mode, and writing through the buffer. Each test builds its files
 * through a TestFolder, opens a stream and compares bytes, positions, eof() and the raised error
 * texts. Expected errors are matched as whole strings, so a change of wording or of the file name
 * part fails the test.
 */
#include "common/stream/fstream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "common/stream/regular_file.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::stream {
namespace {

// The highest position a 32-bit stream can reach; tests seek to it and expect it as size() of a
// file grown past the limit.
constexpr std::int32_t kMaxPosition = std::numeric_limits<std::int32_t>::max();

// Returns the message of the NerqError that action raises, or "(no error)" so that a missing error
// fails the comparison with a readable value; any other exception is not caught and fails the test
// itself.
template <class Action>
std::string errorOf(Action&& action) {
    try {
        action();
    } catch (const NerqError& error) {
        return error.what();
    }
    return "(no error)";
}

// The form the stream's raised errors take here: the German text as text::de gives it, a CR, then
// the file name. The openWrite failure uses a different form, name first in quotes and no CR, so
// those tests spell it out.
std::string errorText(std::string_view german, const std::string& file) {
    return text::de(german) + '\r' + file;
}

// Bytes that differ from their neighbours, so that a byte read from a wrong place shows.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // The i / 256 term makes bytes 256 apart differ: byte 0 is 0, byte 256 is (1792 + 1) & 0xFF =
    // 1.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Produces what the stream's read mode 3 undoes, since XOR with the same key restores the byte:
// offset 0 is keyed with 1, and offset 255 with (255 + 1) & 0xFF = 0, so it is stored unchanged.
std::string positionKeyed(std::string_view plain) {
    std::string stored(plain);
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = char(stored[i] ^ char((i + 1) & 0xFF));
    return stored;
}

// Stops as soon as eof() turns true, which happens right after the last byte is read, so neither
// the end error nor an end callback is reached.
std::string readAll(TFStream& stream) {
    std::string bytes;
    while (!stream.eof()) bytes += stream.readByte();
    return bytes;
}

// Every test gets a fresh folder, so files of the same name in different tests do not meet.
class FStreamTest : public ::testing::Test {
protected:
    TestFolder folder;
};

TEST(FStreamBufferTest, SizeIsCappedAndNeverEmpty) {
    const struct {
        std::int32_t asked, used;
    } cases[] = {{65520, 32752}, {61440, 32752}, {32753, 32752}, {32752, 32752},
                 {1000, 1000},   {0, 256},       {-5, 256}};
    // The pairs trace the constructor's two clamps: anything above kMaxBufferSize (32753, 61440,
    // 65520) becomes 32752, anything below 1 (0, -5) becomes kMinBufferSize, and a size between,
    // such as 1000, is kept.
    for (const auto& c : cases) EXPECT_EQ(TFStream(c.asked).bufferSize(), c.used) << c.asked;
}

// Allocation fails for blocks larger than `limit` bytes.
class TightStream : public TFStream {
public:
    // Always asks the largest buffer, so the halving in the test starts at 32752.
    TightStream(std::size_t limit, std::string name) : TFStream(kMaxBufferSize, std::move(name)), limit_(limit) {}

protected:
    // A null result is the base class's sign of no memory, which makes the stream try a smaller
    // buffer.
    std::unique_ptr<char[]> allocate(std::size_t bytes) override {
        return bytes > limit_ ? nullptr : TFStream::allocate(bytes);
    }

private:
    std::size_t limit_;
};

TEST_F(FStreamTest, FailedAllocationHalvesTheBufferDownTo256) {
    const std::string file = folder.write("data", "abc");
    TightStream roomy(5000, file);
    ASSERT_TRUE(roomy.openRead());
    // Each refused allocation halves the size: 8188 still exceeds what a 5000-byte limit allows,
    // 4094 does not, and the bytes read come out whole with the smaller buffer.
    EXPECT_EQ(roomy.bufferSize(), 4094);  // 32752 -> 16376 -> 8188 -> 4094
    EXPECT_EQ(readAll(roomy), "abc");

    // A limit of 200 lies below kMinBufferSize, so even the smallest buffer fails; then openRead
    // raises "Speichermangel" instead of returning false and leaves no file open.
    TightStream starved(200, file);
    EXPECT_EQ(errorOf([&] { starved.openRead(); }), errorText("Speichermangel", file));
    EXPECT_FALSE(starved.isOpen());
}

TEST_F(FStreamTest, OpeningFailuresAnswerFalseWithTheReason) {
    TFStream stream;
    EXPECT_FALSE(stream.openRead(folder.path("missing")));
    EXPECT_EQ(stream.openResult(), ENOENT);
    // An empty name gives the folder's own path, so this is the directory case.
    EXPECT_FALSE(stream.openRead(folder.path("")));
    EXPECT_EQ(stream.openResult(), EISDIR);
    // A FIFO in place of a data file is refused at once instead of blocking the reader.
    ASSERT_EQ(::mkfifo(folder.path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(stream.openRead(folder.path("fifo")));
    EXPECT_EQ(stream.openResult(), kNotRegularFile);
    // A refused opening leaves the stream closed and at its end, as before any opening.
    EXPECT_FALSE(stream.isOpen());
    EXPECT_TRUE(stream.eof());
    // The same stream opens a good file after the failures, and the kept reason goes back to 0.
    EXPECT_TRUE(stream.openRead(folder.write("data", "x")));
    EXPECT_EQ(stream.openResult(), 0);
}

TEST_F(FStreamTest, ReadingPastTheEndRaisesOrAsksTheEndCallback) {
    const std::string file = folder.write("three", "xyz");
    TFStream stream(TFStream::kMaxBufferSize, file);
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(stream.readByte(), 'x');
    EXPECT_EQ(stream.readByte(), 'y');
    EXPECT_FALSE(stream.eof());
    EXPECT_EQ(stream.readByte(), 'z');
    // eof() is already true after the last byte, before any read has failed.
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(errorOf([&] { stream.readByte(); }), errorText("Leseversuch nach Dateiende", file));

    stream.setEndCallback([] { return '_'; });
    // With a callback each read past the end gives its answer and does not move the position,
    // which stays at the three bytes of the file.
    EXPECT_EQ(stream.readByte(), '_');
    EXPECT_EQ(stream.readByte(), '_');
    EXPECT_EQ(stream.position(), 3);
}

TEST_F(FStreamTest, EmptyFileIsAtItsEndFromTheStart) {
    const std::string file = folder.write("empty", "");
    TFStream stream(16, file);
    ASSERT_TRUE(stream.openRead());
    // An empty file is at its end straight after opening; readLine gives an empty line and a read
    // still raises.
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(stream.size(), 0);
    EXPECT_EQ(stream.readLine(), "");
    EXPECT_EQ(errorOf([&] { stream.readByte(); }), errorText("Leseversuch nach Dateiende", file));
}

TEST_F(FStreamTest, ReadsEveryByteAcrossBlocksAndYieldsPerBlock) {
    const std::string bytes = pattern(1000);
    TFStream stream(7, folder.write("data", bytes));
    int blocks = 0;
    stream.setYield([&] { ++blocks; });
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(readAll(stream), bytes);
    EXPECT_EQ(stream.position(), 1000);
    // 142 blocks of 7 hold 994 bytes and a 143rd holds the last 6; the count shows the yield runs
    // once per block read and not again when the end is found.
    EXPECT_EQ(blocks, 143);  // ceil(1000 / 7)
}

TEST_F(FStreamTest, ByteOrderMarkIsSkippedWhenTheBufferIsNew) {
    const std::string file = folder.write("bom", "\xEF\xBB\xBF" "ab");
    TFStream stream(16, file);
    ASSERT_TRUE(stream.openRead());
    // size() leaves out the three mark bytes, and pushBack at position 0 raises even though the
    // mark lies before it.
    EXPECT_EQ(stream.size(), 2);
    EXPECT_EQ(errorOf([&] { stream.pushBack(); }), errorText("TFStream:Charback bei Zeichen 0", file));
    EXPECT_EQ(stream.readByte(), 'a');
    EXPECT_EQ(stream.position(), 1);
    stream.seek(0);  // positions count after the mark
    EXPECT_EQ(readAll(stream), "ab");

    // The kept buffer means the mark is not looked for at this opening; close() frees the buffer,
    // so the next openRead skips the mark again.
    ASSERT_TRUE(stream.openRead());  // the buffer is kept: the mark is read as data
    EXPECT_EQ(stream.readByte(), '\xEF');

    stream.close();
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(stream.readByte(), 'a');

    // A file holding only the mark has no data after it and is at its end at once.
    TFStream onlyMark(16, folder.write("only", "\xEF\xBB\xBF"));
    ASSERT_TRUE(onlyMark.openRead());
    EXPECT_TRUE(onlyMark.eof());
}

TEST_F(FStreamTest, PushBackStepsBackInsideAndAcrossBlocks) {
    const std::string file = folder.write("data", "abcdefghij");
    TFStream stream(4, file);
    ASSERT_TRUE(stream.openRead());
    // Nothing read yet, so there is nothing to give back and the error names character 0.
    EXPECT_EQ(errorOf([&] { stream.pushBack(); }), errorText("TFStream:Charback bei Zeichen 0", file));
    for (int i = 0; i < 5; ++i) stream.readByte();  // "e" is the first byte of the second block
    stream.pushBack();
    stream.pushBack();  // back across the block start
    // With 4-byte blocks the second pushBack lands on "d" in the first block, which the stream has
    // to reach again after reading the second.
    EXPECT_EQ(stream.position(), 3);
    EXPECT_EQ(stream.readByte(), 'd');
    EXPECT_EQ(stream.readByte(), 'e');
    // After seeking to the end, pushBack steps back onto the last byte and clears the end flag
    // until that byte is read again.
    stream.seek(10);
    stream.pushBack();
    EXPECT_FALSE(stream.eof());
    EXPECT_EQ(stream.readByte(), 'j');
    EXPECT_TRUE(stream.eof());
}

TEST_F(FStreamTest, PushBackOfTheEndCharacterGivesItAgain) {
    TFStream stream(16, folder.write("data", "ab"));
    stream.setEndCallback([] { return '_'; });
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(readAll(stream), "ab");
    EXPECT_EQ(stream.readByte(), '_');
    // The first pushBack after an answered end character changes nothing, since the next read
    // answers again; of the following two, one is absorbed the same way and the other steps back
    // over "b".
    stream.pushBack();
    EXPECT_EQ(stream.readByte(), '_');
    stream.pushBack();
    stream.pushBack();
    EXPECT_EQ(stream.readByte(), 'b');
}

TEST_F(FStreamTest, SeekReachesEveryTarget) {
    const std::string bytes = pattern(1000);
    TFStream stream(16, folder.write("data", bytes));
    ASSERT_TRUE(stream.openRead());
    // The targets move both ways, straddle the 16-byte block edges (15, 16, 17), and include the
    // end; eof() is true only at 1000 or beyond.
    for (std::int32_t target : {500, 505, 498, 0, 999, 3, 16, 15, 17, 1000, 640, 639, 600}) {
        stream.seek(target);
        EXPECT_EQ(stream.position(), target);
        EXPECT_EQ(stream.eof(), target >= 1000) << target;
        if (target < 1000) {
            EXPECT_EQ(stream.readByte(), bytes[std::size_t(target)]) << target;
        }
    }
}

// The yield count tells how many blocks were read: a seek within the usable part of the buffer
// reads nothing, a forward seek beyond it reads a block starting at the target, and a backward one
// reads a block placed mostly before the target, so that further backward seeks nearby stay inside
// it.
TEST_F(FStreamTest, SeekStaysInsideTheBufferAndGoingBackKeepsRoomBehind) {
    TFStream stream(16, folder.write("data", pattern(1000)));
    int blocks = 0;
    stream.setYield([&] { ++blocks; });
    ASSERT_TRUE(stream.openRead());
    stream.seek(500);  // forward: block 500..515 at index 1
    stream.seek(513);  // index 14 = count - 2: inside
    EXPECT_EQ(blocks, 1);
    stream.seek(514);  // index 15 = count - 1: outside the usable part, block 514..529
    EXPECT_EQ(blocks, 2);
    stream.seek(513);  // back: block 499..514, 7/8 of 16 bytes before the target
    EXPECT_EQ(blocks, 3);
    stream.seek(501);  // index 3
    stream.seek(500);  // index 2
    EXPECT_EQ(blocks, 3);
    stream.seek(499);  // index 1: read again
    EXPECT_EQ(blocks, 4);
}

TEST_F(FStreamTest, SeekErrorsAndOpeningOnDemand) {
    const std::string file = folder.write("data", "0123456789");
    TFStream stream(16, file);
    // A negative position raises before any file is touched, with the name in the message.
    EXPECT_EQ(errorOf([&] { stream.seek(-1); }), errorText("TFStream.Seek( <0 )", file));
    stream.seek(4);  // opens the named file
    EXPECT_TRUE(stream.isOpen());
    EXPECT_EQ(stream.readByte(), '4');

    // Seeking on a stream whose file is missing raises nothing; the stream stays closed and at its
    // end.
    TFStream missing(16, folder.path("missing"));
    missing.seek(4);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_TRUE(missing.eof());
}

TEST_F(FStreamTest, SeekFarBeyondTheEndAndBack) {
    const std::string file = folder.write("data", "0123456789");
    TFStream stream(16, file);
    ASSERT_TRUE(stream.openRead());
    // Positions up to the 32-bit maximum are kept as given and mean the end; seeking back from
    // there still reads the right byte.
    for (std::int32_t target : {1'000'000, kMaxPosition}) {
        stream.seek(target);
        EXPECT_EQ(stream.position(), target);
        EXPECT_TRUE(stream.eof());
        EXPECT_EQ(errorOf([&] { stream.readByte(); }), errorText("Leseversuch nach Dateiende", file));
        stream.seek(2);
        EXPECT_EQ(stream.readByte(), '2');
    }
}

TEST_F(FStreamTest, FileShrinkingOrGrowingUnderAnOpenStream) {
    const std::string bytes = pattern(100);
    const std::string file = folder.write("data", bytes);
    TFStream stream(8, file);
    ASSERT_TRUE(stream.openRead());
    for (int i = 0; i < 4; ++i) stream.readByte();
    // The 8-byte block already holds bytes 0 to 7, so after the file shrinks to 6, size() reports
    // 6 yet reads go on from the buffer up to position 8; only the next block read finds the end.
    ASSERT_EQ(::truncate(file.c_str(), 6), 0);
    EXPECT_EQ(stream.size(), 6);
    for (int i = 4; i < 8; ++i) stream.readByte();  // still from the buffer
    EXPECT_EQ(errorOf([&] { stream.readByte(); }), errorText("Leseversuch nach Dateiende", file));
    // Seeking back reads the shortened file again from position 2.
    stream.seek(2);
    EXPECT_EQ(stream.readByte(), bytes[2]);

    folder.write("data", "xyz");
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(readAll(stream), "xyz");
    // Bytes appended after the end was reached are still found: the end is looked up in the file
    // again instead of being fixed at opening.
    std::ofstream(file, std::ios::app) << "uv";
    EXPECT_EQ(stream.readByte(), 'u');
    EXPECT_EQ(stream.readByte(), 'v');
    EXPECT_TRUE(stream.eof());
}

TEST_F(FStreamTest, FilesBeyond32BitPositions) {
    const std::string huge = folder.path("huge");
    { std::ofstream create(huge); }
    // A file of 3 GiB lies beyond what 32-bit positions reach, so openRead refuses it with EFBIG.
    ASSERT_EQ(::truncate(huge.c_str(), 3LL << 30), 0);  // sparse: no disk space used
    TFStream stream(16, huge);
    EXPECT_FALSE(stream.openRead());
    EXPECT_EQ(stream.openResult(), EFBIG);

    // A file that grows past the limit while open ends there.
    const std::string growing = folder.write("growing", "abc");
    TFStream open(16, growing);
    ASSERT_TRUE(open.openRead());
    // The file grows while open; size() is capped at the limit, and the last two reachable
    // positions read the zero bytes of the sparse region.
    ASSERT_EQ(::truncate(growing.c_str(), 3LL << 30), 0);
    EXPECT_EQ(open.size(), kMaxPosition);
    open.seek(kMaxPosition - 2);
    EXPECT_EQ(open.readByte(), '\0');
    EXPECT_EQ(open.readByte(), '\0');
    EXPECT_EQ(open.position(), kMaxPosition);
    EXPECT_TRUE(open.eof());
    EXPECT_EQ(errorOf([&] { open.readByte(); }), errorText("Leseversuch nach Dateiende", growing));
}

TEST_F(FStreamTest, ReadLineKeepsCapacityAndDropsTheRest) {
    TFStream stream(16, folder.write("data", "abcdefg\r\nxy"));
    ASSERT_TRUE(stream.openRead());
    char line[5] = "????";
    // Capacity 5 stores "abcd" and the zero, the rest "efg" is read and dropped, and the CR LF is
    // consumed too: 7 letters plus 2 give position 9.
    EXPECT_EQ(stream.readLine(line, 5), 4);
    EXPECT_STREQ(line, "abcd");
    EXPECT_TRUE(stream.lastLineCrLf());
    EXPECT_EQ(stream.position(), 9);
    EXPECT_EQ(stream.readLine(line, 5), 2);
    EXPECT_STREQ(line, "xy");
    EXPECT_FALSE(stream.lastLineCrLf());
    EXPECT_TRUE(stream.eof());
    // At the end readLine stores an empty string and returns 0.
    EXPECT_EQ(stream.readLine(line, 5), 0);
    EXPECT_STREQ(line, "");
}

TEST_F(FStreamTest, LinesEndAtCrOnly) {
    using namespace std::string_literals;
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
        std::vector<bool> crLf;
    } cases[] = {
        {"", {}, {}},
        {"a\r\nb", {"a", "b"}, {true, false}},
        {"a\rb\r", {"a", "b"}, {false, false}},
        {"a\r\r\nb\r\n", {"a", "", "b"}, {false, true, true}},
        {"abc\r\n\r\n", {"abc", ""}, {true, true}},
        {"x\0y\xFF\r\nz"s, {"x\0y\xFF"s, "z"}, {true, false}},
        {"one\ntwo\n", {"one\ntwo\n"}, {false}},  // bare LF ends no line
    };
    // Buffers of 3 and 4 bytes put a CR and the following LF in different blocks, so the look for
    // the LF after a CR has to read a new block.
    for (std::int32_t bufferSize : {3, 4, 32752}) {
        for (const auto& c : cases) {
            TFStream stream(bufferSize, folder.write("data", c.bytes));
            ASSERT_TRUE(stream.openRead());
            std::vector<std::string> lines;
            std::vector<bool> crLf;
            // Reading until eof() means a file ending in CR LF gives no trailing empty line:
            // "abc\r\n\r\n" gives two lines, and "a\r\r\nb" gives "a" without LF, then an empty
            // line ended by CR LF.
            while (!stream.eof()) {
                lines.push_back(stream.readLine());
                crLf.push_back(stream.lastLineCrLf());
            }
            EXPECT_EQ(lines, c.lines) << "buffer " << bufferSize;
            EXPECT_EQ(crLf, c.crLf) << "buffer " << bufferSize;
        }
    }
}

TEST_F(FStreamTest, VeryLongLine) {
    const std::string longLine(100'000, 'w');
    TFStream stream(TFStream::kMaxBufferSize, folder.write("data", longLine + "\r\nnext\r\n"));
    ASSERT_TRUE(stream.openRead());
    // The line is three times longer than the buffer, so it is gathered over several blocks.
    EXPECT_EQ(stream.readLine(), longLine);
    EXPECT_EQ(stream.readLine(), "next");

    stream.seek(0);
    std::vector<char> line(32768, '?');
    // A capacity of 32768 keeps 32767 bytes; the rest of the line and its CR LF are dropped, so
    // the next line follows.
    EXPECT_EQ(stream.readLine(line.data(), 32768), 32767);
    EXPECT_EQ(std::string(line.data()), longLine.substr(0, 32767));
    EXPECT_EQ(stream.readLine(), "next");
}

TEST_F(FStreamTest, PositionKeyedMode) {
    TFStream start(16, folder.write("start", "\x5A\x5B"));
    start.setReadMode(TFStream::kPositionKeyedMode);
    ASSERT_TRUE(start.openRead());
    // Offset 0 is keyed with 1 and offset 1 with 2, which turns the stored pair into the expected
    // one.
    EXPECT_EQ(readAll(start), "\x5B\x59");

    // Offsets beyond 255 wrap; every block is keyed by its own offset.
    const std::string plain = "[entry]\r\n" + pattern(600);
    TFStream stream(64, folder.write("stored", positionKeyed(plain)));
    ASSERT_TRUE(stream.openRead());
    // Read in plain mode, the first stored byte is "[" XOR 1.
    EXPECT_EQ(stream.readByte(), 'Z');  // how a reader recognises the form
    stream.setReadMode(TFStream::kPositionKeyedMode);
    EXPECT_EQ(stream.readByte(), 'e');  // the change goes on at the same position
    stream.seek(0);
    EXPECT_EQ(stream.readLine(), "[entry]");
    EXPECT_EQ(readAll(stream), pattern(600));
    // Offset 300 is keyed with 301 & 0xFF = 45, so a correct byte here shows the key wraps and
    // follows the offset after a seek.
    stream.seek(300);
    EXPECT_EQ(stream.readByte(), plain[300]);
}

TEST_F(FStreamTest, WritingFillsWholeBlocksBeforeTheFlush) {
    const std::string file = folder.path("out");
    const std::string bytes = pattern(40000);
    // The asked size is capped to 32752; 40000 bytes fill one whole block, which is written at
    // once, and the other 7248 stay buffered until flush().
    TFStream stream(65520, file);
    int blocks = 0;
    stream.setYield([&] { ++blocks; });
    stream.openWrite();
    stream.writeBlock(bytes.data(), bytes.size());
    EXPECT_EQ(std::filesystem::file_size(file), 32752u);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(stream.position(), 40000);
    stream.flush();
    EXPECT_EQ(std::filesystem::file_size(file), 40000u);
    EXPECT_EQ(blocks, 2);
    stream.close();
    EXPECT_EQ(TestFolder::read(file), bytes);
}

TEST_F(FStreamTest, WriteBytesStringsAndLines) {
    const std::string file = folder.path("out");
    {
        // A 4-byte buffer makes these 15 bytes pass through several block writes; writeLine keeps
        // the zero inside its text and adds CR LF, giving 1 + 3 + 5 + 2 + 4 bytes.
        TFStream stream(4, file);
        stream.openWrite(0600);
        stream.writeByte('#');
        stream.writeString("abc");
        stream.writeLine(std::string("x\0y", 3));
        stream.writeLine("");
        stream.writeString("tail");
    }  // destroying the stream writes the rest
    EXPECT_EQ(TestFolder::read(file), std::string("#abcx\0y\r\n\r\ntail", 15));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The permission bits given to openWrite reach the created file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FStreamTest, SeekWhileWritingMovesTheNextBytes) {
    const std::string file = folder.path("out");
    TFStream stream(16, file);
    stream.openWrite();
    stream.writeString("abcdef");
    // Seeking back to 2 makes "XY" replace "cd", while "ef" already written stays.
    stream.seek(2);
    stream.writeString("XY");
    stream.close();
    EXPECT_EQ(TestFolder::read(file), "abXYef");
}

TEST_F(FStreamTest, ReopeningForReadingWritesWhatIsBuffered) {
    const std::string file = folder.path("out");
    TFStream stream(16, file);
    stream.openWrite();
    stream.writeString("abc");
    // Opening for reading writes the three buffered bytes first, so they can be read back.
    ASSERT_TRUE(stream.openRead());
    EXPECT_EQ(readAll(stream), "abc");
}

TEST_F(FStreamTest, WriteErrors) {
    const std::string unwritable = folder.path("no-folder/out");
    TFStream stream(16, unwritable);
    EXPECT_EQ(errorOf([&] { stream.openWrite(); }),
              '"' + unwritable + "\" kann nicht geschrieben werden");

    const std::string file = folder.write("data", "abc");
    ASSERT_TRUE(stream.openRead(file));
    // A stream opened for reading refuses writes with the same message as a failed openWrite.
    EXPECT_EQ(errorOf([&] { stream.writeByte('x'); }), '"' + file + "\" kann nicht geschrieben werden");

    // Writes to this device fail for lack of space, so flush raises; after that, new bytes make
    // close() raise too, and the file is closed all the same.
    TFStream full(16, "/dev/full");
    full.openWrite();
    full.writeString("abc");
    EXPECT_EQ(errorOf([&] { full.flush(); }), errorText("Datenträger voll oder schreibgeschützt", "/dev/full"));
    full.writeString("abc");
    EXPECT_EQ(errorOf([&] { full.close(); }), errorText("Datenträger voll oder schreibgeschützt", "/dev/full"));
    EXPECT_FALSE(full.isOpen());
}

TEST_F(FStreamTest, ClosedStreamIsAtItsEnd) {
    const std::string file = folder.write("data", "abc");
    TFStream stream(16, file);
    ASSERT_TRUE(stream.openRead());
    stream.readByte();
    // After close() the stream behaves as at the end of a file: reads raise, readLine gives an
    // empty line.
    stream.close();
    EXPECT_FALSE(stream.isOpen());
    EXPECT_TRUE(stream.eof());
    EXPECT_EQ(errorOf([&] { stream.readByte(); }), errorText("Leseversuch nach Dateiende", file));
    EXPECT_EQ(stream.readLine(), "");
}

}  // namespace
}  // namespace nerq::stream
