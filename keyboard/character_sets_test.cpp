// What a byte code of each choice of the special-character table stands for.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "keyboard/character_sets.h"

namespace nerq::keyboard {
namespace {

struct CodeCase {
    std::string_view item;
    unsigned char code;
    char32_t expected;  // 0: the set has no character there
    friend void PrintTo(const CodeCase& c, std::ostream* out) {
        *out << c.item << " 0x" << std::hex << int(c.code);
    }
};

class CharsetCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CharsetCodes, StandForTheirCharacter) {
    const CodeCase& c = GetParam();
    const auto charset = findSpecialCharset(c.item);
    ASSERT_TRUE(charset) << c.item;
    EXPECT_EQ(int(charsetCharacter(charset->page, c.code)), int(c.expected));
}

INSTANTIATE_TEST_SUITE_P(CodePages, CharsetCodes, ::testing::Values(
    CodeCase{"Kyrillisch", 0xC0, U'А'}, CodeCase{"Normal", 0xC4, U'Ä'}, CodeCase{"Mitteleuropa", 0xE8, U'č'},
    CodeCase{"ASCII (DOS)", 0xB3, U'│'}, CodeCase{"ASCII (DOS)", 'A', U'A'}, CodeCase{"Fraktur", 'k', U'k'}));

// The Greek letters sit on their Latin look-alikes, not in alphabetical order; the minus is not
// the hyphen; the arrows that label the keyboard picture's side keys come from here.
INSTANTIATE_TEST_SUITE_P(Symbol, CharsetCodes, ::testing::Values(
    CodeCase{"Symbol", 'a', U'α'}, CodeCase{"Symbol", 'D', U'Δ'}, CodeCase{"Symbol", 'W', U'Ω'},
    CodeCase{"Symbol", 'q', U'θ'}, CodeCase{"Symbol", 'j', U'ϕ'}, CodeCase{"Symbol", '"', U'∀'},
    CodeCase{"Symbol", '-', U'−'}, CodeCase{"Symbol", '1', U'1'}, CodeCase{"Symbol", 0xA5, U'∞'},
    CodeCase{"Symbol", 0xAC, U'←'}, CodeCase{"Symbol", 0xAE, U'→'}, CodeCase{"Symbol", 0xBF, U'↵'},
    CodeCase{"Symbol", 0xD6, U'√'}, CodeCase{"Symbol", 0xF2, U'∫'}, CodeCase{"Symbol", 0xE6, U'⎛'},
    CodeCase{"Symbol", 0x80, 0}, CodeCase{"Symbol", 0xF0, 0}, CodeCase{"Symbol", 0xFF, 0}));

INSTANTIATE_TEST_SUITE_P(Wingdings, CharsetCodes, ::testing::Values(
    CodeCase{"Wingdings", '"', U'✂'}, CodeCase{"Wingdings", '(', U'☎'}, CodeCase{"Wingdings", 'A', U'✌'},
    CodeCase{"Wingdings", 'J', U'☺'}, CodeCase{"Wingdings", 'l', U'●'}, CodeCase{"Wingdings", 0x81, U'①'},
    CodeCase{"Wingdings", 0x8C, U'❶'}, CodeCase{"Wingdings", 0xF1, U'⇧'}, CodeCase{"Wingdings", 0xF2, U'⇩'},
    CodeCase{"Wingdings", 0xD5, U'⌫'}, CodeCase{"Wingdings", 0xFC, U'✔'}, CodeCase{"Wingdings", '!', 0x1F589},
    CodeCase{"Wingdings", 0xFF, 0}));

// Capitals and some digits stand for IPA letters and diacritics; g is the IPA letter ɡ.
INSTANTIATE_TEST_SUITE_P(SilIpa, CharsetCodes, ::testing::Values(
    CodeCase{"IPA (Sil)", 'a', U'a'}, CodeCase{"IPA (Sil)", 'A', U'ɑ'}, CodeCase{"IPA (Sil)", 'S', U'ʃ'},
    CodeCase{"IPA (Sil)", 'N', U'ŋ'}, CodeCase{"IPA (Sil)", 'g', U'ɡ'}, CodeCase{"IPA (Sil)", 0xAB, U'ə'},
    CodeCase{"IPA (Sil)", 0xF9, U'ː'}, CodeCase{"IPA (Sil)", 0xC8, U'ˈ'}, CodeCase{"IPA (Sil)", 0xC7, U'ˌ'},
    CodeCase{"IPA (Sil)", '@', 0x0301}, CodeCase{"IPA (Sil)", 0xDB, 0x0301}, CodeCase{"IPA (Sil)", '8', 0x0325},
    CodeCase{"IPA (Sil)", 0x80, 0}));

TEST(SpecialCharsets, UnknownChoiceIsNone) { EXPECT_FALSE(findSpecialCharset("Gibt es nicht")); }

}  // namespace
}  // namespace nerq::keyboard
