#include "lang/names/name_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"
#include "lang/names/fake_name_data.h"
#include "lang/names/name_generator.h"

namespace nerq::names {
namespace {

using testing::FakeNameData;
using text::testing::cp;

// The texts of names files are tables of cases in testdata/ (name_cases_test.cpp); the table
// of forty tails is made here.
TEST(NameText, FortyTailsFillTheTable) {
    FakeNameData fake;
    fake.names.set("Имя", "A", "Основа");
    std::string value = "С\\acu аш(";
    for (int i = 0; i <= 40; ++i) value += "ка" + std::to_string(i) + ",";
    fake.stems.set("Основа", "V1", value + ")");
    fake.stems.set("Основа", "V2", "С\\acu аш(а)");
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
