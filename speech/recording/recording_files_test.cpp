/*
 * Tests the recording engine's work on files: deleting a page's recordings, splitting a page
 * pattern into folder and name, reading and applying a clean-up command, and making a recording
 * from a capture device. FileRecordings is built on a FakeCapture and a SimpleLoop. Its page
 * commands and device checks run from that loop, so a test drains or steps the loop before it
 * checks what happened. Clean-up takes its clock as the fourth constructor argument, so ages are
 * counted from a fixed time.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>

#include "common/env/message_box.h"
#include "platform/loop/simple_loop.h"
#include "speech/recording/clean_up.h"
#include "speech/recording/file_recordings.h"
#include "speech/recording/page_files.h"
#include "speech/recording/recording_test_util.h"

namespace nerq::speech::recording {
namespace {

using namespace testing;

// A tm_isdst of -1 lets mktime decide on daylight saving, so the given hour is the local clock
// hour on either side of a change.
std::time_t localTime(int year, int month, int day, int hour) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST_F(RecordingFolder, DeletesThePagesRegularFilesAfterYesOnly) {
    write(rec / "p12_1.wav");
    write(rec / "P12_2.WAV");
    write(rec / "p13_1.wav");
    write(rec / "p12_ro.wav");
    // Read-only to its owner; it is deleted anyway below, so deleting does not depend on the
    // file's own mode.
    fs::permissions(rec / "p12_ro.wav", fs::perms::owner_read);
    fs::create_directory(rec / "p12_dir.wav");
    write(outside / "p12_target.wav");
    fs::create_symlink(outside / "p12_target.wav", rec / "p12_link.wav");
    // Unlike in the export tests, this pattern carries its folder.
    const std::string pattern = (rec / "p12_*.wav").string();

    FakeCapture capture;
    loop::SimpleLoop loop;
    FileRecordings recordings(capture, loop);
    env::RecordedMessages boxes;
    // The question comes after the call, from the loop.
    const auto deleteCommand = [&] {
        const std::string reply = recordings.pageCommand('X', pattern);
        while (loop.processEvents()) {
        }
        return reply;
    };
    // A No leaves everything; exactly one question was shown.
    boxes.answers() = {env::BoxAnswer::No};
    EXPECT_EQ(deleteCommand(), "");
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_TRUE(fs::exists(rec / "p12_1.wav"));

    boxes.answers() = {env::BoxAnswer::Yes};
    deleteCommand();
    // After Yes, only the matching regular files go, whatever their case. The folder, the link and
    // the file the link points to stay.
    EXPECT_FALSE(fs::exists(rec / "p12_1.wav"));
    EXPECT_FALSE(fs::exists(rec / "P12_2.WAV"));
    EXPECT_FALSE(fs::exists(rec / "p12_ro.wav"));
    EXPECT_TRUE(fs::exists(rec / "p13_1.wav"));
    EXPECT_TRUE(fs::is_directory(rec / "p12_dir.wav"));
    EXPECT_TRUE(fs::is_symlink(rec / "p12_link.wav"));
    EXPECT_TRUE(fs::exists(outside / "p12_target.wav"));

    boxes.clear();
    deleteCommand();  // nothing left: no question
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(RecordingFolder, WindowsPathsAndMissingFolders) {
    // Backslashes become slashes, and the split comes at the last separator. A name without a
    // folder gets ".", and a missing folder or an empty name yields no files.
    const PagePattern pattern = splitPagePattern("c:\\rec\\p12*.wav");
    EXPECT_EQ(pattern.folder, "c:/rec");
    EXPECT_EQ(pattern.name, "p12*.wav");
    EXPECT_EQ(splitPagePattern("p*.wav").folder, ".");
    EXPECT_TRUE(pageFiles({(root / "missing").string(), "*.wav"}).empty());
    EXPECT_TRUE(pageFiles({rec.string(), ""}).empty());
}

TEST_F(RecordingFolder, AFileThatCannotBeDeletedEndsTheDeleting) {
    write(rec / "a.wav");
    // Without write right on the folder no entry can be removed. deletePageFiles then reports
    // false and the file remains.
    fs::permissions(rec, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(rec.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    EXPECT_FALSE(deletePageFiles({rec.string(), "*.wav"}));
    EXPECT_TRUE(fs::exists(rec / "a.wav"));
}

// D gives age 0, and "7/rec/" shows the number needs no space before the folder. A missing,
// negative or zero age gives 30 days, and a huge number is capped at 100000. A backslashed folder
// becomes slashed. An H command, an empty text, or one without a folder yields nothing.
TEST(CleanUpRequest, AgeAndFolderFromTheCommand) {
    const struct {
        const char* text;
        int age;
        const char* folder;
    } cases[] = {
        {"D c:\\rec\\", 0, "c:/rec/"}, {" /rec/", 30, "/rec/"}, {"7/rec/", 7, "/rec/"},
        {"-3 /rec/", 30, "/rec/"},     {"0 /rec/", 30, "/rec/"}, {"$A /rec/", 10, "/rec/"},
        {"99999999999999 /rec/", 100000, "/rec/"},
    };
    for (const auto& c : cases) {
        const auto request = parseCleanUp(c.text);
        ASSERT_TRUE(request) << c.text;
        EXPECT_EQ(request->ageDays, c.age) << c.text;
        EXPECT_EQ(request->folder, c.folder) << c.text;
    }
    for (const char* nothing : {"H", "H /rec/", "", "D", "7", "  "}) EXPECT_FALSE(parseCleanUp(nothing)) << nothing;
}

// The limit is local midnight at the start of tomorrow, moved back by the age in days. On 24 Dec
// at 15:00, age 0 gives 25 Dec 00:00 and age 30 gives 25 Nov 00:00. On 1 Mar 2024, age 1 moves
// from 2 Mar back across the month end to 1 Mar. The last day of a year rolls into the next.
TEST(CleanUpLimit, StartOfTomorrowMinusTheAge) {
    const std::time_t now = localTime(2026, 12, 24, 15);
    EXPECT_EQ(cleanUpLimit(now, 0), localTime(2026, 12, 25, 0));
    EXPECT_EQ(cleanUpLimit(now, 30), localTime(2026, 11, 25, 0));
    EXPECT_EQ(cleanUpLimit(localTime(2024, 3, 1, 8), 1), localTime(2024, 3, 1, 0));
    EXPECT_EQ(cleanUpLimit(localTime(2026, 12, 31, 23), 0), localTime(2027, 1, 1, 0));
}

TEST_F(RecordingFolder, CleanUpDeletesOldWaveFilesBelowTheFolderOnly) {
    const std::time_t now = localTime(2026, 12, 24, 15);
    const std::time_t old = localTime(2026, 12, 1, 12);
    const std::time_t recent = localTime(2026, 12, 20, 12);
    fs::create_directories(rec / "sub");
    write(rec / "old.wav", old);
    write(rec / "sub" / "OLD.WAV", old);
    write(rec / "recent.wav", recent);
    write(rec / "old.wave", old);
    write(rec / "old.txt", old);
    write(outside / "old.wav", old);
    fs::create_directory_symlink(outside, rec / "linked");
    fs::create_symlink(outside / "old.wav", rec / "link.wav");

    FakeCapture capture;
    loop::SimpleLoop loop;
    // No chooser, and a clock that always answers the fixed now.
    FileRecordings recordings(capture, loop, {}, [&] { return now; });
    // Age 7 on 24 Dec gives the limit 25 Dec minus 7 days, that is 18 Dec 00:00. The 1 Dec files
    // are older and go, the 20 Dec file stays. Subfolders are searched, ".WAV" counts as ".wav",
    // and ".wave" and ".txt" do not. Neither the folder link nor the file link is followed.
    EXPECT_EQ(recordings.deleteOld("7 " + rec.string()), "");
    EXPECT_FALSE(fs::exists(rec / "old.wav"));
    EXPECT_FALSE(fs::exists(rec / "sub" / "OLD.WAV"));
    EXPECT_TRUE(fs::exists(rec / "recent.wav"));
    EXPECT_TRUE(fs::exists(rec / "old.wave"));
    EXPECT_TRUE(fs::exists(rec / "old.txt"));
    EXPECT_TRUE(fs::exists(outside / "old.wav"));
    EXPECT_TRUE(fs::is_symlink(rec / "link.wav"));

    // H is no clean-up command, so nothing changes.
    recordings.deleteOld("H " + rec.string());
    EXPECT_TRUE(fs::exists(rec / "recent.wav"));
    // D directly followed by the folder means age 0, a limit of tomorrow's midnight, so even the
    // recent file goes.
    recordings.deleteOld("D" + rec.string());
    EXPECT_FALSE(fs::exists(rec / "recent.wav"));
    EXPECT_EQ(recordings.deleteOld("D " + (root / "missing").string()), "");
}

TEST_F(RecordingFolder, ARecordingIsKeptWhenLongerThanHalfASecond) {
    FakeCapture capture;
    loop::SimpleLoop loop;
    FileRecordings recordings(capture, loop);
    const fs::path target = rec / "p12.wav";
    write(target);  // an older recording of the page

    // 400 ms at 88 bytes per ms is 35200 bytes, under half a second, so the recording is dropped.
    capture.recordedBytes = 400 * kBytesPerMs;
    EXPECT_EQ(recordings.startRecording(target.string()), "");
    EXPECT_TRUE(recordings.recording());
    recordings.stopRecording();
    EXPECT_FALSE(recordings.recording());
    EXPECT_EQ(fileText(target), "RIFF");  // too short: the older one stays
    // A single entry: the old recording, and no work file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(rec), {}), 1);

    capture.recordedBytes = 2000 * kBytesPerMs;
    recordings.startRecording(target.string());
    recordings.stopRecording();
    const std::string wav = fileText(target);
    // A 44-byte WAV header, followed by exactly the bytes the device delivered.
    ASSERT_EQ(wav.size(), 44 + capture.recordedBytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // Byte 22 is the channel count, 24 and 25 the sample rate in little-endian order, and 34 the
    // bits per sample.
    EXPECT_EQ(static_cast<unsigned char>(wav[22]), 1);     // mono
    EXPECT_EQ(static_cast<unsigned char>(wav[24]) | static_cast<unsigned char>(wav[25]) << 8, 44100);
    EXPECT_EQ(static_cast<unsigned char>(wav[34]), 16);    // bits
    EXPECT_EQ(std::distance(fs::directory_iterator(rec), {}), 1);  // no work file left
    recordings.stopRecording();  // nothing running: nothing happens
    // Only the two real starts reached the device; the extra stop did not start anything.
    EXPECT_EQ(capture.starts, 2);
}

TEST_F(RecordingFolder, ARecordingThatCannotStartLeavesNothing) {
    FakeCapture capture;
    loop::SimpleLoop loop;
    FileRecordings recordings(capture, loop);
    env::RecordedMessages boxes;

    // The device's own message becomes the one box shown, while the call replies with an empty
    // text and creates no file.
    capture.startFailure = "kein Aufnahmeger\xE4t";
    EXPECT_EQ(recordings.startRecording((rec / "a.wav").string()), "");
    EXPECT_FALSE(recordings.recording());
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "kein Aufnahmeger\xE4t");
    EXPECT_TRUE(fs::is_empty(rec));

    capture.startFailure.clear();
    boxes.clear();
    // A missing folder, a folder of the target's name and a link are refused with a non-empty
    // reply. The device is not started and no box is shown, so starts stays at 1.
    EXPECT_NE(recordings.startRecording((root / "missing" / "a.wav").string()), "");
    EXPECT_FALSE(recordings.recording());
    fs::create_directory(rec / "dir.wav");
    EXPECT_NE(recordings.startRecording((rec / "dir.wav").string()), "");
    write(outside / "target.wav");
    fs::create_symlink(outside / "target.wav", rec / "link.wav");
    EXPECT_NE(recordings.startRecording((rec / "link.wav").string()), "");
    EXPECT_FALSE(recordings.recording());
    // Still the original text: the link was not written through.
    EXPECT_EQ(fileText(outside / "target.wav"), "RIFF");
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(capture.starts, 1);
}

// A device that fails while recording ends the recording at the next look: what came before is
// kept by the same half-second rule, the learner is told, and recording goes on working.
TEST_F(RecordingFolder, ADeviceThatFailsWhileRecordingKeepsWhatCameBefore) {
    // Each row gives the recorded length in ms, whether the file is kept, and a part of the box
    // text. 3250 ms is told as "3,2" seconds, cut off rather than rounded. Exactly 500 ms is not
    // longer than half a second and is dropped.
    const struct {
        std::size_t recordedMs;
        bool kept;
        const char* told;
    } cases[] = {
        {2000, true, "Gespeichert sind die ersten 2,0 Sekunden."},
        {3250, true, "Gespeichert sind die ersten 3,2 Sekunden."},
        {500, false, "nicht l\xE4nger als eine halbe Sekunde und ist nicht gespeichert."},
        {0, false, "nicht l\xE4nger als eine halbe Sekunde und ist nicht gespeichert."},
    };
    for (const auto& c : cases) {
        const fs::path target = rec / "p12.wav";
        fs::remove(target);
        FakeCapture capture;
        loop::SimpleLoop loop;
        FileRecordings recordings(capture, loop);
        env::RecordedMessages boxes;
        ASSERT_EQ(recordings.startRecording(target.string()), "");
        // 88200 bytes a second, cut down to an even count of whole 16-bit samples: 3250 ms gives
        // 286650 bytes and 500 ms gives 44100.
        capture.recordedBytes = c.recordedMs * 88200 / 1000 / 2 * 2;
        capture.broken = "vom Aufnahmeger\xE4t kommt kein Ton mehr";
        // At most 20 check intervals, so a failure that is never noticed ends the loop instead of
        // hanging it.
        for (int round = 0; round < 20 && recordings.recording(); ++round) loop.processEvents(kCaptureCheckInterval);
        ASSERT_FALSE(recordings.recording()) << c.recordedMs;
        EXPECT_EQ(fs::exists(target), c.kept) << c.recordedMs;
        if (c.kept) {
            EXPECT_EQ(fs::file_size(target), 44 + capture.recordedBytes);
        }
        EXPECT_EQ(namesIn(rec), c.kept ? std::vector<std::string>{"p12.wav"} : std::vector<std::string>{});
        ASSERT_EQ(boxes.texts().size(), 1u) << c.recordedMs;
        const std::string told = boxes.texts()[0];
        EXPECT_EQ(told.find("Die Aufnahme nach " + target.string() + " ist abgebrochen: vom Aufnahmeger\xE4t kommt kein Ton mehr.\r"), 0u)
            << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;

        // The device was stopped once, when the failure was seen; this stop finds nothing running
        // and shows no further box.
        recordings.stopRecording();  // the next batch: nothing runs any more, nothing more is said
        EXPECT_EQ(capture.stops, 1);
        EXPECT_EQ(boxes.texts().size(), 1u);
        capture.broken.clear();
        EXPECT_EQ(recordings.startRecording(target.string()), "");
        EXPECT_TRUE(recordings.recording());
        // Two intervals with a working device do not end the recording.
        loop.processEvents(kCaptureCheckInterval * 2);
        EXPECT_TRUE(recordings.recording());  // a device that delivers is left alone
        recordings.stopRecording();
    }
}

}  // namespace
}  // namespace nerq::speech::recording
