/*
 * Key handling for the answer fields. FieldText holds the keyboard state and converts between the
 * stored value (UTF-8, marked text in a Russian field) and the text the widget shows.
 * FieldLineEdit and FieldTextBox pass each key press to FieldText::key. It converts the shown text
 * and caret to their stored form, asks the shared keyboard layout what the key does, inserts the
 * result and converts back, so the widget only shows text. Keys FieldText does not take go to the
 * Qt widget's own handling.
 */
#include "apps/quorel-view/field_boxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "common/text/codepage.h"
#include "widgets/clipboard_text.h"
#include "widgets/kyr_keys.h"
#include "widgets/marked_display.h"
#include "widgets/qt_text.h"

namespace nerq::quorelview {
namespace {

using widgets::KeyAction;

// Main Return and keypad Enter both count.
bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// A key that puts a character in the place of a selection.
bool replacesSelection(const QKeyEvent* event) {
    // Printable text without Ctrl replaces a selection; Ctrl shortcuts and keys without text leave
    // the selection for the widget.
    return !event->text().isEmpty() && event->text().front().isPrint() &&
           !event->modifiers().testFlag(Qt::ControlModifier);
}

// A desktop that composes the dead ´ key with the vowel after it delivers "á" as one character:
// in a Russian field that is the stress mark and the vowel, as the accent key alone gives them.
std::string composedMark(char typed) {
    // The accented vowels a desktop may compose; each only decides which mark goes in front.
    static const std::string acute = text::de("ÁÉÍÓÚÝáéíóúý");
    static const std::string grave = text::de("ÀÈÌÒÙàèìòù");
    if (acute.find(typed) != std::string::npos) return "\\acu ";
    if (grave.find(typed) != std::string::npos) return "\\gra ";
    return {};
}

}  // namespace

// A Russian answer field types Cyrillic until the text around the caret says otherwise.
FieldText::FieldText(bool cyrillic) : typing_(widgets::sharedKeyboardLayout()) {
    // Starting with the Cyrillic transform makes plain letter keys type Cyrillic.
    typing_.setCyrillic(cyrillic);
    if (cyrillic) typing_.setKeyTrans0(widgets::TKeyTransform::ktKyr);
}

// In a Russian field the stored marked text is turned into its display form; other fields are
// plain code page 1252.
QString FieldText::shown(const std::string& value8) const {
    if (cyrillic()) return QString::fromStdU16String(widgets::markedDisplay(value8));
    return widgets::toQt(value8, text::CodePage::Western1252);
}

std::string FieldText::stored(const QString& shown) const {
    if (cyrillic()) return widgets::markedStored(shown.toStdU16String());
    return widgets::fromQt(shown, text::CodePage::Western1252);
}

// In a Russian field shown and stored positions differ, so the caret is mapped through
// storedCaret; elsewhere they are equal.
std::size_t FieldText::storedCaret(const QString& shown, int caret) const {
    return cyrillic() ? widgets::storedCaret(shown.toStdU16String(), std::size_t(caret)) : std::size_t(caret);
}

int FieldText::shownCaret(const std::string& value8, std::size_t caret) const {
    return int(cyrillic() ? widgets::displayCaret(value8, caret) : caret);
}

// Returns false when the widget should handle the key itself, true when it was used; text and
// caret come back updated.
bool FieldText::key(QKeyEvent* event, QString& text, int& caret) {
    const std::string value = stored(text);
    const widgets::CaretText at{value, storedCaret(text, caret)};
    KeyAction action = typing_.keyDown(widgets::strokeOf(*event), true, at);
    if (action.kind == KeyAction::Kind::Pass) {
        // A key the layout passes may still type a byte, which then goes through the layout's
        // typing rules.
        if (const auto typed = widgets::typedByte(*event)) {
            action = typing_.typed(*typed, at);
            if (cyrillic() && action.kind == KeyAction::Kind::Insert) action.text = composedMark(*typed) + action.text;
        }
    }
    std::string insert;
    switch (action.kind) {
    // Pass and OpenList leave the key to the widget.
    case KeyAction::Kind::Pass:
    case KeyAction::Kind::OpenList: return false;
    case KeyAction::Kind::Swallow: return true;
    case KeyAction::Kind::Insert: insert = action.text; break;
    case KeyAction::Kind::Paste:
        insert = widgets::clipboardText(QGuiApplication::clipboard()->text().toStdString());
        break;
    }
    std::string whole = value;
    // Clamped, so a caret past the end inserts at the end.
    const std::size_t at8 = std::min(at.caret, whole.size());
    whole.insert(at8, insert);
    text = shown(whole);
    // Places the caret just after the inserted text.
    caret = shownCaret(whole, at8 + insert.size());
    return true;
}

void FieldText::keyUp(QKeyEvent* event) { typing_.keyUp(widgets::strokeOf(*event)); }

FieldLineEdit::FieldLineEdit(bool cyrillic, const std::string& initial8, FieldEvents events, QWidget* parent)
    : QLineEdit(parent), text_(cyrillic), events_(std::move(events)) {
    setText(text_.shown(initial8));
    // Dead keys must reach the box as keys (for the stress marks), not be composed first.
    setAttribute(Qt::WA_InputMethodEnabled, !cyrillic);
    // textEdited fires only for edits Qt makes itself, not for setText, so keyPressEvent reports
    // its own edits at 641.
    connect(this, &QLineEdit::textEdited, this, [this] { events_.edited(value8()); });
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        events_.confirmed();
        return;
    }
    // Removes the selection first, so the character typed replaces it.
    if (hasSelectedText() && replacesSelection(event)) del();
    QString shown = text();
    int caret = cursorPosition();
    if (!text_.key(event, shown, caret)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    setText(shown);
    setCursorPosition(caret);
    events_.edited(value8());
}

void FieldLineEdit::keyReleaseEvent(QKeyEvent* event) {
    text_.keyUp(event);
    QLineEdit::keyReleaseEvent(event);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    events_.focused();
}

FieldTextBox::FieldTextBox(bool cyrillic, const std::string& initial8, int lines, FieldEvents events, QWidget* parent)
    : QPlainTextEdit(parent), text_(cyrillic), events_(std::move(events)) {
    setPlainText(text_.shown(initial8));
    setAttribute(Qt::WA_InputMethodEnabled, !cyrillic);
    setTabChangesFocus(true);
    const int lineHeight = fontMetrics().lineSpacing();
    setFixedHeight(lineHeight * std::max(lines, 2) + 2 * frameWidth() + 12);
    // textChanged also fires on setPlainText, so keyPressEvent reports no edit itself.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { events_.edited(value8()); });
}

void FieldTextBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Enter confirms; Enter alone goes on and can start a new line.
    if (isEnter(event) && event->modifiers().testFlag(Qt::ControlModifier)) {
        events_.confirmed();
        return;
    }
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() && replacesSelection(event)) {
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
    QString shown = toPlainText();
    int caret = cursor.position();
    if (!text_.key(event, shown, caret)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // setPlainText moves the cursor, so the caret is set again from the new position.
    setPlainText(shown);
    cursor = textCursor();
    cursor.setPosition(caret);
    setTextCursor(cursor);
}

void FieldTextBox::keyReleaseEvent(QKeyEvent* event) {
    text_.keyUp(event);
    QPlainTextEdit::keyReleaseEvent(event);
}

void FieldTextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    events_.focused();
}

}  // namespace nerq::quorelview
