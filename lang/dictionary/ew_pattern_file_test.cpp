/*
 * Checks EwPatternSource against a temporary course folder while the message box texts are
 * recorded. The tests cover a missing course, a missing or misplaced file, lookup regardless of
 * letter case, rereading after changes, and damaged contents. They end with the library-wide list
 * found through the registry, and with the sample course's own pattern file used to derive real
 * inhabitant names.
 */
#include "lang/dictionary/ew_pattern_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/registry/registry_test_folder.h"
#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/inhabitant_request.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_evaluator.h"
#include "platform/watch/watch_test_util.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

class PatternFile : public ::testing::Test {
protected:
    // Ends in a slash so the expected message text can be built as course() plus the relative file
    // path.
    std::string course() const { return env::withTrailingSlash(folder.path("")); }
    std::string writePatterns(std::string_view bytes) {
        std::filesystem::create_directories(folder.path("GR/JWL"));
        return folder.write("GR/JWL/RuEwPat.txt", bytes);
    }
    // Each call hands ensure the same temporary folder as the course directory.
    const TEWPatternList& ensure() {
        return source.ensure([this] { return course(); });
    }

    stream::TestFolder folder;
    env::RecordedMessages boxes;
    EwPatternSource source;
};

TEST_F(PatternFile, WithoutACourseSaysSoOnce) {
    // Three calls give one message, because the report comes only from the first ensure.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(source.ensure([] { return std::string(); }).empty());
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Sorvana nicht registriert"});
}

TEST_F(PatternFile, AMissingFileIsNamedOnce) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ensure().empty());
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{course() + "GR/JWL/RuEwPat.txt nicht gef."});
}

TEST_F(PatternFile, IsFoundWhateverTheCaseOfItsName) {
    std::filesystem::create_directories(folder.path("gr/jwl"));
    // Of the four lines, the comment and the empty line give no pattern, hence a size of 2. The
    // file is found although its name differs in letter case.
    folder.write("gr/jwl/ruewpat.TXT", cp("; Kommentar\r\nск\tчанин\r\n\r\nов\tовец\n"));
    const TEWPatternList& list = ensure();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.fileName(), folder.path("gr/jwl/ruewpat.TXT"));
    EXPECT_NE(list.fileTime(), -1);
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(PatternFile, IsReadAgainWhenItChanges) {
    writePatterns(cp("ск\tчанин\r\n"));
    EXPECT_EQ(ensure().size(), 1u);
    writePatterns(cp("ск\tчанин\r\nов\tовец\r\n"));
    // Gives the file watch time to report the write; without it ensure may still return the old
    // list.
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(ensure().size(), 2u);
    std::filesystem::remove(folder.path("GR/JWL/RuEwPat.txt"));
    platform::testing::letTheWatchNotice();
    // Removal empties the list through an ordinary reload. Reporting a missing file belongs to the
    // first ensure only, so no message appears here.
    EXPECT_TRUE(ensure().empty());
    EXPECT_TRUE(boxes.texts().empty());  // a file that goes later is not reported again
}

TEST_F(PatternFile, AFileThatAppearsLaterIsRead) {
    std::filesystem::create_directories(folder.path("GR/JWL"));
    // The folder exists but the file does not, so this call gives the one expected report, and the
    // later write is picked up through the watch.
    EXPECT_TRUE(ensure().empty());
    writePatterns(cp("ск\tчанин\r\n"));
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(ensure().size(), 1u);
    EXPECT_EQ(boxes.texts().size(), 1u);
}

TEST_F(PatternFile, DamagedFilesGiveWhatTheirGoodLinesHold) {
    // The fixed seed keeps the random bytes the same on every run.
    std::mt19937 random(7);
    std::string binary(64 * 1024, '\0');
    for (char& c : binary) c = char(random());
    // The good line starts with CRLF so it begins a line of its own after whatever damaged bytes
    // come before it.
    const std::string good = cp("\r\nск\tчанин\r\n");
    const struct {
        const char* what;
        std::string bytes;
        std::size_t atLeast;
    } cases[] = {
        {"binary", binary + good, 1},
        {"1 MB line without TAB", std::string(1 << 20, 'x') + good, 1},
        {"1 MB ending", std::string(1 << 20, '\xE0') + "\t" + cp("ец") + good, 2},
        {"1 MB of TABs", cp("ск") + std::string(1 << 20, '\t') + good, 1},
        {"no line end", cp("ов\tовец"), 1},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        writePatterns(c.bytes);
        // reset makes each case a fresh first read instead of relying on the watch between quick
        // rewrites of the same file.
        source.reset();
        const TEWPatternList& list = ensure();
        // Only lower bounds are checked, since the damaged part may or may not yield patterns. In
        // the 1 MB ending case the long line itself holds a TAB and a derived ending, hence at
        // least 2.
        EXPECT_GE(list.size(), c.atLeast) << c.what;
    }
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(PatternFile, AFolderInItsPlaceIsReportedAsMissing) {
    // A directory at the file's path is reported the same way as an absent file.
    std::filesystem::create_directories(folder.path("GR/JWL/RuEwPat.txt"));
    EXPECT_TRUE(ensure().empty());
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{course() + "GR/JWL/RuEwPat.txt nicht gef."});
}

// The library's list behind the request: the course comes from the registry.
TEST(LibraryPatterns, AnswerTheRequestEW) {
    registry::testing::RegistryTestFolder registryFolder;
    stream::TestFolder courseFolder;
    env::RecordedMessages boxes;
    // Resetting at the start and at the end keeps the process-wide list from carrying into or out
    // of this test.
    resetPatterns();
    std::filesystem::create_directories(courseFolder.path("GR/JWL"));
    courseFolder.write("GR/JWL/RuEwPat.txt", cp("омск\tом\\acu ич\r\n"));
    // Points the registry value read by ensurePatterns at the temporary course folder.
    ASSERT_TRUE(env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", courseFolder.path("")));
    TJwlSections store;
    store.addUserSection(cp("Т\\acu омск"), "W=SUO\rPLZ=1\r");
    EXPECT_EQ(u8(evaluate(store, cp("Т\\acu омск"), "EW,mf")), "том\\acu ич oder \r\nтом\\acu ичка");
    EXPECT_EQ(u8(evaluate(store, cp("Т\\acu омск"), "_EW")), "");
    EXPECT_TRUE(boxes.texts().empty());
    resetPatterns();
}

// The course's own pattern file and some places of Russia.
TEST(SamplePatterns, DeriveRealInhabitantNames) {
    EwPatternSource source;
    env::RecordedMessages boxes;
    // The course folder comes from the test helper, so this test reads the pattern file of the
    // sample course rather than a written one.
    const TEWPatternList& list = source.ensure([&] { return testing::sampleCourseFolder().string(); });
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(boxes.texts().empty());
    TJwlSections store;
    const struct {
        const char* place;
        const char* lines;
        const char* expected;
    } cases[] = {
        {"Т\\acu омск", "W=SUO\rPLZ=1", "том\\acu ич oder \r\nтом\\acu ичка"},
        {"Хаб\\acu аровск", "W=SUO\rPLZ=1", "хабаровч\\acu анин, \r\nхабаровч\\acu анка, \r\n(хаб\\acu аровец) oder \r\n(хаб\\acu аровка)"},
        {"Калинингр\\acu ад", "W=SUO\rPLZ=1", "калинингр\\acu адец oder \r\nкалинингр\\acu адка"},
        {"Петерб\\acu ург", "W=SUO\rPLZ=1", "петерб\\acu уржец oder \r\nпетерб\\acu уржка"},
        {"Севаст\\acu ополь", "W=SUO\rPLZ=1", "севастоп\\acu олец, \r\nсевастоп\\acu олька, \r\n(севастопол\\acu ит) oder \r\n(севастопол\\acu итка)"},
        {"Росс\\acu ия", "W=SUO\rPLZ=1", "росси\\acu янин oder \r\nросси\\acu янка"},
        {"Москв\\acu а", "W=SUO\rPLZ=1", "москв\\acu ич oder \r\nмоскв\\acu ичка"},
        {"Т\\acu ула", "W=SUO\rPLZ=1", "тул\\acu як oder \r\nтул\\acu ячка"},
        {"Ирк\\acu утск", "W=SUO\rPLZ=1", "иркут\\acu янин oder \r\nиркут\\acu янка"},
        {"Кр\\acu асное", "W=SAO\rPLZ=1", "ж\\acu итель {\\&(\"Кр\\acu асное\").RSF(S2,H~)} oder \r\nж\\acu ительница {\\&(\"Кр\\acu асное\").RSF(S2,H~)}"},
    };
    for (const auto& c : cases) {
        // The store is shared across cases, so each place adds its own section before it is looked
        // up.
        store.addUserSection(cp(c.place), cp(c.lines) + "\r");
        EXPECT_EQ(u8(inhabitants(*store.find(cp(c.place)), "mf", list)), c.expected) << c.place;
    }
}

}  // namespace
}  // namespace nerq::dictionary
