#include "lang/names/name_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"
#include "lang/names/fake_name_data.h"
#include "lang/names/name_generator.h"

namespace nerq::names {
namespace {

using testing::cpLines;
using testing::FakeNameData;
using text::testing::cp;
using text::testing::u8;

class NameTextTest : public ::testing::Test {
protected:
    FakeNameData fake;

    void SetUp() override {
        fake.names.set("Ваня", "A", "Иван");
        fake.stems.set("Иван", "V1", "Ив\\acu ан(,ушк_а)");
        fake.stems.set("Иван", "V2", "В\\acu ан'(а,#чк_а)");
    }

    std::string text(const char* name, const char* options) {
        NameData data = fake.data();
        return u8(nameText(cp(name), options, data));
    }
};

TEST_F(NameTextTest, PlainLinesWithoutHeaders) {
    EXPECT_EQ(text("Ваня", ""),
              "Ваня\r\n"
              "Ив\\acu ан\r\n"
              "Ив\\acu анушка\r\n"
              "В\\acu аня\r\n"
              "В\\acu анечка\r\n");
}

TEST_F(NameTextTest, RichTextWithHeaders) {
    EXPECT_EQ(text("Ваня", "rh"),
              "\\cchs204 Ваня:\\\r\n"
              "\\cf1 Иван\\line\r\n"
              "\\cf1 Ив\\acu ан\\cf11 \\cf11 \\line \r\n"
              "\\cf1 Ив\\acu ан\\cf11 \\cf11 ушк\\cf10 а\\line \r\n"
              "\\cf1 В\\acu ан\\cf11 \\cf11 я\\line \r\n"
              "\\cf1 В\\acu ан\\cf11 \\cf11 ечк\\cf10 а\\\r\n");
}

TEST_F(NameTextTest, HeaderWithCount) {
    EXPECT_EQ(text("Ваня", "hc"),
              "Ваня\r\n"
              "Иван: 4 Varianten\r\n"
              "Ив\\acu ан\r\n"
              "Ив\\acu анушка\r\n"
              "В\\acu аня\r\n"
              "В\\acu анечка\r\n");
    // The count alone needs the header to show.
    EXPECT_EQ(text("Ваня", "c"), text("Ваня", ""));
}

TEST_F(NameTextTest, EveryBaseFormHasItsBlock) {
    fake.names.set("Ваня", "B", "Ванюша");
    fake.stems.set("Ванюша", "V1", "Ван\\acu юш(а)");
    // "C" is empty: the list of base forms ends there, "D" is never read.
    fake.names.set("Ваня", "D", "Иван");
    EXPECT_EQ(text("Ваня", "rh"),
              "\\cchs204 Ваня:\\\r\n"
              "\\cf1 Иван\\line\r\n"
              "\\cf1 Ив\\acu ан\\cf11 \\cf11 \\line \r\n"
              "\\cf1 Ив\\acu ан\\cf11 \\cf11 ушк\\cf10 а\\line \r\n"
              "\\cf1 В\\acu ан\\cf11 \\cf11 я\\line \r\n"
              "\\cf1 В\\acu ан\\cf11 \\cf11 ечк\\cf10 а\\\r\n"
              "\\cf1 Ванюша\\line\r\n"
              "\\cf1 Ван\\acu юш\\cf11 \\cf11 а\\\r\n");
}

TEST_F(NameTextTest, NothingFound) {
    fake.names.set("Пусто", "B", "Иван");  // "A" missing: no base form at all
    fake.names.set("Ничей", "A", "Никто");  // a base form without stems
    EXPECT_EQ(text("Никого", ""), "Никого\r\n nicht in Datei.");
    EXPECT_EQ(text("Пусто", "rh"), "\\cchs204 Пусто:\\\r\n nicht in Datei.");
    EXPECT_EQ(text("Ничей", "hc"), "Ничей\r\nНикто: 0 Varianten\r\n nicht in Datei.");
    EXPECT_EQ(text("Ничей", "rhc"), "\\cchs204 Ничей:\\\r\n\\cf1 Никто: 0 Varianten\\line\r\n nicht in Datei.");
    EXPECT_EQ(text("Ничей", "r"), "\\cchs204 Ничей:\\\r\n\\cf1  nicht in Datei.");
}

TEST_F(NameTextTest, FormsAreWrittenRelativeToTheirBase) {
    // The base form relative to the name, the stem relative to the base form; both in lower case
    // where the base is put in front, and every line begins with a capital.
    fake.names.set("Машенька", "A", "5:а");
    fake.stems.set("маша", "V1", "~1(\\acu енька)");
    EXPECT_EQ(text("Машенька", "h"), "Машенька\r\nмаша\r\nМаш\\acu енька\r\n");
    // A qualifier that tells homonyms apart is no part of the stem's base.
    fake.names.set("Ваня", "A", "Иван (2)");
    fake.stems.set("Иван (2)", "V1", "~(ушк_а)");
    EXPECT_EQ(text("Ваня", "h"), "Ваня\r\nИван (2)\r\nИв\\acu анушка\r\n");
}

TEST_F(NameTextTest, StemValuesEndAtTheFirstWithoutParenthesis) {
    fake.stems.set("Иван", "V2", "Ван");
    fake.stems.set("Иван", "V3", "В\\acu ан'(а)");
    EXPECT_EQ(text("Ваня", ""), "Ваня\r\nИв\\acu ан\r\nИв\\acu анушка\r\n");
}

class CodeTextTest : public NameTextTest {
protected:
    void SetUp() override {
        fake.names.set("Имя", "A", "Основа");
        fake.descriptions = cpLines({"1=Endung", "k=Verkleinerung -к-", "u=Koseform -уш-"});
    }
    void stems(std::initializer_list<const char*> values) {
        int n = 0;
        for (const char* value : values) fake.stems.set("Основа", "V" + std::to_string(++n), value);
    }
};

TEST_F(CodeTextTest, ACodeVisitsEveryChainItBegins) {
    fake.chains = cpLines({"1=а", "1s=ш_а", "2=ик"});
    // A one-character code skips a chain that repeats the stem's last consonant; a longer one not.
    stems({"С\\acu аш(1)", "С\\acu аш(1s)", "Ван'(3)"});
    EXPECT_EQ(text("Имя", ""), "Имя\r\nС\\acu аша\r\nС\\acu ашша\r\n");
}

TEST_F(CodeTextTest, SecondVariants) {
    fake.chains = cpLines({"1=а", "1k=к_а"});
    stems({"Серёг(1)", "\\acu Ир(1)"});
    EXPECT_EQ(text("Имя", ""),
              "Имя\r\n"
              "Серёга\r\nСерёжа\r\nСерёжка\r\n"
              "\\acu Ира\r\n\\acu Ирка\r\n\\acu Ирча\r\n");
}

TEST_F(CodeTextTest, PercentChainsFollowOnlyVowelsAndJ) {
    fake.chains = cpLines({"1=%ша"});
    stems({"М\\acu а(1)", "Андр\\acu еj(1)", "С\\acu аш(1)", "В\\acu ан'(1)", "Иль(1)"});
    EXPECT_EQ(text("Имя", ""), "Имя\r\nМ\\acu аша\r\nАндр\\acu ейша\r\n");
}

TEST_F(CodeTextTest, IndentByCodeLengthOrUnderscores) {
    fake.chains = cpLines({"k1234567890a=к_а", "k12_=к_ах", "k1=к_а"});
    stems({"Серёг(ень_к_а,k,а)"});
    EXPECT_EQ(text("Имя", "i"),
              "Имя\r\n"
              "\t\tСерёженька\r\n"
              "\t\t\t\t\t\t\t\t\tСерёжка\r\n"
              "\t\t\tСерёжках\r\n"
              "\t\tСерёжка\r\n"
              "Серёга\r\n");
    EXPECT_EQ(text("Имя", ""), "Имя\r\nСерёженька\r\nСерёжка\r\nСерёжках\r\nСерёжка\r\nСерёга\r\n");
}

TEST_F(CodeTextTest, NotesAndDescriptions) {
    fake.chains = cpLines({"u1=\\acu vш_а", "uk=\\acu vшк_а"});
    fake.notes = {"u1=Koseform, liebevoll"};
    stems({"В\\acu ан'(u)"});
    EXPECT_EQ(text("Имя", "p"),
              "Имя\r\n"
              "Ван\\acu юша {\\se{\\p\\v\\plain Koseform, liebevoll}\\~\\~}\r\n"
              "Ван\\acu юшка\r\n");
    EXPECT_EQ(text("Имя", "pz"),
              "Имя\r\n"
              "Ван\\acu юша {\\se{\\p\\v\\plain u1: Koseform, liebevoll}\\~\\~}\r\n"
              "Ван\\acu юшка\r\n");
    EXPECT_EQ(text("Имя", "z"), "Имя\r\nВан\\acu юша\r\nВан\\acu юшка\r\n");
    EXPECT_EQ(text("Имя", "rmp"),
              "\\cchs204 Имя:\\\r\n"
              "\\cf1 \\cf1 Ван\\cf11 "
              "{\\se{\\p\\plain\\v Suffix 1\"u1\": \\cchs204 Koseform -уш-}\\cf11 \\acu юш}"
              "{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}"
              " {\\se{\\p\\v\\plain Koseform, liebevoll}\\~\\~}\\line \r\n"
              "\\cf1 Ван\\cf11 "
              "{\\se{\\p\\plain\\v Suffix 1\"uk\": \\cchs204 Koseform -уш-}\\cf11 \\acu юшк}"
              "{\\se{\\p\\plain\\v Suffix 2\"uk\": \\cchs204 Verkleinerung -к-}\\cf10 а}\\\r\n");
}

TEST_F(CodeTextTest, FortyTailsFillTheTable) {
    std::string value = "С\\acu аш(";
    for (int i = 0; i <= 40; ++i) value += "ка" + std::to_string(i) + ",";
    stems({(value + ")").c_str(), "С\\acu аш(а)"});
    // The message line is shown as it is, not with a capital like the variants.
    std::string expected = cp("Имя\r\nОснова: 41 Varianten\r\n") + tooManyTailsLine() + "\r\n";
    for (int i = 0; i < 40; ++i) expected += cp("С\\acu ашка" + std::to_string(i) + "\r\n");
    expected += cp("С\\acu аша\r\n");
    NameData data = fake.data();
    EXPECT_EQ(nameText(cp("Имя"), "hc", data), expected);
    EXPECT_EQ(tooManyTailsLine(), text::de("*** Maximalzahl der Tailvarianten überschritten. ***"));
}

}  // namespace
}  // namespace nerq::names
