/*
 * Checks the names engine end to end against the sample course data: before each test the fixture
 * refreshes the engine from the course folder, and each test compares the full text the engine
 * produces for one name and a string of option letters. Names are written in UTF-8, converted to
 * CP1251 for the engine and converted back for the comparison.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/env/message_box.h"
#include "common/text/text_test_util.h"
#include "lang/names/names_engine.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

class SampleCourseNames : public ::testing::Test {
protected:
    // Declared before the engine, so it is constructed first and is already in place when the
    // engine is built and refreshed; AllFilesLoad expects it to hold no messages after loading.
    env::RecordedMessages recorded;
    NamesEngine engine;

    void SetUp() override {
        // Runs before every test, so each test reads the course data afresh from a folder reached
        // through the NERQ_TEST_DATA environment variable.
        engine.refresh(std::string(std::getenv("NERQ_TEST_DATA")) + "/../../samples/course/GR/JWL/");
    }

    // Converts the UTF-8 name to CP1251, asks the engine for its text with the given option
    // letters and converts the result back to UTF-8.
    std::string text(const char* name, const char* options) { return u8(engine.nameText(cp(name), options)); }
};

TEST_F(SampleCourseNames, AllFilesLoad) {
    EXPECT_TRUE(recorded.messages().empty());
    std::string name = cp("петр");
    // lookup rewrites its argument to the stored spelling, so the lower-case "петр" written
    // without ё comes back as "Пётр".
    EXPECT_EQ(engine.lookup(name), 1);
    EXPECT_EQ(u8(name), "Пётр");
}

TEST_F(SampleCourseNames, SoftStemCodesAndIndent) {
    EXPECT_EQ(text("Ваня", "hi"),
              "Ваня\r\n"
              "Иван\r\n"
              "\tИв\\acu анушка\r\n"
              "\tВ\\acu аня\r\n"
              "\tВ\\acu анька\r\n"
              "\t\tВ\\acu анечка\r\n"
              "\t\tВан\\acu юша\r\n"
              "\t\t\tВан\\acu юшка\r\n"
              "\tВанёк\r\n");
}

TEST_F(SampleCourseNames, StemEndingInJAndVelarStem) {
    EXPECT_EQ(text("Серёжа", "hc"),
              "Серёжа\r\n"
              "Сергей: 5 Varianten\r\n"
              "Серг\\acu ей\r\n"
              "Серёга\r\n"
              "Серёжа\r\n"
              "Серёжка\r\n"
              "Серёженька\r\n");
}

TEST_F(SampleCourseNames, RichTextWithDescriptionsAndNotes) {
    EXPECT_EQ(text("Петя", "rhmpz"),
              "\\cchs204 Петя:\\\r\n"
              "\\cf1 Пётр\\line\r\n"
              "\\cf1 П\\acu ет\\cf11 {\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 я}"
              " {\\se{\\p\\v\\plain 1: Normale Kurzform im Alltag}\\~\\~}\\line \r\n"
              "\\cf1 П\\acu ет\\cf11 {\\se{\\p\\plain\\v Suffix 1\"n1\": \\cchs204 -еньк-/-оньк-, sehr liebevoll}"
              "\\cf11 еньк}{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}"
              " {\\se{\\p\\v\\plain n1: Sehr liebevolle Koseform}\\~\\~}\\line \r\n"
              "\\cf1 П\\acu еть\\cf11 {\\se{\\p\\plain\\v Suffix 1\"k1\": \\cchs204 -к-, vertraulich, oft derb}"
              "\\cf11 к}{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}"
              " {\\se{\\p\\v\\plain k1: Vertraulich bis derb, unter Kindern und engen Freunden}\\~\\~}\\line \r\n"
              "\\cf1 Петр\\cf11 {\\se{\\p\\plain\\v Suffix 1\"u1\": \\cchs204 -уш-/-юш-, liebevoll}"
              "\\cf11 \\acu уш}{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}"
              " {\\se{\\p\\v\\plain u1: Liebevoll, volksnah}\\~\\~}\\line \r\n"
              "\\cf1 Петр\\cf11 {\\se{\\p\\plain\\v Suffix 1\"uk1\": \\cchs204 -уш-/-юш-, liebevoll}"
              "\\cf11 \\acu уш}{\\se{\\p\\plain\\v Suffix 2\"uk1\": \\cchs204 -к-, vertraulich, oft derb}"
              "\\cf10 к}{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}"
              " {\\se{\\p\\v\\plain uk1: Liebevoll und scherzhaft}\\~\\~}\\\r\n");
}

}  // namespace
}  // namespace nerq::names
