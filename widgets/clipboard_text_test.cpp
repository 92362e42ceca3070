#include "widgets/clipboard_text.h"

#include <gtest/gtest.h>

namespace nerq::widgets {
namespace {

TEST(ClipboardText, Conversions) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    for (const auto& [utf8, bytes] : std::initializer_list<Case>{
             {"Haus", "Haus"},
             {"дом", "\xE4\xEE\xEC"},
             {"ЁёЄєІіЇїҐґ’", "\xA8\xB8\xAA\xBA\xB2\xB3\xAF\xBF\xA5\xB4\x92"},
             {"АЯая", "\xC0\xDF\xE0\xFF"},
             {"мука\u0301", "\xEC\xF3\xEA\\acu \xE0"},
             {"мука\u0341", "\xEC\xF3\xEA\\acu \xE0"},
             {"о\u0300", "\\gra \xEE"},
             {"о\u0340", "\\gra \xEE"},
             {"о\u0307", "\\dot \xEE"},
             {"о\u030A", "\\dot \xEE"},
             {"о\u0323", "\\dot \xEE"},
             {"о\u0301\u0300", "\\acu \\gra \xEE"},
             {"\u0301о", "\xEE"},                        // a mark with nothing before it
             {"Straße ä", "Stra\xDF" "e \xE4"},           // below U+0100: the code itself
             {"a\r\nb", "a\r\nb"},
             {"€ – “x”", "\x80 \x96 \x93x\x94"},          // the Western code page
             {"ў", "?"},                                 // a Cyrillic letter outside the list
             {"日本", "??"}}) {
        EXPECT_EQ(clipboardText(utf8), bytes) << utf8;
    }
}

}  // namespace
}  // namespace nerq::widgets
