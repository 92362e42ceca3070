/*
 * Tests NamesEngine end to end on the five names files, written as CP1251 into a temporary folder.
 * Each write sets a modification time and then waits for the file watch. A refresh rereads only
 * after the watch saw a change, and then only the files whose time moved. The tests cover texts
 * built from the files, the near lookup, file names found ignoring case, first-load notices,
 * rereading changed or replaced files, store errors, and input of any bytes or length.
 */
#include "lang/names/names_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"
#include "common/text/text_test_util.h"
#include "lang/names/name_generator.h"
#include "platform/watch/watch_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

// Lines in UTF-8 to a CP1251 file body with CR LF.
std::string fileBody(std::initializer_list<const char*> lines) {
    std::string out;
    // Each UTF-8 line is converted with cp and closed with CR LF.
    for (const char* line : lines) out += cp(line) + "\r\n";
    return out;
}

class NamesEngineTest : public ::testing::Test {
protected:
    const std::time_t earlier = stream::localTime(2023, 1, 9, 8, 0, 0);
    const std::time_t later = earlier + 10;
    stream::TestFolder folder;
    env::RecordedMessages recorded;
    NamesEngine engine;

    void SetUp() override {
        write("NAME.DAT", fileBody({"[Ваня]", "A=Иван", "[Иван]", "A=~", "[-Ванька]", "-Ваня"}));
        // V1 gives the bare stem and a literal tail; V2 gives a literal tail and suffix code 1,
        // whose chain line and note come from the lists below.
        write("HStamm.Dat", fileBody({"[Иван]", "V1=Ив\\acu ан(,ушк_а)", "V2=В\\acu ан'(а,1)"}));
        write("NamSufx.DAT", fileBody({"1=Endung"}));
        write("NamKSuf.dat", fileBody({"1=#чк_а"}));
        write("NamPrag.dat", fileBody({"1=liebevoll"}));
    }

    // A time of 0 means the default earlier time. Waiting after each write lets the watch see the
    // change before the next refresh.
    std::string write(std::string_view name, std::string_view bytes, std::time_t time = 0) {
        const std::string file = folder.write(name, bytes);
        stream::setModificationTime(file, time == 0 ? earlier : time);
        platform::testing::letTheWatchNotice();
        return file;
    }
    // Refreshes first, as each export sequence would, then converts the text back to UTF-8 for
    // comparison.
    std::string text(const char* name, const char* options = "") {
        engine.refresh(folder.path(""));
        return u8(engine.nameText(cp(name), options));
    }
    // Gives the NerqError message of a refresh, or "nothing raised" when it succeeds.
    std::string raised() {
        try {
            engine.refresh(folder.path(""));
        } catch (const NerqError& e) {
            return e.what();
        }
        return "nothing raised";
    }
};

TEST_F(NamesEngineTest, TextFromTheFiles) {
    // With option p only the coded variant gets its note, written as a hidden rich-text group
    // after the ending. Literal tails have none.
    EXPECT_EQ(text("Ваня", "p"),
              "Ваня\r\n"
              "Ив\\acu ан\r\n"
              "Ив\\acu анушка\r\n"
              "В\\acu аня\r\n"
              "В\\acu анечка {\\se{\\p\\v\\plain liebevoll}\\~\\~}\r\n");
    // Иван's base form ~ expands to the lower-case name, which has no stems section. The header
    // shows it, no variant follows, and the not-found line ends the text.
    EXPECT_EQ(text("Иван", "h"), "Иван\r\nиван\r\n nicht in Datei.");
    // An unknown name has no A key, so the loop stops at once.
    EXPECT_EQ(text("Петя"), "Петя\r\n nicht in Datei.");
    // No notices: every file had lines on the first load.
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_TRUE(engine.nameParts().empty());
}

TEST_F(NamesEngineTest, LookupFindsExactThenNearNames) {
    engine.refresh(folder.path(""));
    std::string name = cp("Ваня");
    // An exact entry gives 0. A near match gives 1 and rewrites name to the stored spelling.
    // Nothing near gives -1 and leaves name as it was.
    EXPECT_EQ(engine.lookup(name), 0);
    name = cp("ваня");
    EXPECT_EQ(engine.lookup(name), 1);
    EXPECT_EQ(u8(name), "Ваня");
    name = cp("Петя");
    EXPECT_EQ(engine.lookup(name), -1);
    EXPECT_EQ(u8(name), "Петя");
}

TEST_F(NamesEngineTest, FilesAreFoundIgnoringCase) {
    // These renames happen before the first refresh, so all five files are located ignoring case.
    std::rename(folder.path("HStamm.Dat").c_str(), folder.path("HSTAMM.DAT").c_str());
    std::rename(folder.path("NamKSuf.dat").c_str(), folder.path("namksuf.dat").c_str());
    EXPECT_EQ(text("Ваня"), "Ваня\r\nИв\\acu ан\r\nИв\\acu анушка\r\nВ\\acu аня\r\nВ\\acu анечка\r\n");
}

TEST_F(NamesEngineTest, FirstLoadReportsEmptyFilesOnce) {
    // A names file holding only a [_default_] section is expected to be reported, together with
    // the empty descriptions and the missing notes file.
    write("NAME.DAT", "[_default_]\r\nQ=1\r\n");
    write("NamSufx.DAT", "");
    std::remove(folder.path("NamPrag.dat").c_str());
    EXPECT_EQ(text("Ваня"), "Ваня\r\n nicht in Datei.");
    EXPECT_EQ(recorded.texts(), (std::vector<std::string>{folder.path("NAME.DAT") + " not loaded",
                                                          folder.path("NamSufx.DAT") + " not loaded",
                                                          folder.path("NamPrag.dat") + " not loaded"}));
    // Later writes with new times are reread silently, so the count stays at three.
    write("NamSufx.DAT", "", later);
    write("NAME.DAT", "[_default_]\r\n", later);
    text("Ваня");
    EXPECT_EQ(recorded.messages().size(), 3u);
}

TEST_F(NamesEngineTest, ChangedFilesAreReadAgain) {
    EXPECT_EQ(text("Ваня", "h"), "Ваня\r\nИван\r\nИв\\acu ан\r\nИв\\acu анушка\r\nВ\\acu аня\r\nВ\\acu анечка\r\n");
    // The same time hides a change; a new time shows it.
    write("HStamm.Dat", fileBody({"[Иван]", "V1=Ив\\acu ан(а)"}));
    EXPECT_EQ(text("Ваня"), "Ваня\r\nИв\\acu ан\r\nИв\\acu анушка\r\nВ\\acu аня\r\nВ\\acu анечка\r\n");
    // With the later time, the three changed files are all reread. Code 1 now chains to a new
    // ending, and B adds a second base form with its own header.
    write("HStamm.Dat", fileBody({"[Иван]", "V1=Ив\\acu ан(1)", "[Ванюша]", "V1=Ван\\acu юш(а)"}), later);
    write("NamKSuf.dat", fileBody({"1=\\acu ушк_а"}), later);
    write("NAME.DAT", fileBody({"[Ваня]", "A=Иван", "B=Ванюша"}), later);
    EXPECT_EQ(text("Ваня", "h"), "Ваня\r\nИван\r\nИван\\acu ушка\r\nВанюша\r\nВан\\acu юша\r\n");
    // A list whose file goes away keeps its lines.
    std::remove(folder.path("NamKSuf.dat").c_str());
    platform::testing::letTheWatchNotice();
    // Without option h the headers are gone, and each base form gives one variant.
    EXPECT_EQ(text("Ваня"), "Ваня\r\nИван\\acu ушка\r\nВан\\acu юша\r\n");
    EXPECT_TRUE(recorded.messages().empty());
}

TEST_F(NamesEngineTest, AFileReplacedByARenameIsReadAgain) {
    EXPECT_EQ(text("Ваня"), "Ваня\r\nИв\\acu ан\r\nИв\\acu анушка\r\nВ\\acu аня\r\nВ\\acu анечка\r\n");
    // As an editor saves: a new file beside the old one, renamed over it.
    write("HStamm.new", fileBody({"[Иван]", "V1=Ив\\acu ан(а)"}), later);
    // Renaming over the file replaces it. The watch still notices, and the later time makes
    // refresh read it.
    std::rename(folder.path("HStamm.new").c_str(), folder.path("HStamm.Dat").c_str());
    platform::testing::letTheWatchNotice();
    // Only V1 with the tail а remains, so one variant.
    EXPECT_EQ(text("Ваня"), "Ваня\r\nИв\\acu ана\r\n");
}

TEST_F(NamesEngineTest, MissingOrMalformedSectionFilesRaise) {
    std::rename(folder.path("NAME.DAT").c_str(), folder.path("gone").c_str());
    // The load throws before loaded_ is set, so the next refresh loads everything afresh.
    EXPECT_EQ(raised(), "readfile: " + folder.path("NAME.DAT") + " not found");
    // The next call tries again and succeeds once the file is back.
    std::rename(folder.path("gone").c_str(), folder.path("NAME.DAT").c_str());
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(raised(), "nothing raised");

    // A new engine, because the loaded one would reread only files whose time moved, and this
    // write keeps the earlier time.
    NamesEngine fresh;
    // A stems file that starts with a plain line instead of a section fails verification at load.
    write("HStamm.Dat", "Iwan\r\n");
    try {
        fresh.refresh(folder.path(""));
        FAIL() << "a stems file beginning with I was taken";
    } catch (const NerqError& e) {
        // rfind at position 0 checks that the message starts with this text, a CR before the path.
        EXPECT_EQ(std::string(e.what()).rfind("wrong file format of \r" + folder.path("HStamm.Dat"), 0), 0u)
            << e.what();
    }
}

TEST_F(NamesEngineTest, ALaterBrokenFileRaisesOnRefresh) {
    // A loaded engine raises too: a newer malformed stems file fails while the changed files are
    // refreshed.
    text("Ваня");
    write("HStamm.Dat", "garbage", later);
    EXPECT_NE(raised().find("wrong file format"), std::string::npos);
}

TEST_F(NamesEngineTest, BadInputNeverBreaksTheText) {
    using namespace std::string_literals;
    // Truncated lines, a stem value without ")", invalid bytes, a file without a final line end.
    write("NAME.DAT", "[\x98\x81\xFF]\r\nA=\x98\x00\x01\r\n"s + cp("[Ваня]\r\nA=Иван\r\nB=Ива"), later);
    write("HStamm.Dat",
          cp("[Иван]\r\nV1=Ив\\acu ан(ушк_а, 1\r\nV2=В\\acu ан'(\r\nV3=(\r\n") + "V4=\x98\xFF(\x81\x98,\xFF)\r\n" +
              cp("[Ива]\r\nV1=Ив\\acu ан"),
          later);
    write("NamKSuf.dat", "1=\x98\r\n1\r\n=\r\n1=%", later);
    // The chains in sorted order: "1" has no "=", "1=%" wants a vowel stem, "=" has no code.
    EXPECT_EQ(text("Ваня"),
              "Ваня\r\n"
              "Ив\\acu анушка\r\n"
              "Ив\\acu ан\u0098\r\n"
              "\u0098\\acu ЯЃ\u0098\r\n"
              "\u0098\\acu Яя\r\n");
    // The byte name's A value, zero byte included, is shown unchanged as the header, and no
    // variant follows.
    EXPECT_EQ(engine.nameText("\x98\x81\xFF", "h"), "\x98\x81\xFF\r\n\x98"s + '\0' + "\x01\r\n nicht in Datei.");
    // A name of any length and any bytes: a text that says it is unknown, and no near match.
    std::string name(20000, '\0');
    // Since 7 and 256 share no factor, i * 7 + 3 cycles through all 256 byte values across the
    // 20,000 positions.
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = char(i * 7 + 3);
    // Even with every option, an unknown name gets only the rich opening, the name and the
    // not-found line.
    EXPECT_EQ(engine.nameText(name, "rhmcipz"), "\\cchs204 " + name + ":\\\r\n nicht in Datei.");
    std::string probe = name;
    EXPECT_EQ(engine.lookup(probe), -1);
    // A failed lookup leaves the probe unchanged.
    EXPECT_EQ(probe, name);
}

TEST_F(NamesEngineTest, OverlongLinesRaiseTheStoreError) {
    // A 100,000-byte value makes the store raise its sectBuffer overflow error on refresh.
    write("HStamm.Dat", cp("[Иван]\r\nV1=") + std::string(100000, '\xE0') + "(a)\r\n", later);
    EXPECT_NE(raised().find("sectBuffer overflow"), std::string::npos);
}

TEST_F(NamesEngineTest, FortyTailsInAFile) {
    // Tails 0 to 40 make 41, one more than a stem value may have.
    std::string value = "V1=С\\acu аш(";
    for (int i = 0; i < 41; ++i) value += "к" + std::to_string(i) + ",";
    write("NAME.DAT", fileBody({"[Саша]", "A=Александр"}), later);
    write("HStamm.Dat", fileBody({"[Александр]", (value + ")").c_str()}), later);
    // Refreshed directly, since nameText does not refresh.
    engine.refresh(folder.path(""));
    const std::string out = engine.nameText(cp("Саша"), "hc");
    // The message line comes first and is not counted. Only tails 0 to 39 are written, so the
    // header says 40.
    std::string expected = cp("Саша\r\nАлександр: 40 Varianten\r\n") + tooManyTailsLine() + "\r\n";
    for (int i = 0; i < 40; ++i) expected += cp("С\\acu ашк" + std::to_string(i) + "\r\n");
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace nerq::names
