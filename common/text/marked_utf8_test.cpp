#include "common/text/marked_utf8.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"

namespace nerq::text {
namespace {

std::string cyr(std::string_view utf8) { return fromUtf8(utf8, CodePage::Cyrillic1251); }

struct Case {
    const char* utf8;
    std::string cp1251;  // written with cyr() for the letters
};

TEST(MarkedUtf8, CombiningMarksBecomeControlWordsBeforeTheVowel) {
    const Case cases[] = {
        {"фита\u0301", cyr("фит") + "\\acu " + cyr("а")},
        {"молоко\u0300", cyr("молок") + "\\gra " + cyr("о")},
        {"до\u0307мик", cyr("д") + "\\dot " + cyr("омик")},
        {"е\u0308лка", cyr("ёлка")},          // decomposed ё
        {"и\u0306од", cyr("йод")},            // decomposed й
        {"\u0301дом", cyr("дом")},             // a mark with nothing before it is dropped
        {"дом \u0301", cyr("дом ")},           // nor does it attach to a blank
        {"фит\\acu а", cyr("фит") + "\\acu " + cyr("а")},  // written form passes
        {"日本", "??"},
    };
    for (const Case& c : cases) EXPECT_EQ(markedFromUtf8(c.utf8), c.cp1251) << c.utf8;
}

TEST(MarkedUtf8, ControlWordsAndCodesBecomeCombiningMarksAfterTheVowel) {
    EXPECT_EQ(markedToUtf8(cyr("фит") + "\\acu " + cyr("а")), "фита\u0301");
    EXPECT_EQ(markedToUtf8(cyr("фит") + "\x19" + cyr("а")), "фита\u0301");
    EXPECT_EQ(markedToUtf8(cyr("д") + "\x1C" + cyr("ом")), "до\u0307м");
    EXPECT_EQ(markedToUtf8(cyr("дом") + "\\acu "), "дом\\acu ");  // dangling mark kept readable
    EXPECT_EQ(markedToUtf8("\\ac"), "\\ac");
}

TEST(MarkedUtf8, RoundTripOfDictionaryForms) {
    for (const char* word : {"фита\u0301", "доро\u0301га", "ёж", "моло\u0307ко\u0301", "Бу\u0301ква"})
        EXPECT_EQ(markedToUtf8(markedFromUtf8(word)), word);
}

}  // namespace
}  // namespace nerq::text
