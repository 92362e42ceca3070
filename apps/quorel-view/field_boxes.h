#pragma once
// The boxes of a page's input fields: a line edit for a field, a text box for a memo field. A
// Cyrillic field types through the keyboard layout file as the engine's history box does (the
// ´ key types a stress, shown over its vowel) and holds CP1251; a Latin field holds CP1252.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "widgets/kyr_typing.h"

namespace nerq::quorelview {

// What a box of either kind tells the page.
struct FieldEvents {
    std::function<void(const std::string& value8)> edited;
    std::function<void()> focused;
    std::function<void()> confirmed;  // Enter (Ctrl+Enter in a text box)
};

// The text of a box as characters and a caret, whatever the box: the typing rules work on it.
class FieldText {
public:
    explicit FieldText(bool cyrillic);
    bool cyrillic() const { return typing_.cyrillic(); }
    QString shown(const std::string& value8) const;
    std::string stored(const QString& shown) const;
    std::size_t storedCaret(const QString& shown, int caret) const;
    int shownCaret(const std::string& value8, std::size_t caret) const;
    // The key as the typing rules take it: true when handled, with the box's new text and caret.
    bool key(QKeyEvent* event, QString& text, int& caret);
    void keyUp(QKeyEvent* event);

private:
    widgets::KyrTyping typing_;
};

class FieldLineEdit : public QLineEdit {
public:
    FieldLineEdit(bool cyrillic, const std::string& initial8, FieldEvents events, QWidget* parent = nullptr);
    std::string value8() const { return text_.stored(text()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    FieldText text_;
    FieldEvents events_;
};

class FieldTextBox : public QPlainTextEdit {
public:
    FieldTextBox(bool cyrillic, const std::string& initial8, int lines, FieldEvents events, QWidget* parent = nullptr);
    std::string value8() const { return text_.stored(toPlainText()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    FieldText text_;
    FieldEvents events_;
};

}  // namespace nerq::quorelview
