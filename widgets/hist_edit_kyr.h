#pragma once
// THistEditKyr: an input box with a drop-down history that, with a Cyrillic font, turns keys
// typed on a German keyboard into Cyrillic letters and stress marks. The box holds 8-bit text:
// CP1251 with the Cyrillic font (stress written "\acu ", shown as a mark over the vowel), CP1252
// without.
#include <QComboBox>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "widgets/kyr_typing.h"

namespace nerq::widgets {

class THistEditKyr : public QComboBox {
    Q_OBJECT
public:
    // Translates through the shared layout file unless a layout is given.
    explicit THistEditKyr(QWidget* parent = nullptr, env::KeyboardLayout* layout = nullptr);

    // The registry place of the history (value "Hist").
    void setHistName(std::string place) { histName_ = std::move(place); }
    const std::string& histName() const { return histName_; }
    void setKeyTrans0(TKeyTransform transform) { typing_.setKeyTrans0(transform); }
    TKeyTransform keyTrans0() const { return typing_.keyTrans0(); }
    // Stands for a font of the Cyrillic character set (204).
    void setCyrillicFont(bool cyrillic);
    bool cyrillicFont() const { return typing_.cyrillic(); }
    InputMode inputMode() const { return typing_.mode(); }

    std::string text8() const;
    void setText8(std::string_view text);

    // Puts the text at the top of the history and stores the history.
    void histAdd();
    // Reads the history back; the text becomes its newest entry.
    void histLoad();
    const std::vector<std::string>& history() const { return history_; }
    // Edited since the history was last stored.
    bool changed() const { return changed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    text::CodePage codePage() const;
    QString shown(std::string_view text) const;
    std::size_t caret8() const;  // the caret in text8()
    bool apply(const KeyAction& action);
    void insertText8(const std::string& text);
    void showHistory();

    KyrTyping typing_;
    std::string histName_;
    std::vector<std::string> history_;
    bool changed_ = false;
};

}  // namespace nerq::widgets
