/*
 * Checks the noun properties end to end through request strings. SetUp opens a small dictionary of
 * entry lines, each a headword, '|' and semicolon-separated fields. ask() converts the name and
 * request with cp, evaluates them against the store and converts the answer back with u8. The main
 * test walks rows of name, request and expected answer. The other tests call genderCode and
 * nounDeclensionCode directly, or add at run time two entries that are each other's base.
 */
#include "lang/dictionary/noun_properties.h"

#include <gtest/gtest.h>

#include "lang/dictionary/declension_code.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

using testing::cp;
using testing::u8;

// Combines the gtest fixture with DictionaryFixture, which supplies open(), store and entry().
class Nouns : public ::testing::Test, public testing::DictionaryFixture {
protected:
    // Every test starts from the same entries; some exist only to serve as the base or reference
    // of another, as котик (B=кот) and сани (R=санки) do.
    void SetUp() override {
        open({
            "дом|W=SUB;G=m;H=U",
            "кот|W=SUB;H=B",
            "котик|W=SUB;B=кот",
            "книга|W=SUB",
            "ночь|W=SUB",
            "день|W=SUB;G=m",
            "здание|W=SUB",
            "армия|W=SUB",
            "музей|W=SUB",
            "нож|W=SUB",
            "имя|W=SUB",
            "окно|W=SUB",
            "каша|W=SUB",
            "поле|W=SUB",
            "вещь|W=SUB;K=fwzq",
            "дорога|W=SUB",
            "железная дорога|W=SUB;B=дорога",
            "санки|W=SUB;G=f;Q=P",
            "сани|W=SUB;Q=P;R=санки",
            "Саша (ж)|W=SUV",
            "Саша (м)|W=SUV",
            "Иван|W=SUV",
            "Кармен|W=SUV;G=f",
            "Гёте|W=SUF",
            "Шевченко|W=SUF",
            "Шмидт|W=SUF;G=f",
            "Москва|W=SUO",
            "молоко|W=SUB;Q=S",
            "молочко|W=SUB;B=молоко",
            "очки|W=SUB;Q=p",
            "молодёжь|W=SUB;P1=-",
            "детвора|W=SUB;NOF=P1 P2 P3 P4 P5 P6",
            "вода|W=SUB;NOF=P1 P2",
            "брюки|W=SUB;Q=P;P1=-",
            "лист|W=SUB",
            "листва|W=SUB;B=лист;P1=-",
            "оба|W=NUM;P1=-",
            "горожанин|W=SUB",
            "кенгуру|W=SUB",
            "радио|W=SUB",
            "такси|W=SUB",
            "метро|W=SUB;I=0",
            "пальто|W=SUB;I=1",
            "и|W=KON",
            "вуз|W=ABK",
            "новый|W=ADQ;G=m",
            "синий|W=ADQ",
            "хороший|W=ADQ",
            "русский|W=ADQ",
            "волчий|W=ADP",
            "отцов|W=ADP",
            "мамин|W=ADP",
            "лисий|W=ADP;PSS=V",
            "рабочий|W=SUA",
            "жить|W=V;KL=52",
        });
    }
    // Goes through the free evaluate(), which finds or creates the entry by name, so a misspelt
    // name yields a new empty entry rather than a failure.
    std::string ask(std::string_view name, std::string_view request) {
        return u8(evaluate(store, cp(name), cp(request)));
    }
};

// One expectation: entry name, request text and the expected answer, all as UTF-8 literals.
struct Row {
    const char* name;
    const char* request;
    const char* answer;
};

// Covers stored, inherited and derived answers for the declension code, gender, number
// restriction, animacy, indeclinability, possessive stems and the BI table.
TEST_F(Nouns, RequestsAnswerFromTheDeclensionData) {
    const Row rows[] = {
        // Declension code: stored (cut to three characters), from the base, from the headword.
        {"вещь", "K", "fwz"},
        {"книга", "K", "f"},
        {"ночь", "K", "fwz"},
        {"день", "K", "m3"},
        {"здание", "K", "nij"},
        {"армия", "K", "fj"},
        {"музей", "K", "mj"},
        {"нож", "K", "mz"},
        {"имя", "K", "n"},
        {"окно", "K", "n"},
        {"каша", "K", "fz"},
        {"поле", "K", "n"},
        {"железная дорога", "K", "f"},
        {"новый", "K", "m"},
        {"синий", "K", "mj"},
        {"хороший", "K", "mz"},
        {"русский", "K", "m"},
        {"волчий", "K", "mij"},
        {"мамин", "K", "mn"},
        {"жить", "K", "52"},
        {"и", "K", ""},
        // Gender: stored, from the base, from the reference of a plural-only word, from the
        // qualifier of a first name, from the declension code; none for adjectives.
        {"дом", "G", "m"},
        {"книга", "G", "f"},
        {"здание", "G", "n"},
        {"железная дорога", "G", "f"},
        {"сани", "G", "f"},
        {"Саша (ж)", "G", "f"},
        {"Саша (м)", "G", "m"},
        {"дом", "G,1S", "Maskulinum"},
        {"новый", "G", ""},
        // Number restriction and its "?" questions.
        {"молоко", "Q", "s"},
        {"молоко", "Q,??", "S"},
        {"молоко", "Q,?S", "1"},
        {"молоко", "Q,?P", ""},
        {"молоко", "Q,?PS", "1"},
        {"молоко", "Q,?", "s"},
        {"Москва", "Q,??", "S"},
        {"молочко", "Q,??", "S"},
        {"очки", "Q,?P", ""},
        {"очки", "Q,?p", "1"},
        {"книга", "Q,??", ""},
        // Derived from the plural: P1 "-" or all six plural cases not formed, for a noun without
        // Q and base; the derived letter is the lower-case one.
        {"молодёжь", "Q", "s"},
        {"молодёжь", "Q,??", "s"},
        {"молодёжь", "Q,?s", "1"},
        {"молодёжь", "Q,?S", ""},
        {"детвора", "Q,??", "s"},
        {"вода", "Q,??", ""},
        {"брюки", "Q,??", "P"},
        {"листва", "Q,??", ""},
        {"оба", "Q,??", ""},
        // Animacy.
        {"кот", "H", "1"},
        {"дом", "H", ""},
        {"котик", "H", "1"},
        {"Иван", "H", "1"},
        {"Москва", "H", ""},
        {"горожанин", "H", "1"},
        {"книга", "H", ""},
        // Indeclinability.
        {"кенгуру", "I", "1"},
        {"радио", "I", "1"},
        {"такси", "I", "1"},
        {"пальто", "I", "1"},
        {"метро", "I", ""},
        {"книга", "I", ""},
        {"очки", "I", ""},
        {"Гёте", "I", "1"},
        {"Шевченко", "I", "1"},
        {"Кармен", "I", "1"},
        {"Шмидт", "I", ""},
        {"Шмидт", "I,S", "1"},
        {"Иван", "I", ""},
        {"новый", "I", ""},
        {"жить", "I", ""},
        {"и", "I", "1"},
        {"вуз", "I", "1"},
        {"железная дорога", "I", "1"},
        // Plural stem of possessives.
        {"волчий", "PSS", "ь"},
        {"отцов", "PSS", "v"},
        {"мамин", "PSS", "n"},
        {"лисий", "PSS", "v"},
        {"книга", "PSS", ""},
        // The declension table of a soft ний stem.
        {"синий", "BI", "1"},
        {"новый", "BI", ""},
        {"волчий", "BI", ""},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so every failing row is reported in one run, tagged with
    // its name and request.
    for (const Row& row : rows) EXPECT_EQ(ask(row.name, row.request), row.answer) << row.name << " ? " << row.request;
}

// сани has no G of its own but has Q=P and R=санки, so genderOf follows the reference and takes
// its stored f.
TEST_F(Nouns, PluralOnlyWordTakesTheGenderOfItsReference) {
    EXPECT_EQ(genderCode(*entry("сани")), "f");
}

// The depth limits end the loop between аа and бб, so G, H and K answer empty instead of recursing
// forever.
TEST_F(Nouns, GenderOfEntriesThatAreEachOthersBaseEnds) {
    // Added as user sections after SetUp, so the cycle exists only in this test.
    store.addUserSection(cp("аа"), testing::entryBody("W=SUB;B=бб"));
    store.addUserSection(cp("бб"), testing::entryBody("W=SUB;B=аа"));
    EXPECT_EQ(ask("аа", "G"), "");
    EXPECT_EQ(ask("аа", "H"), "");
    EXPECT_EQ(ask("аа", "K"), "");
}

// A headword whose ending the noun code cannot place, and an empty headword, both yield "?".
TEST(NounDeclensionCode, UnknownEndingsGiveAQuestionMark) {
    EXPECT_EQ(nounDeclensionCode(cp("брюки"), ""), "?");
    EXPECT_EQ(nounDeclensionCode("", ""), "?");
}

}  // namespace
}  // namespace nerq::dictionary
