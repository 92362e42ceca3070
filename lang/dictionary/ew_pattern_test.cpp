#include "lang/dictionary/ew_pattern_list.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

// The pattern of a line as "conditions|ending|derived,derived" with "?" per uncertainty, or
// "none".
std::string described(std::string_view utf8Line) {
    const auto pattern = parseEwPatternLine(cp(utf8Line));
    if (!pattern) return "none";
    std::string text = pattern->conditionText() + "|" + u8(pattern->ending) + "|";
    for (std::size_t i = 0; i < pattern->derived.size(); ++i) {
        text += (i ? "," : "") + std::string(std::size_t(pattern->derived[i].uncertainty), '?') + u8(pattern->derived[i].text);
    }
    return text;
}

TEST(EwPatternLine, ReadsOptionsEndingAndDerivedEndings) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"ск\tчанин", "|ск|чанин"},
        {"ск\tчанин\t?ец\t??ич", "|ск|чанин,?ец,??ич"},
        {"???ск\tчанин", "|???ск|чанин"},           // "?" only counts in front of derived endings
        {"ск\t???ич", "|ск|???ич"},                  // the third "?" belongs to the ending
        {"kS2ск\tчанин", "kS2|ск|чанин"},
        {"2Skск\tчанин", "kS2|ск|чанин"},            // options in any order, written in a fixed one
        {"vAово\tовец", "vA|ово|овец"},
        {"9ия\tиянин", "9|ия|иянин"},
        {"ск\tчанин ; Минск", "|ск|чанин"},          // the comment and the blanks before it go
        {"ск\t\tчанин\t", "|ск|чанин"},               // empty derived endings are skipped
        {"ки\t-", "|ки|-"},
        {"ск\tч\\acu анин", "|ск|ч\\acu анин"},
        {"град\tградец\r", "|град|градец"},
        // lines that give no pattern
        {"", "none"},
        {"   ", "none"},
        {"; ск\tчанин", "none"},
        {"\tчанин", "none"},                         // no ending
        {"kS2\tчанин", "none"},                       // options but no ending
        {"ск", "none"},                               // no derived ending
        {"ск\t", "none"},
        {"ск;\tчанин", "none"},                       // the comment cuts the line before the TAB
        {"\x01\x02\xff", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(described(c.line), c.expected) << c.line;
}

TEST(EwPatternLine, DashSuppresses) {
    EXPECT_TRUE(parseEwPatternLine(cp("ки\t-"))->suppresses());
    EXPECT_FALSE(parseEwPatternLine(cp("ки\tец\t-"))->suppresses());
    EXPECT_FALSE(parseEwPatternLine(cp("ки\t-ец"))->suppresses());
}

std::vector<std::string> cpLines(std::initializer_list<const char*> utf8) {
    std::vector<std::string> lines;
    for (const char* line : utf8) lines.push_back(cp(line));
    return lines;
}

TEST(EwPatternList, SortsLongerEndingsThenVowelsThenClassThenLetterConditions) {
    TEWPatternList list;
    list.load(cpLines({"ск\ta", "k\tb", "ск\tc", "Sск\td", "kск\te", "2ск\tf", "kSск\tg", "утск\th", "; x", "",
                       "1ск\ti", "Aск\tj"}),
              "file", 42);
    std::string order;
    for (std::size_t i = 0; i < list.size(); ++i) order += list[i].derived.front().text;
    // The longer ending; 2 vowels, then 1; class conditions (in file order), then the letter
    // condition, then the rest. "k" alone is an option without an ending: dropped.
    EXPECT_EQ(order, "hfigdjeac");
    EXPECT_EQ(list.fileName(), "file");
    EXPECT_EQ(list.fileTime(), 42);
}

// A list and the ending of the pattern a name matches ("-" none), the name it applies to
// and the cut count.
class Matching : public ::testing::Test {
protected:
    std::string match(std::string_view utf8Name, int wordClass = word_class::kPlaceName) {
        const EwMatch m = list.match(cp(utf8Name), wordClass);
        const std::string ending = m.index < 0 ? "-" : u8(list[std::size_t(m.index)].ending);
        return ending + " " + u8(m.name) + " " + std::to_string(m.cut) + (m.removed.empty() ? "" : " " + u8(m.removed));
    }
    TEWPatternList list;
};

TEST_F(Matching, TakesTheFirstPatternWhoseConditionsHold) {
    list.load(cpLines({"ов\tовец", "2ов\tовчанин", "Aов\tовский", "vов\tовый", "kов\tовик", "город\tгородец",
                       "ия\tиянин", "ки\t-", "ь\tец", "ла\tляк"}));
    const struct {
        const char* name;
        int wordClass;
        const char* expected;
    } cases[] = {
        {"Сар\\acu атов", 28, "ов Сар\\acu атов 0"},       // 2 vowels in the stem
        {"Льв\\acu ов", 28, "ов Льв\\acu ов 0"},          // ends in a consonant: "k" would fit, "2" not
        {"Ростов", 28, "ов Ростов 0"},
        {"Ростов", 29, "ов Ростов 0"},
        {"Львов", 29, "ов Львов 0"},                      // class 29 before the letter condition
        {"Ноов", 28, "ов Ноов 0"},                        // vowel before the ending
        {"Ов", 28, "ов Ов 0"},                            // no letter before the ending
        {"Н\\acu ово-Р\\acu остов", 28, "ов Н\\acu ово-Р\\acu остов 0"},
        {"Н\\acu овгород", 28, "город Н\\acu овгород 0"},
        {"ВЕЛИКИЙ НОВГОРОД", 28, "город ВЕЛИКИЙ НОВГОРОД 0"},  // any case
        {"Сан-Франциско-ов", 28, "ов Сан-Франциско-ов 0"},  // the stem's last word has no vowel
        {"Росс\\acu ия", 28, "ия Росс\\acu ия 0"},
        {"Вел\\acu икие Л\\acu уки", 28, "- Вел\\acu икие Л\\acu уки 0"},  // "-" suppresses
        {"Т\\acu ула", 28, "ла Т\\acu ула 0"},
        {"Париж", 28, "- Париж 0"},
        {"", 28, "-  0"},
    };
    for (const auto& c : cases) EXPECT_EQ(match(c.name, c.wordClass), c.expected) << c.name << " " << c.wordClass;
    // Which pattern each of the first six took.
    const auto derivedOf = [&](const char* name, int wc) {
        return list[std::size_t(list.findPattern(cp(name), wc))].derived.front().text;
    };
    EXPECT_EQ(u8(derivedOf("Сар\\acu атов", 28)), "овчанин");
    EXPECT_EQ(u8(derivedOf("Льв\\acu ов", 28)), "овик");
    EXPECT_EQ(u8(derivedOf("Ростов", 29)), "овский");
    EXPECT_EQ(u8(derivedOf("Ноов", 28)), "овый");
    EXPECT_EQ(u8(derivedOf("Ов", 28)), "овец");
    EXPECT_EQ(u8(derivedOf("Сан-Франциско-ов", 28)), "овец");       // "-" is neither vowel nor consonant
    EXPECT_EQ(u8(derivedOf("Н\\acu ово-Р\\acu остов", 28)), "овик");  // only the last word's vowels count
    EXPECT_EQ(list.findPattern(cp("Вел\\acu икие Л\\acu уки"), 28), -1);
}

TEST_F(Matching, ShortensTheNameWhileNoPatternFits) {
    list.load(cpLines({"ут\tутянин", "ов\tовец", "ин\tинец", "ор\tорец", "ец\t-"}));
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Ирк\\acu утск", "ут Ирк\\acu ут 2 ск"},
        {"Хаб\\acu аровск", "ов Хаб\\acu аров 2 ск"},
        {"Пушкино", "ин Пушкин 1 о"},
        {"Раменское", "- Рамен 4 ское"},              // nothing fits "Рамен" either
        {"Подольский", "- Подол 5 ьский"},            // "ский", then "ь"
        {"Озерки", "- Озерки 0"},                     // "ки" is no shortening: "ка" is
        {"Горка", "ор Гор 2 ка"},
        {"Заречье", "- Зареч 2 ье"},
        {"Пригоре", "ор Пригор 1 е"},
        {"Елец", "- Елец 0"},                         // a "-" pattern ends the search
        {"о", "- о 0"},                               // nothing is left to cut
    };
    for (const auto& c : cases) EXPECT_EQ(match(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace nerq::dictionary
