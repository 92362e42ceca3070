/*
 * Tests the log against a fixed clock read in UTC, so every prefix reads "[05. Mrz, 2026
 * 14:07:09]" and whole files can be compared byte for byte. The fixture's TestFolder supplies the
 * paths and reads the files back. The cases cover opening, trimming, continuing a log, indenting,
 * failed opens and closing, and a table of patterns drives formatDateTime.
 */
#include "player/results/log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "common/stream/test_folder.h"
#include "player/results/date_format.h"

namespace nerq::player {
namespace {

// Thursday, 5 March 2026, 14:07:09 UTC; the tests read it in UTC.
constexpr std::time_t kMoment = 1772719629;

class LogFileTest : public ::testing::Test {
protected:
    // TZ is set before each test so that localtime_r inside the log gives the same wall time as a
    // UTC reading.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    static TLogFile::Clock fixedClock() {
        return [] { return std::chrono::system_clock::from_time_t(kMoment); };
    }
    std::string read(const std::string& file) const { return stream::TestFolder::read(file); }
    stream::TestFolder folder;
};

TEST_F(LogFileTest, StartsWithATimedLineInAPrivateFile) {
    const std::string file = folder.path("testara.log");
    {
        // The inner scope destroys the log before the file is read, so the file holds the
        // destructor's closing line and empty line.
        TLogFile log(fixedClock());
        log.setFileName(file);
        ASSERT_TRUE(log.ready());
        log.log("gefundener Dateiparameter: lekt3", TMsgCategory::mtWarning);
        // Two lines: the opening entry and the warning.
        EXPECT_EQ(log.lines(), 2);
    }
    EXPECT_EQ(read(file),
              "[05. Mrz, 2026 14:07:09][Info] Logging started.\r\n"
              "[05. Mrz, 2026 14:07:09][Warning] gefundener Dateiparameter: lekt3\r\n"
              "[05. Mrz, 2026 14:07:09][Info] Logging ended.\r\n"
              "\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LogFileTest, KeepsAtMostMaxLinesDroppingTheOldest) {
    const std::string file = folder.path("testara.log");
    TLogFile log(fixedClock());
    log.setFileName(file);
    // The opening entry plus 99 entries reach the default limit of 100 exactly.
    for (int i = 1; i < 100; ++i) log.log("Zeile " + std::to_string(i));
    ASSERT_EQ(log.lines(), 100);
    EXPECT_EQ(log.keptLines().front(), "[05. Mrz, 2026 14:07:09][Info] Logging started.");
    log.log("Zeile 100");  // the 101st line drops the first
    EXPECT_EQ(log.lines(), 100);
    EXPECT_EQ(log.keptLines().front(), "[05. Mrz, 2026 14:07:09][Info] Zeile 1");
    EXPECT_EQ(log.keptLines().back(), "[05. Mrz, 2026 14:07:09][Info] Zeile 100");

    log.setMaxLines(3);  // drops at once, in the file too
    EXPECT_EQ(log.lines(), 3);
    // rfind at position 0 checks that the file starts with the oldest kept line; of Zeile 98 to
    // 100, all three remain.
    EXPECT_EQ(read(file).rfind("[05. Mrz, 2026 14:07:09][Info] Zeile 98\r\n", 0), 0u);
}

TEST_F(LogFileTest, ContinuesAnExistingLog) {
    const std::string file = folder.write("testara.log", "alt 1\r\nalt 2\nalt 3\r\n");
    TLogFile log(fixedClock());
    // The limit is set before opening. The three loaded lines fit, the opening entry makes four,
    // and the oldest line, "alt 1", is dropped.
    log.setMaxLines(3);
    log.setFileName(file);
    ASSERT_TRUE(log.ready());
    EXPECT_EQ(log.keptLines(),
              (std::vector<std::string>{"alt 2", "alt 3", "[05. Mrz, 2026 14:07:09][Info] Logging started."}));
}

TEST_F(LogFileTest, IndentsTheFollowingLinesOfAnEntry) {
    TLogFile log(fixedClock());
    log.setFileName(folder.path("testara.log"));
    log.logLines({"Der DDE-Server empfing den Makrostring ", "[Inp_d\xE0]"}, TMsgCategory::mtError);
    // An empty list adds nothing, so the count is the opening entry plus the two lines.
    log.logLines({});
    ASSERT_EQ(log.lines(), 3);
    EXPECT_EQ(log.keptLines()[1], "[05. Mrz, 2026 14:07:09][Error] Der DDE-Server empfing den Makrostring ");
    // 32 blanks: the width of the time and category; the file is UTF-8.
    EXPECT_EQ(log.keptLines()[2], std::string(32, ' ') + "[Inp_d\xC3\xA0]");
}

TEST_F(LogFileTest, StaysNotReadyWhereNoLogCanBe) {
    TLogFile log(fixedClock());
    // Both paths leave the log not ready: the test folder itself cannot serve as a log, and under
    // the missing folder the first write fails.
    log.setFileName(folder.path(""));  // a folder
    EXPECT_FALSE(log.ready());
    EXPECT_EQ(log.lines(), -1);
    log.setFileName(folder.path("fehlt/testara.log"));
    EXPECT_FALSE(log.ready());
    log.log("nichts");
    // The log creates no folders, so the failed write leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path("fehlt")));
    EXPECT_EQ(log.fileSize(), -1);
}

TEST_F(LogFileTest, AnEmptyNameClosesWithoutAClosingLine) {
    const std::string file = folder.path("testara.log");
    TLogFile log(fixedClock());
    log.setFileName(file);
    // An empty name resets the log without writing, and the destructor then finds it not ready, so
    // the file keeps only the opening entry.
    log.setFileName("");
    EXPECT_FALSE(log.ready());
    EXPECT_EQ(read(file), "[05. Mrz, 2026 14:07:09][Info] Logging started.\r\n");
}

TEST(DateFormat, WritesGermanNamesAndMinutesAfterHours) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::tm t{};
    // gmtime_r fills the fields in UTC, independent of the local zone.
    gmtime_r(&kMoment, &t);
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd. mmm, yyyy hh:mm:ss", "05. Mrz, 2026 14:07:09"},
        {"d.m.yy h:n:s", "5.3.26 14:7:9"},
        {"dddd, d. mmmm yyyy", "Donnerstag, 5. M\xE4rz 2026"},
        {"ddd,dd mmm yyyy hh:nn:ss", "Do,05 Mrz 2026 14:07:09"},
        {"n \"min und \"ss \"sec.\"", "7 min und 09 sec."},
        {"'mm' mm", "mm 03"},
        {"dd/mm/yyyy", "05.03.2026"},
    };
    // The pattern is printed with each failure to tell the cases apart.
    for (const auto& c : cases) EXPECT_EQ(formatDateTime(c.pattern, t), c.expected) << c.pattern;
    EXPECT_EQ(shortDate(t), "05.03.2026");
}

}  // namespace
}  // namespace nerq::player
