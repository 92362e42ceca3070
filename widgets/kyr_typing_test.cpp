/*
 * Drives KyrTyping directly with key strokes and bytes on the fixture's small layout, with no
 * toolkit involved. It covers what a box without the Cyrillic font still does, the key table, the
 * translation of typed characters under each fallback, the pending circumflex after a release and
 * how long a forced mode lasts. Most table cases build a fresh KyrTyping, so the mode or
 * circumflex flag left by one case cannot change the next.
 */
#include "widgets/kyr_typing.h"

#include <gtest/gtest.h>

#include "common/text/cyrillic_letters.h"
#include "widgets/kyr_layout_fixture.h"

namespace nerq::widgets {
namespace {

using Kind = KeyAction::Kind;
using text::cyr;

// A default KeyAction is Pass with no text.
const KeyAction kPass{};
const KeyAction kSwallow{Kind::Swallow, {}};
const KeyAction kPaste{Kind::Paste, {}};
KeyAction inserts(std::string text) { return {Kind::Insert, std::move(text)}; }
KeyAction inserts(char c) { return inserts(std::string(1, c)); }

// Both words end in a blank, so the decision has to pass over it to reach the letters.
constexpr std::string_view kCyrillicWord = "\xEC\xE8\xF0 ";  // "мир "
constexpr std::string_view kLatinWord = "haus ";

// The caret at the end, where a typed character would be appended.
CaretText atEnd(std::string_view text) { return {text, text.size()}; }

class KyrTypingTest : public testing::KyrLayoutFixture {
protected:
    // Built on the fixture's layout, which exists because the base class is constructed first.
    KyrTyping typing{layout};
    // Every test but the first needs the Cyrillic font on.
    void SetUp() override { typing.setCyrillic(true); }
};

TEST_F(KyrTypingTest, WithoutTheCyrillicFontOnlyDownAndShiftInsertAct) {
    typing.setCyrillic(false);
    const CaretText at = atEnd(kCyrillicWord);
    EXPECT_EQ(typing.keyDown({EditKey::Down}, false, at), (KeyAction{Kind::OpenList, {}}));
    // With the list already open, Down passes so the list can use it.
    EXPECT_EQ(typing.keyDown({EditKey::Down}, true, at), kPass);
    EXPECT_EQ(typing.keyDown({EditKey::Insert, true, false}, false, at), kPaste);
    // Ctrl turns Shift+Insert back into a plain key.
    EXPECT_EQ(typing.keyDown({EditKey::Insert, true, true}, false, at), kPass);
    // Mode keys, the accent key and typed characters all pass when the font is off.
    EXPECT_EQ(typing.keyDown({EditKey::K, false, true}, false, at), kPass);
    EXPECT_EQ(typing.keyDown({EditKey::Accent}, false, at), kPass);
    EXPECT_EQ(typing.typed('q', at), kPass);
    EXPECT_EQ(typing.typed('^', at), kPass);
}

TEST_F(KyrTypingTest, TheKeyTable) {
    struct Case {
        const char* what;
        KeyStroke stroke;
        std::string_view text;
        KeyAction expected;
    };
    // The text is Latin for every case but the Cyrillic circumflex ones, so only those get layout
    // letters.
    for (const auto& [what, stroke, text, expected] : std::initializer_list<Case>{
             {"Ctrl+K", {EditKey::K, false, true}, kLatinWord, kSwallow},
             {"Ctrl+L", {EditKey::L, false, true}, kLatinWord, kSwallow},
             {"Ctrl+D", {EditKey::D, false, true}, kLatinWord, inserts("\\dot ")},
             {"Ctrl+V", {EditKey::V, false, true}, kLatinWord, kPaste},
             {"K", {EditKey::K}, kLatinWord, kPass},
             {"accent", {EditKey::Accent}, kLatinWord, inserts("\\acu ")},
             {"Shift+accent", {EditKey::Accent, true}, kLatinWord, inserts("\\gra ")},
             {"circumflex, Cyrillic", {EditKey::Circumflex}, kCyrillicWord, inserts(cyr(U'ё'))},
             {"circumflex, Latin", {EditKey::Circumflex}, kLatinWord, inserts("^")},
             {"Shift+circumflex", {EditKey::Circumflex, true}, kCyrillicWord, inserts(cyr(U'Ё'))},
             {"Shift+circumflex, Latin", {EditKey::Circumflex, true}, kLatinWord, inserts("\xB0")},
             {"Down", {EditKey::Down}, kLatinWord, KeyAction{Kind::OpenList, {}}},
             {"Shift+Insert", {EditKey::Insert, true}, kLatinWord, kPaste},
             {"other", {EditKey::Other}, kLatinWord, kPass}}) {
        // A fresh object per case keeps the mode and the circumflex flag from carrying over.
        KyrTyping fresh(layout);
        fresh.setCyrillic(true);
        EXPECT_EQ(fresh.keyDown(stroke, false, atEnd(text)), expected) << what;
    }
}

TEST_F(KyrTypingTest, TypedCharacters) {
    struct Case {
        char typed;
        std::string_view text;
        TKeyTransform keyTrans0;
        KeyAction expected;
    };
    // With empty text the fallback decides: ktKyr translates, while ktNone and ktIPA both leave
    // "q" Latin because only ktKyr counts as Cyrillic.
    for (const auto& [typed, text, keyTrans0, expected] : std::initializer_list<Case>{
             {'q', kCyrillicWord, TKeyTransform::ktNone, inserts(cyr(U'я'))},
             {'q', kLatinWord, TKeyTransform::ktNone, inserts('q')},
             {'q', "", TKeyTransform::ktNone, inserts('q')},
             {'q', "", TKeyTransform::ktKyr, inserts(cyr(U'я'))},
             {'q', "", TKeyTransform::ktIPA, inserts('q')},
             {'\xE0', kCyrillicWord, TKeyTransform::ktNone, inserts(cyr(U'а'))},  // à as a
             {'1', kCyrillicWord, TKeyTransform::ktNone, inserts('1')},          // no table entry
             {'\r', kCyrillicWord, TKeyTransform::ktNone, kPass},
             {'\b', kCyrillicWord, TKeyTransform::ktNone, kPass},
             {'\xB0', kCyrillicWord, TKeyTransform::ktNone, kSwallow},  // °
             {'\xB4', kCyrillicWord, TKeyTransform::ktNone, kSwallow},  // ´
             {'`', kCyrillicWord, TKeyTransform::ktNone, kSwallow},
             {'^', kCyrillicWord, TKeyTransform::ktNone, kSwallow}}) {
        // keyTrans0 is set per case on a fresh object.
        KyrTyping fresh(layout);
        fresh.setCyrillic(true);
        fresh.setKeyTrans0(keyTrans0);
        EXPECT_EQ(fresh.typed(typed, atEnd(text)), expected) << int(static_cast<unsigned char>(typed)) << " after "
                                                             << text;
    }
}

// keyUp of the unshifted circumflex arms the flag; the next "^" inserts a blank and clears it.
TEST_F(KyrTypingTest, ACircumflexAfterItsKeyWasLetGoIsABlank) {
    const CaretText at = atEnd(kLatinWord);
    typing.keyUp({EditKey::Circumflex});
    EXPECT_EQ(typing.typed('^', at), inserts(" "));
    EXPECT_EQ(typing.typed('^', at), kSwallow) << "the flag was cleared";

    typing.keyUp({EditKey::Circumflex});
    // A key down of the circumflex key itself leaves the flag set.
    typing.keyDown({EditKey::Circumflex}, false, at);
    EXPECT_EQ(typing.typed('^', at), inserts(" ")) << "the same key down keeps the flag";

    typing.keyUp({EditKey::Circumflex});
    // Any other key down clears it.
    typing.keyDown({EditKey::Other}, false, at);
    EXPECT_EQ(typing.typed('^', at), kSwallow);

    typing.keyUp({EditKey::Circumflex});
    // So does any other key up, since keyUp recomputes the flag.
    typing.keyUp({EditKey::Other});
    EXPECT_EQ(typing.typed('^', at), kSwallow);

    // A shifted release never sets it.
    typing.keyUp({EditKey::Circumflex, true});
    EXPECT_EQ(typing.typed('^', at), kSwallow);
}

// Ctrl+K holds Cyrillic through a digit and ends on the first letter; after that the Latin text
// decides again.
TEST_F(KyrTypingTest, AForcedModeLastsUntilALetter) {
    const CaretText latin = atEnd(kLatinWord);
    typing.keyDown({EditKey::K, false, true}, false, latin);
    EXPECT_EQ(typing.mode(), InputMode::Cyrillic);
    EXPECT_EQ(typing.typed('1', latin), inserts('1'));
    EXPECT_EQ(typing.mode(), InputMode::Cyrillic) << "a digit is no letter";
    EXPECT_EQ(typing.typed('q', latin), inserts(cyr(U'я')));
    EXPECT_EQ(typing.mode(), InputMode::Automatic);
    EXPECT_EQ(typing.typed('q', latin), inserts('q'));

    const CaretText cyrillic = atEnd(kCyrillicWord);
    // Ctrl+L forces Latin after a Cyrillic word for one letter; the next letter follows the text.
    typing.keyDown({EditKey::L, false, true}, false, cyrillic);
    EXPECT_EQ(typing.mode(), InputMode::Latin);
    EXPECT_EQ(typing.typed('q', cyrillic), inserts('q'));
    EXPECT_EQ(typing.mode(), InputMode::Automatic);
    EXPECT_EQ(typing.typed('q', cyrillic), inserts(cyr(U'я')));
}

}  // namespace
}  // namespace nerq::widgets
