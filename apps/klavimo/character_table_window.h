#pragma once
// TFormSpezChr: the special-character table. Clicking a character types it into the focused
// input field of the active window and collects it in Edit1; dragging puts it on a key.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;

namespace nerq::klavimo {

class CharacterGrid;

class SpecialCharWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpecialCharWindow(QWidget* parent = nullptr);
    ~SpecialCharWindow() override;  // writes the settings

    // Chooses an item of ComboBoxFont ("Kyrillisch"); unknown items are ignored.
    void chooseCharset(const QString& item);
    void setSixteenPerRow(bool on);
    CharacterGrid& grid() { return *grid_; }
    QLineEdit& collected() { return *edit1_; }
    QString statusText() const;
    // The table on paper: the item as a heading, then the grid, 16 cells across the page.
    void printTo(QPrinter& printer) const;

signals:
    // F1: the help on building an own layout.
    void helpRequested();

private:
    void buildControls();
    void loadSettings();
    void storeSettings() const;
    void typeCharacter(char32_t character);
    void fitSixteen();
    void showCode(int code);
    void print();

    QComboBox* comboBoxFont_ = nullptr;
    QSpinBox* spinEditFontSize_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QCheckBox* checkBox16Chars_ = nullptr;
    QCheckBox* checkBoxShowCharBox_ = nullptr;
    CharacterGrid* grid_ = nullptr;
    QLabel* statusCode_ = nullptr;
};

}  // namespace nerq::klavimo
