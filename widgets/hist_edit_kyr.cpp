/*
 * Combo box whose edit text is handled as 8-bit text: shown turns stored text into what is
 * displayed, text8 turns the display back, and caret8 with displayCaret maps the caret between the
 * two forms. Each key press goes first to typing_, whose KeyAction apply carries out; only a Pass
 * reaches QComboBox. The history is read on entering the box and stored on leaving it when the
 * text was edited, and both skip focus moves caused by the drop-down list.
 */
#include "widgets/hist_edit_kyr.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "widgets/clipboard_text.h"
#include "widgets/history_list.h"
#include "widgets/kyr_keys.h"
#include "widgets/marked_display.h"
#include "widgets/qt_text.h"

namespace nerq::widgets {
// Uses the layout given, or sharedKeyboardLayout when none is.
THistEditKyr::THistEditKyr(QWidget* parent, env::KeyboardLayout* layout)
    : QComboBox(parent), typing_(layout ? *layout : sharedKeyboardLayout()) {
    setEditable(true);
    // NoInsert stops the combo box from adding entries itself; histAdd alone changes the history.
    setInsertPolicy(QComboBox::NoInsert);
    // textEdited fires only for user edits, not for setEditText, so loading the history does not
    // mark the box as changed.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { changed_ = true; });
}

void THistEditKyr::setCyrillicFont(bool cyrillic) {
    // Read while the old font is still set, so it is decoded in the old form and shown again in
    // the new one.
    const std::string text = text8();
    typing_.setCyrillic(cyrillic);
    // Dead keys must reach the box as keys (for the stress marks), not be composed first.
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, !cyrillic);
    setAttribute(Qt::WA_InputMethodEnabled, !cyrillic);
    // Rebuilding the items can replace the edit text, so the saved text is put back afterwards.
    showHistory();
    setText8(text);
}

text::CodePage THistEditKyr::codePage() const {
    return cyrillicFont() ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
}

// With the Cyrillic font stress marks show over their vowels; the text itself keeps "\acu ".
QString THistEditKyr::shown(std::string_view text) const {
    return cyrillicFont() ? QString::fromStdU16String(markedDisplay(text)) : toQt(text, codePage());
}

std::string THistEditKyr::text8() const {
    return cyrillicFont() ? markedStored(currentText().toStdU16String()) : fromQt(currentText(), codePage());
}

void THistEditKyr::setText8(std::string_view text) { setEditText(shown(text)); }

std::size_t THistEditKyr::caret8() const {
    const auto caret = std::size_t(lineEdit()->cursorPosition());
    // With the Cyrillic font, a displayed mark stands for the several bytes of "\acu " in the
    // stored text, so the display caret must be mapped.
    return cyrillicFont() ? storedCaret(currentText().toStdU16String(), caret) : caret;
}

void THistEditKyr::histAdd() {
    addToHistory(history_, text8());
    saveHistory(histName_, history_);
    showHistory();
    // Index 0 is the text just put at the top of the history.
    setCurrentIndex(0);
    lineEdit()->selectAll();
    changed_ = false;
}

void THistEditKyr::histLoad() {
    history_ = loadHistory(histName_);
    // With no stored history, the text already in the box stays.
    const std::string text = history_.empty() ? text8() : history_.front();
    showHistory();
    setText8(text);
}

void THistEditKyr::showHistory() {
    clear();
    for (const std::string& item : history_) addItem(shown(item));
}

void THistEditKyr::keyPressEvent(QKeyEvent* event) {
    const std::string text = text8();
    const CaretText at{text, caret8()};
    // Whether the drop-down list is open is passed on so typing_ can choose its action.
    KeyAction action = typing_.keyDown(strokeOf(*event), view()->isVisible(), at);
    if (action.kind == KeyAction::Kind::Pass)
        if (const auto typed = typedByte(*event)) action = typing_.typed(*typed, at);
    if (!apply(action)) QComboBox::keyPressEvent(event);
}

void THistEditKyr::keyReleaseEvent(QKeyEvent* event) {
    typing_.keyUp(strokeOf(*event));
    QComboBox::keyReleaseEvent(event);
}

// The drop-down list takes the focus while it is open: that is no entering or leaving.
void THistEditKyr::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) histLoad();
    QComboBox::focusInEvent(event);
}

void THistEditKyr::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason && changed_) histAdd();
    QComboBox::focusOutEvent(event);
}

bool THistEditKyr::apply(const KeyAction& action) {
    switch (action.kind) {
        case KeyAction::Kind::Pass: return false;
        case KeyAction::Kind::Swallow: return true;
        case KeyAction::Kind::Insert: insertText8(action.text); return true;
        case KeyAction::Kind::Paste:
            // The clipboard's Unicode text goes through UTF-8 into clipboardText, which gives the
            // stored 8-bit form with marks as control words.
            insertText8(clipboardText(QGuiApplication::clipboard()->text().toStdString()));
            return true;
        case KeyAction::Kind::OpenList: showPopup(); return true;
    }
    return false;
}

void THistEditKyr::insertText8(const std::string& text) {
    // The selection is deleted first so the insert replaces it, and text8 is read only after that
    // deletion.
    if (lineEdit()->hasSelectedText()) lineEdit()->del();
    std::string whole = text8();
    // The caret is capped at the text's length so insert never goes past the end.
    const std::size_t caret = std::min(caret8(), whole.size());
    whole.insert(caret, text);
    setText8(whole);
    const std::size_t after = caret + text.size();
    // The caret is placed in stored bytes after the inserted text, then mapped to display
    // positions when the Cyrillic font is set.
    lineEdit()->setCursorPosition(int(cyrillicFont() ? displayCaret(whole, after) : after));
    changed_ = true;
}

}  // namespace nerq::widgets
