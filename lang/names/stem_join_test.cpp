#include "lang/names/stem_join.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

struct Case {
    const char* stem;
    const char* ending;
    const char* prefixes;  // tail prefixes: "°", "Е", "О"
    const char* expected;  // joined stem, "|", joined ending
};

TTailDescription tailWith(const std::string& prefixes) {
    TTailDescription tail;
    for (char c : cp(prefixes)) {
        if (c == kNoAlternationPrefix) tail.noAlternation = true;
        if (c == kFillVowelE || c == kFillVowelO) tail.vowel = c;
    }
    return tail;
}

void expectJoins(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        const JoinedVariant joined = joinStemAndEnding(cp(c->stem), cp(c->ending), tailWith(c->prefixes));
        EXPECT_EQ(u8(joined.stem) + "|" + u8(joined.ending), c->expected)
            << c->stem << " + " << c->ending << " " << c->prefixes;
    }
}

// The stems carry their own stress so that the stress rule leaves them alone.
TEST(JoinStemAndEnding, SoftStemEnd) {
    const Case cases[] = {
        {"В\\acu ан'", "а", "", "В\\acu ан|я"},
        {"В\\acu ан'", "ка", "", "В\\acu ань|ка"},
        {"В\\acu ан'", "", "", "В\\acu ань|"},
        {"В\\acu ан'", "ушк_а", "", "В\\acu ан|юшк_а"},
        // ч and щ take a ь only after л.
        {"В\\acu ан'", "чк_а", "", "В\\acu ан|чк_а"},
        {"\\acu Ол'", "чк_а", "", "\\acu Оль|чк_а"},
        // A stressed о after a soft consonant is ё, which needs no mark.
        {"Ван'", "\\acu ок", "", "Ван|ёк"},
        {"Ван'", "\\gra о", "", "Ван|ё"},
        {"В\\acu ан'", "о", "", "В\\acu ан|е"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, StemEndingInJ) {
    const Case cases[] = {
        {"Серг\\acu еj", "а", "", "Серг\\acu е|я"},
        {"Серг\\acu еj", "ка", "", "Серг\\acu ей|ка"},
        {"Серг\\acu еj", "чка", "", "Серг\\acu е|чка"},
        {"Серг\\acu еj", "щик", "", "Серг\\acu е|щик"},
        {"Серг\\acu еj", "", "", "Серг\\acu ей|"},
        {"Андреj", "\\acu о", "", "Андре|ё"},
        {"Серг\\acu еj", "у", "", "Серг\\acu е|ю"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, StemEndingInSoftSign) {
    const Case cases[] = {
        {"Иль", "\\acu а", "", "Иль|\\acu я"},
        {"Иль", "\\acu о", "", "Иль|ё"},
        // The stem's ь stays single before a consonant and at the end.
        {"Люб\\acu овь", "", "", "Люб\\acu овь|"},
        {"Люб\\acu овь", "ка", "", "Люб\\acu овь|ка"},
        {"Люб\\acu овь", "чка", "", "Люб\\acu овь|чка"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, VowelStem) {
    const Case cases[] = {
        {"Д\\acu и", "ана", "", "Д\\acu и|яна"},
        {"Д\\acu и", "ушк_а", "", "Д\\acu и|юшк_а"},
        {"Д\\acu и", "ына", "", "Д\\acu и|ина"},
        {"Д\\acu и", "эта", "", "Д\\acu и|ета"},
        {"Д\\acu и", "ета", "", "Д\\acu и|ета"},
        // The mark stays in front of the ё.
        {"Д\\acu и", "\\acu о", "", "Ди|\\acu ё"},
        {"Д\\acu и", "на", "", "Д\\acu и|на"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, VelarAlternation) {
    const Case cases[] = {
        {"Серёг", "е", "", "Серёж|е"},
        {"Серёг", "е", "°", "Серёг|е"},
        {"Серёг", "енька", "", "Серёж|енька"},
        {"Серёг", "ка", "", "Серёж|ка"},
        {"Серёг", "и", "", "Серёж|и"},
        {"Серёг", "а", "", "Серёг|а"},
        {"Серёг", "", "", "Серёг|"},
        {"Пётрушк", "е", "", "Пётрушч|е"},
        {"Пётрух", "е", "", "Пётруш|е"},
        // The letter that stands after the velar once joined decides.
        {"Серёг'", "о", "", "Серёж|е"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, FillVowel) {
    const Case cases[] = {
        {"С\\acu аш", "#к_а", "", "С\\acu аш|ек_а"},
        {"П\\acu ет", "#к_а", "", "П\\acu ет|ок_а"},
        {"С\\acu аш", "#к_а", "Е", "С\\acu аш|ек_а"},
        {"П\\acu ет", "#к_а", "Е", "П\\acu ет|ек_а"},
        {"С\\acu аш", "#к_а", "О", "С\\acu аш|ок_а"},
        {"В\\acu ан'", "#чк_а", "", "В\\acu ан|ечк_а"},
        {"Д\\acu и", "#к", "", "Д\\acu и|ек"},
        {"Серёж", "#к", "", "Серёж|ек"},
        {"Пётрух", "#к", "", "Пётруш|ек"},
        // Only the first "#" is filled.
        {"С\\acu аш", "#к#", "", "С\\acu аш|ек#"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, UPlaceholder) {
    const Case cases[] = {
        {"В\\acu ан'", "vш_а", "", "В\\acu ан|юш_а"},
        {"Андр\\acu еj", "vшк_а", "", "Андр\\acu е|юшк_а"},
        {"П\\acu етр", "vшк_а", "", "П\\acu етр|ушк_а"},
        // After a vowel "v" stands for nothing, and its mark goes with it.
        {"Ма", "\\acu vша", "", "М\\acu а|ша"},
        {"М\\acu а", "vша", "", "М\\acu а|ша"},
        {"", "vша", "", "|ша"},
        // With a "#" the "v" is not filled.
        {"П\\acu ет", "#v", "", "П\\acu ет|оv"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

TEST(JoinStemAndEnding, Stress) {
    const Case cases[] = {
        // A stressed ending takes the stress from the stem: marks go, ё becomes е.
        {"Пётр", "\\acu уш_а", "", "Петр|\\acu уш_а"},
        {"Н\\acu ат\\obl ал'", "\\gra я", "", "Натал|\\gra я"},
        {"Н\\dot ат", "\\acu а", "", "Н\\dot ат|\\acu а"},
        {"В\\acu ан'", "\\acu ок", "", "Ван|ёк"},
        // An unstressed ending: the stem's last vowel gets the mark unless it has a stress.
        {"Ван'", "а", "", "В\\acu ан|я"},
        {"Иван", "", "", "Ив\\acu ан|"},
        {"Пётр", "а", "", "Пётр|а"},
        {"В\\gra ан", "а", "", "В\\gra ан|а"},
        {"Ван", "\\dot ё", "", "В\\acu ан|\\dot ё"},
        {"Н\\dot ат", "а", "", "Н\\dot \\acu ат|а"},
        {"Влк", "а", "", "Влк|а"},
    };
    expectJoins(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace nerq::names
