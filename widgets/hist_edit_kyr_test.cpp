/*
 * Drives THistEditKyr with real Qt key, focus and clipboard events, and checks both its 8-bit text
 * (text8) and the Unicode text its line edit shows. The fixture supplies a keyboard layout of a
 * few keys and a fresh registry, so the history under "Test\Hist" starts empty in every test. The
 * helpers first place the caret at the end of a set text, because the box decides each key from
 * the text before the caret. Then they send keys either with their characters or as bare key
 * codes.
 */
#include "widgets/hist_edit_kyr.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "common/env/settings.h"
#include "widgets/kyr_layout_fixture.h"

namespace nerq::widgets {
namespace {

class HistEditKyrTest : public testing::KyrLayoutFixture {
protected:
    // Built after the fixture base, so `layout` already exists when the box is given it; the box
    // keeps using that layout for every key it translates.
    THistEditKyr box{nullptr, &layout};
    // Most tests need translation, and the typing rules pass every key but Down and Shift+Insert
    // when the font is not Cyrillic.
    HistEditKyrTest() { box.setCyrillicFont(true); }

    // Types `keys` at the end of `text`.
    std::string typed(std::string_view text, const char* keys) {
        // setText8 alone leaves the caret where the line edit puts it; end(false) moves it behind
        // the last character without selecting, so the keys append.
        box.setText8(text);
        box.lineEdit()->end(false);
        QTest::keyClicks(&box, keys);
        // Returned in the 8-bit form, with stress marks as control words rather than as the marks
        // shown on screen.
        return box.text8();
    }
    // A key without a character of its own, as dead keys come when no input method composes.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // No text is given to the event, so only the key code can act; the release is sent too,
        // because a key's release can change how the next typed character is handled.
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&box, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&box, &up);
    }
    void focus(QEvent::Type type) {
        // Sent straight to the box, so the focus handlers run without a shown window or a real
        // focus change.
        QFocusEvent event(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&box, &event);
    }
};

// The same three keys give layout letters after a Cyrillic word, stay Latin after a Latin word,
// and stay Latin in an empty box, where the default fallback decides.
TEST_F(HistEditKyrTest, LettersFollowTheTextBeforeThem) {
    EXPECT_EQ(typed("\xEC\xE8\xF0 ", "qwa"), "\xEC\xE8\xF0 \xFF\xE2\xE0");  // "мир " + "яв а"
    EXPECT_EQ(typed("haus ", "qwa"), "haus qwa");
    EXPECT_EQ(typed("", "qwa"), "qwa");
}

// With the font off the text is not read as Cyrillic, so the same bytes after the caret decide
// nothing and Ctrl+D and the dead key insert nothing.
TEST_F(HistEditKyrTest, WithoutTheCyrillicFontNothingIsTranslated) {
    box.setCyrillicFont(false);
    EXPECT_EQ(typed("\xEC\xE8\xF0 ", "q"), "\xEC\xE8\xF0 q") << "the text is Western here: \"ìèð q\"";
    QTest::keyClick(&box, Qt::Key_D, Qt::ControlModifier);
    press(Qt::Key_Dead_Acute);
    EXPECT_EQ(box.text8(), "\xEC\xE8\xF0 q");
}

// The accent key gives "\acu ", with Shift "\gra ", and Ctrl+D "\dot "; each is inserted at the
// caret behind the earlier one.
TEST_F(HistEditKyrTest, StressMarksAndModeKeys) {
    box.setText8("\xEC");
    box.lineEdit()->end(false);
    press(Qt::Key_Dead_Acute);
    press(Qt::Key_Dead_Grave, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(box.text8(), "\xEC\\acu \\gra \\dot ");
    box.setText8("\xEC ");
    box.lineEdit()->end(false);
    // The circumflex key is translated on key down, like a typed "^" or "°", so after a Cyrillic
    // letter it yields the layout's entries.
    press(Qt::Key_Dead_Circumflex);
    press(Qt::Key_degree, Qt::ShiftModifier);
    EXPECT_EQ(box.text8(), "\xEC \xB8\xA8");  // "м ёЁ" through the layout's "^" and "°"

    box.setText8("haus ");
    box.lineEdit()->end(false);
    // Ctrl+K forces Cyrillic even after a Latin word; the first letter translated returns the mode
    // to Automatic, and the second "q" is still translated because the text before it now ends in
    // a Cyrillic letter.
    QTest::keyClick(&box, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(box.inputMode(), InputMode::Cyrillic);
    QTest::keyClicks(&box, "qq");
    EXPECT_EQ(box.text8(), "haus \xFF\xFF");
    EXPECT_EQ(box.inputMode(), InputMode::Automatic);
}

// The learner sees the stress over the vowel; the text handed on keeps the written mark.
TEST_F(HistEditKyrTest, StressShowsAsAMarkOverTheVowel) {
    // The shown text and text8 differ: the line edit shows a combining acute after the vowel,
    // while text8 keeps "\acu " in front of it.
    box.setText8("\xEC");
    box.lineEdit()->end(false);
    QTest::keyClicks(&box, "q");
    press(Qt::Key_Dead_Acute);
    EXPECT_EQ(box.lineEdit()->text(), QString::fromUtf8("мя\\acu "));  // no vowel yet
    QTest::keyClicks(&box, "a");
    EXPECT_EQ(box.lineEdit()->text(), QString::fromUtf8("мяа\u0301"));
    EXPECT_EQ(box.text8(), "\xEC\xFF\\acu \xE0");
    // The caret stays after the stressed vowel, so the next letter lands behind it in text8 and
    // not between the mark and the vowel.
    QTest::keyClicks(&box, "w");  // the caret stays after the stressed vowel
    EXPECT_EQ(box.text8(), "\xEC\xFF\\acu \xE0\xE2");

    // A mark typed in front of an unstressed vowel, and a letter typed over a selection.
    box.lineEdit()->setCursorPosition(1);
    // Display position 1 corresponds to the position after the first byte of text8, so the mark
    // lands before the Cyrillic letter that follows.
    press(Qt::Key_Dead_Grave, Qt::ShiftModifier);
    EXPECT_EQ(box.text8(), "\xEC\\gra \xFF\\acu \xE0\xE2");
    // The typed letter replaces the whole selection, control word included.
    box.setText8("\\acu \xE0\xE2");
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, "q");
    EXPECT_EQ(box.text8(), "\xFF");

    // The history list shows the display form with the combining mark, while the registry keeps
    // the 8-bit text with its control word.
    box.setHistName("Test\\Hist");
    box.setText8("\xE4\\acu \xEE\xEC");
    box.histAdd();
    EXPECT_EQ(box.itemText(0), QString::fromUtf8("до\u0301м"));
    EXPECT_EQ(env::readString("Test\\Hist", "Hist"), "\xE4\\acu \xEE\xEC");
}

// Pasting turns the clipboard's combining acute into "\acu " in front of its vowel and the other
// letters into 8-bit bytes.
TEST_F(HistEditKyrTest, PastingConvertsTheClipboard) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("мука\u0301"));
    box.setText8("");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text8(), "\xEC\xF3\xEA\\acu \xE0");

    // Shift+Insert pastes even with the font off, and the accent is still converted.
    box.setCyrillicFont(false);
    box.setText8("");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\u0301"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.text8(), "\\acu a");
}

// The box is shown first because a popup view only becomes visible for a shown widget; hidePopup
// closes it again before the test ends.
TEST_F(HistEditKyrTest, DownOpensTheList) {
    box.setHistName("Test\\Hist");
    box.setText8("eins");
    box.histAdd();
    box.show();
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_TRUE(box.view()->isVisible());
    box.hidePopup();
}

// Three adds put the newest first; the registry holds them joined by CR LF, and a second box with
// the same name loads the same list and shows the newest item as its text.
TEST_F(HistEditKyrTest, TheHistoryGoesThroughTheRegistry) {
    box.setHistName("Test\\Hist");
    for (const char* text : {"eins", "zwei", "\xE4\xEE\xEC"}) {
        box.setText8(text);
        box.histAdd();
    }
    EXPECT_EQ(box.history(), (std::vector<std::string>{"\xE4\xEE\xEC", "zwei", "eins"}));
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QString::fromUtf8("дом"));
    EXPECT_EQ(env::readString("Test\\Hist", "Hist"), "\xE4\xEE\xEC\r\nzwei\r\neins");

    THistEditKyr other(nullptr, &layout);
    other.setCyrillicFont(true);
    other.setHistName("Test\\Hist");
    other.histLoad();
    EXPECT_EQ(other.history(), box.history());
    EXPECT_EQ(other.text8(), "\xE4\xEE\xEC");
}

// Leaving after an edit stores the text and clears changed(); entering reloads the registry list
// and shows its top item; leaving with no edit since then writes nothing, so the registry keeps
// what was written by hand.
TEST_F(HistEditKyrTest, LeavingAfterAnEditStoresTheText) {
    box.setHistName("Test\\Hist");
    EXPECT_EQ(typed("", "neu"), "neu");
    EXPECT_TRUE(box.changed());
    focus(QEvent::FocusOut);
    EXPECT_FALSE(box.changed());
    EXPECT_EQ(env::readString("Test\\Hist", "Hist"), "neu");

    env::writeString("Test\\Hist", "Hist", "anders\r\nneu");
    focus(QEvent::FocusIn);
    EXPECT_EQ(box.text8(), "anders");
    EXPECT_EQ(box.count(), 2);

    focus(QEvent::FocusOut);  // no edit: nothing stored
    EXPECT_EQ(env::readString("Test\\Hist", "Hist"), "anders\r\nneu");
}

}  // namespace
}  // namespace nerq::widgets
