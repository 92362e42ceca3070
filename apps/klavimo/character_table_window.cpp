/*
 * Builds the special-character window around a CharacterGrid and connects the grid's signals to
 * the status line, to typing and to hiding. Settings under kPlace are read in the constructor once
 * the controls exist and written back in the destructor. This keeps the chosen set, size, width
 * marks and window position between runs. chooseCharset is the single way a set reaches the grid,
 * whether from the combo box, the settings or a caller, and it refits the window when sixteen per
 * row is checked. Printing draws the item as a heading, then has the grid paint 16 columns at a
 * font size fitted to the page.
 */
#include "apps/klavimo/character_table_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "apps/klavimo/character_grid.h"
#include "common/env/settings.h"

namespace nerq::klavimo {
namespace {

// Settings section that every read and write in this window uses.
constexpr const char* kPlace = "SpezChar";

// Built from data and size, so the item needs no terminating zero.
QString itemText(const keyboard::SpecialCharset& charset) {
    return QString::fromUtf8(charset.item.data(), qsizetype(charset.item.size()));
}

}  // namespace

// Qt::Window makes it a separate top-level window even when it has a parent.
SpecialCharWindow::SpecialCharWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormSpezChr");
    setWindowTitle("Zeichen");
    QFont form("DejaVu Sans");
    form.setBold(true);
    form.setPixelSize(16);
    setFont(form);
    // Controls must exist before loadSettings writes into them. The default size set next may then
    // be overridden by a stored width.
    buildControls();
    resize(568, 361);
    loadSettings();
}

SpecialCharWindow::~SpecialCharWindow() { storeSettings(); }

void SpecialCharWindow::buildControls() {
    comboBoxFont_ = new QComboBox;
    comboBoxFont_->setObjectName("ComboBoxFont");
    comboBoxFont_->setToolTip("Schriftart/Zeichensatz");
    // Item texts are the names findSpecialCharset looks up, so combo text and charset stay linked.
    for (const auto& charset : keyboard::specialCharsets()) comboBoxFont_->addItem(itemText(charset));
    spinEditFontSize_ = new QSpinBox;
    spinEditFontSize_->setObjectName("SpinEditFontSize");
    spinEditFontSize_->setToolTip(QString::fromUtf8("Schriftgröße"));
    spinEditFontSize_->setRange(8, 72);
    spinEditFontSize_->setSingleStep(2);
    // Set before any connection exists, so this value does not reach the grid, which starts at 24
    // on its own. A stored size other than 24 does reach it later through valueChanged.
    spinEditFontSize_->setValue(24);
    edit1_ = new QLineEdit;
    edit1_->setObjectName("Edit1");
    checkBox16Chars_ = new QCheckBox("16 Zeichen/Zeile");
    checkBox16Chars_->setObjectName("CheckBox16Chars");
    checkBox16Chars_->setToolTip(QString::fromUtf8(
        "Die Fensterbreite wird so eingerichtet, dass 16 Zeichen in einer Zeile gezeigt werden können."));
    auto* buttonPrint = new QPushButton("Drucken");
    buttonPrint->setObjectName("ButtonPrint");
    checkBoxShowCharBox_ = new QCheckBox("Zeichenbreite zeigen");
    checkBoxShowCharBox_->setObjectName("CheckBoxShowCharBox");
    checkBoxShowCharBox_->setToolTip(QString::fromUtf8(
        "Die Zeichenbreite wird durch dunklere Unterlegung gezeigt, Zeichen mit negativer Breite erhalten "
        "rötliche Breitenmarkierung."));
    // Matches the grid's own default, so only a stored false toggles anything.
    checkBoxShowCharBox_->setChecked(true);
    grid_ = new CharacterGrid;
    auto* status = new QStatusBar;
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    statusCode_ = new QLabel;
    // An empty first field without stretch; the code label takes the rest of the bar.
    status->addWidget(new QLabel, 0);
    status->addWidget(statusCode_, 1);

    // Two rows of controls, so that the window can be as narrow as sixteen small characters.
    auto* top = new QHBoxLayout;
    top->addWidget(comboBoxFont_);
    top->addWidget(spinEditFontSize_);
    top->addWidget(buttonPrint);
    top->addWidget(edit1_, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(checkBox16Chars_);
    options->addWidget(checkBoxShowCharBox_);
    options->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(grid_, 1);
    layout->addWidget(status);

    // Every change of the combo box, by the user or by setCurrentText, goes through chooseCharset.
    connect(comboBoxFont_, &QComboBox::currentTextChanged, this, &SpecialCharWindow::chooseCharset);
    connect(spinEditFontSize_, &QSpinBox::valueChanged, this, [this](int pixels) {
        grid_->setPixelSize(pixels);
        if (checkBox16Chars_->isChecked()) fitSixteen();
    });
    // Unchecking leaves the window at its current size.
    connect(checkBox16Chars_, &QCheckBox::toggled, this, [this](bool on) { if (on) fitSixteen(); });
    connect(checkBoxShowCharBox_, &QCheckBox::toggled, grid_, &CharacterGrid::setShowWidths);
    connect(buttonPrint, &QPushButton::clicked, this, &SpecialCharWindow::print);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &SpecialCharWindow::helpRequested);
    connect(grid_, &CharacterGrid::currentChanged, this, &SpecialCharWindow::showCode);
    connect(grid_, &CharacterGrid::clicked, this, &SpecialCharWindow::typeCharacter);
    // Types the character and then closes the table.
    connect(grid_, &CharacterGrid::doubleClicked, this, [this](char32_t c) {
        typeCharacter(c);
        hide();
    });
}

void SpecialCharWindow::loadSettings() {
    // Left and top both 0 count as no stored position. A width of 100 or less is ignored.
    const int left = env::readInteger(kPlace, "Left", 0), top = env::readInteger(kPlace, "Top", 0);
    const int width = env::readInteger(kPlace, "Width", 0);
    if (left != 0 || top != 0) move(left, top);
    if (width > 100) resize(width, height());
    checkBoxShowCharBox_->setChecked(env::readBool(kPlace, "ShowCharWid", true));
    spinEditFontSize_->setValue(env::readInteger(kPlace, "Fontsize", 24));
    const QString item = QString::fromStdString(env::readString(kPlace, "Font", "Normal"));
    // An item name not in the list leaves the selection unchanged.
    comboBoxFont_->setCurrentText(item);
    // Called directly because setCurrentText emits nothing when the stored item is already
    // selected, and the grid would otherwise keep its default set.
    chooseCharset(comboBoxFont_->currentText());
}

void SpecialCharWindow::storeSettings() const {
    env::writeInteger(kPlace, "Width", width());
    env::writeInteger(kPlace, "Top", y());
    env::writeInteger(kPlace, "Left", x());
    env::writeBool(kPlace, "ShowCharWid", checkBoxShowCharBox_->isChecked());
    env::writeInteger(kPlace, "Fontsize", spinEditFontSize_->value());
    env::writeString(kPlace, "Font", comboBoxFont_->currentText().toStdString());
}

void SpecialCharWindow::chooseCharset(const QString& item) {
    // Unknown names return before anything changes.
    const auto charset = keyboard::findSpecialCharset(item.toStdString());
    if (!charset) return;
    // The check ends the nesting: setCurrentText calls back into chooseCharset with the same item,
    // and that inner call finds the text already equal.
    if (comboBoxFont_->currentText() != item) comboBoxFont_->setCurrentText(item);
    grid_->setCharset(*charset);
    if (checkBox16Chars_->isChecked()) fitSixteen();
}

// Checking the box triggers fitSixteen through the toggled connection.
void SpecialCharWindow::setSixteenPerRow(bool on) { checkBox16Chars_->setChecked(on); }

// The window as wide as sixteen cells of the grid and as high as all its rows.
void SpecialCharWindow::fitSixteen() {
    // Runs the layout first, so the grid's size is current when the window's extra width and
    // height are measured.
    layout()->activate();
    const int extraWidth = width() - grid_->width();
    const int extraHeight = height() - grid_->height();
    // The 10 covers the grid's two margins. With 10 pixels of extra width and cells of 24, the
    // width comes to 10 + 384 + 10 = 404.
    resize(extraWidth + 16 * grid_->cellWidth() + 10, extraHeight + 14 * grid_->rowHeight());
}

void SpecialCharWindow::showCode(int code) {
    const char32_t c = grid_->character(code);
    // For code 65 the status reads "x41 = 65 = A". A code without a character ends after the
    // second equals sign.
    statusCode_->setText("x" + QString::number(code, 16).toUpper().rightJustified(2, '0') + " = " +
                         QString::number(code) + " = " + (c != 0 ? QString::fromUcs4(&c, 1) : QString()));
}

QString SpecialCharWindow::statusText() const { return statusCode_->text(); }

// Into the input field that has the focus in the program's active window, and into Edit1.
void SpecialCharWindow::typeCharacter(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    QWidget* active = QApplication::activeWindow();
    // When this window itself is active, no field is targeted and only Edit1 receives the
    // character.
    QWidget* focused = active && active != this ? active->focusWidget() : nullptr;
    // Only line edits, rich and plain text edits are written to; other focused widgets get
    // nothing.
    if (auto* line = qobject_cast<QLineEdit*>(focused)) line->insert(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(focused)) rich->insertPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) plain->insertPlainText(text);
    edit1_->insert(text);
}

void SpecialCharWindow::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) printTo(printer);
}

void SpecialCharWindow::printTo(QPrinter& printer) const {
    QPainter painter(&printer);
    // Margins are one sixteenth of the printable width and the heading is one thirtieth, so the
    // layout scales with printer resolution.
    const int pageWidth = painter.viewport().width();
    const int margin = pageWidth / 16;
    QFont heading("DejaVu Sans");
    heading.setPixelSize(std::max(1, pageWidth / 30));
    painter.setFont(heading);
    painter.drawText(margin, margin + QFontMetrics(heading).ascent(), comboBoxFont_->currentText());
    const int gridTop = margin + QFontMetrics(heading).height() * 3 / 2;
    const int cell = (pageWidth - 2 * margin) / 16;
    QFont paper = grid_->font();
    // Grows the size from 11 until the grid's own cell-width formula reaches the page cell, then
    // steps back one so each glyph fits its cell. 2000 bounds the search.
    int size = 10;
    do {
        paper.setPixelSize(++size);
    } while (QFontMetrics(paper).horizontalAdvance("AZ12m") * 2 / 5 < cell && size < 2000);
    paper.setPixelSize(size - 1);
    painter.setFont(paper);
    // The grid adds its own margin of 5 pixels, so shifting by margin - 5 puts the first cell on
    // the page margin.
    painter.translate(margin - 5, gridTop);
    // Row height uses the same one-and-a-half-lines rule as the grid on screen.
    grid_->paintGrid(painter, 16, cell, QFontMetrics(paper).height() * 3 / 2);
}

}  // namespace nerq::klavimo
