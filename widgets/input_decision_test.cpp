#include "widgets/input_decision.h"

#include <gtest/gtest.h>

#include <string>

namespace nerq::widgets {
namespace {

using enum TKeyTransform;

// The text with "|" where the caret is.
TKeyTransform decide(std::string text, TKeyTransform fallback) {
    const std::size_t caret = text.find('|');
    text.erase(caret, 1);
    return transformAtCaret(text, caret, fallback);
}

TEST(InputDecision, TheTextAroundTheCaretDecides) {
    struct Case {
        const char* text;  // CP1251; "мир" is "\xEC\xE8\xF0"
        TKeyTransform expected;
    };
    for (const auto& [text, expected] : std::initializer_list<Case>{
             {"\xEC\xE8\xF0 |", ktKyr},          // after a Cyrillic word and a blank
             {"Haus |", ktNone},                 // a capital Latin letter
             {"haus |", ktNone},                 // a Latin word
             {"\xEC\xE8\xF0 haus|", ktNone},
             {"haus \xEC\xE8\xF0|", ktKyr},
             {"\xA8 |", ktKyr},                  // Ё
             {"\\|", ktNone},                    // a control word begins
             {"\\ac|", ktNone},                  // a control word being typed
             {"\xEC\xE8\xF0 \\acu|", ktNone},
             {"\\acu |", ktKyr},
             {"\\gra |", ktKyr},
             {"\\dot |", ktKyr},
             {"haus \\acu |", ktKyr},            // the stress mark is nearer
             {"\\cchs204 |", ktKyr},
             {"\\cchs204|", ktKyr},              // the number was passed over first
             {"\xEC\xE8\xF0 \\cchs0 |", ktNone},
             {"\xEC\xE8\xF0 \\cchs5 |", ktKyr},   // another number says nothing
             {"\xEC\xE8\xF0 \\b |", ktKyr},       // nor does another control word
             {"\xEC\xE8\xF0\r\n|", ktKyr},        // line breaks are passed over
             {"\xEC\xE8\xF0 12, |", ktKyr},
             {"| \xEC\xE8\xF0", ktKyr},          // nothing before: the text after the caret
             {"12 | haus", ktNone},
             {"|\\acu x", ktKyr},
             {"|\\cchs204", ktNone},             // forwards only the three marks count
             {"\\acu| \xEC", ktNone},
             {"haus| \xEC\xE8\xF0", ktNone}}) {
        EXPECT_EQ(decide(text, ktNone), expected) << text;
    }
}

TEST(InputDecision, KeyTrans0DecidesWhenTheTextDoesNot) {
    for (const char* text : {"|", "12 |", "\xE4\xF6\xFC |", "\\cchs5 |", "\\b |", "|  , 1"}) {
        EXPECT_EQ(decide(text, ktNone), ktNone) << text;
        EXPECT_EQ(decide(text, ktKyr), ktKyr) << text;
        EXPECT_EQ(decide(text, ktIPA), ktIPA) << text;
    }
}

TEST(InputDecision, LetterClasses) {
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const bool latin = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const bool western = code == 196 || code == 214 || code == 220 || code == 223 || code == 228 ||
                             code == 246 || code == 252;
        const bool cyrillic = code == 168 || code == 184 || (code >= 192 && !western);
        EXPECT_EQ(isLatinLetter(c), latin) << code;
        EXPECT_EQ(isCyrillicLetter(c), cyrillic) << code;
    }
}

}  // namespace
}  // namespace nerq::widgets
