/*
 * Lays out the table's codes row by row in a widget whose column count follows its width. It maps
 * mouse positions back to codes and turns presses, moves, releases and double clicks into signals
 * or a drag. cellWidth, rowHeight, columns and rows are derived from the font each time and feed
 * both painting and hit testing, so a font or width change only needs the minimum height
 * recomputed and a repaint. current_ holds the code last under the mouse. pressed_ and pressedAt_
 * follow a left press until it ends in a release or becomes a drag. paintGrid takes its geometry
 * as arguments, so printing can reuse it with 16 columns.
 */
#include "apps/klavimo/character_grid.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>

#include "apps/klavimo/keyboard_picture.h"

namespace nerq::klavimo {
namespace {

constexpr int kMargin = 5;
// Inclusive count of table codes, e.g. 224 for codes 32 to 255.
constexpr int kCodes = keyboard::kLastTableChar - keyboard::kFirstTableChar + 1;
// Bar colours behind each glyph: the first for a normal advance, the second for a negative or
// missing one.
const QColor kWidthBar(0xE0, 0xE0, 0xC0);
const QColor kNegativeWidthBar(0xFF, 0xC0, 0xC0);

}  // namespace

CharacterGrid::CharacterGrid(QWidget* parent)
    : QWidget(parent), charset_(*keyboard::findSpecialCharset(keyboard::kDefaultCharsetItem)) {
    setObjectName("PaintBox1");
    // Moves without a pressed button must also reach mouseMoveEvent, so that hovering changes the
    // current code.
    setMouseTracking(true);
    QFont grid(QString::fromUtf8(charset_.fontFamily.data(), qsizetype(charset_.fontFamily.size())));
    grid.setPixelSize(24);
    setFont(grid);
}

void CharacterGrid::setCharset(const keyboard::SpecialCharset& charset) {
    charset_ = charset;
    QFont grid = font();
    // The family string is split at commas so that each name becomes a separate family, tried in
    // order.
    grid.setFamilies(QString::fromUtf8(charset.fontFamily.data(), qsizetype(charset.fontFamily.size())).split(','));
    setFont(grid);
    // rowHeight depends on the font, so the height needed for all rows changes with it.
    setMinimumHeight(rows() * rowHeight());
    update();
}

void CharacterGrid::setPixelSize(int pixels) {
    QFont grid = font();
    grid.setPixelSize(pixels);
    setFont(grid);
    setMinimumHeight(rows() * rowHeight());
    update();
}

void CharacterGrid::setShowWidths(bool show) {
    showWidths_ = show;
    update();
}

// Two fifths of the advance of a sample string, e.g. 60 pixels gives 24. The floor of 1 keeps the
// divisions in columns and codeAt away from zero.
int CharacterGrid::cellWidth() const { return std::max(1, fontMetrics().horizontalAdvance("AZ12m") * 2 / 5); }
// One and a half font lines, e.g. a height of 20 gives rows of 30.
int CharacterGrid::rowHeight() const { return std::max(1, fontMetrics().height() * 3 / 2); }
// With a width of 400 and cells of 24, (400 - 5) / 24 gives 16 columns.
int CharacterGrid::columns() const { return std::max(1, (width() - kMargin) / cellWidth()); }
// Rounds up: 224 codes in 16 columns make 14 rows, and the last row may be partly empty.
int CharacterGrid::rows() const { return (kCodes + columns() - 1) / columns(); }

QSize CharacterGrid::sizeHint() const { return {16 * cellWidth() + 2 * kMargin, 14 * rowHeight()}; }

char32_t CharacterGrid::character(int code) const {
    return keyboard::charsetCharacter(charset_.page, static_cast<unsigned char>(code));
}

// Example with cells 24 by 30 and 16 columns: x 79 and y 35 fall in column 3, row 1, so the code
// is 3 + 16 + 32 = 51. Points right of the last column or below the last code give -1.
int CharacterGrid::codeAt(QPoint at) const {
    if (at.x() < kMargin || at.y() < 0) return -1;
    const int column = (at.x() - kMargin) / cellWidth();
    if (column >= columns()) return -1;
    const int code = column + (at.y() / rowHeight()) * columns() + keyboard::kFirstTableChar;
    return code <= keyboard::kLastTableChar ? code : -1;
}

void CharacterGrid::paintGrid(QPainter& painter, int columnCount, int cell, int row) const {
    const QFontMetrics metrics(painter.font());
    for (int i = 0; i < kCodes; ++i) {
        const int x = kMargin + (i % columnCount) * cell;
        const int y = (i / columnCount) * row;
        const char32_t c = character(keyboard::kFirstTableChar + i);
        if (c == 0) continue;  // a code the font leaves empty
        const QString text = QString::fromUcs4(&c, 1);
        if (showWidths_) {
            // A glyph missing from the font is given an advance of -5, so it gets the reddish bar
            // 5 pixels left of its cell.
            const int advance = metrics.inFontUcs4(c) ? metrics.horizontalAdvance(text) : -5;
            // A negative advance is drawn leftwards from x, with width -advance. A positive one is
            // capped at the cell so it never covers the neighbour.
            if (advance < 0) painter.fillRect(QRect(x + advance, y, -advance, row - 1), kNegativeWidthBar);
            else painter.fillRect(QRect(x, y, std::min(advance, cell), row - 1), kWidthBar);
        }
        // A combining mark is shown on a dotted circle, the way it sits on the letter before it.
        const QString shown = QChar::isMark(c) ? QChar(0x25CC) + text : text;
        // Centres the text line in the row. With row 30, height 20 and ascent 16, the baseline
        // sits at y + 21.
        painter.drawText(x, y + (row - metrics.height()) / 2 + metrics.ascent(), shown);
    }
}

// Tall enough for every row at the width it has now.
void CharacterGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMinimumHeight(rows() * rowHeight());
}

void CharacterGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().windowText().color());
    paintGrid(painter, columns(), cellWidth(), rowHeight());
}

void CharacterGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // pressed_ is cleared before the drag, so the release that ends it emits no clicked. The
    // return skips the hover update.
    if (pressed_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        startDrag();
        return;
    }
    const int code = codeAt(at);
    // Points off the grid keep the last current code, and an unchanged code emits nothing.
    if (code < 0 || code == current_) return;
    current_ = code;
    emit currentChanged(code);
}

// The press sets the current code itself, so a click works even if no move came first.
void CharacterGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
    const int code = codeAt(pressedAt_);
    if (code >= 0 && code != current_) {
        current_ = code;
        emit currentChanged(code);
    }
}

void CharacterGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Ignored when the press was never seen or has already turned into a drag.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // Emits the character of current_, which the press or later moves set. A code without a
    // character (0) emits nothing.
    if (codeAt(event->position().toPoint()) >= 0 && current() != 0) emit clicked(current());
}

void CharacterGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && codeAt(event->position().toPoint()) >= 0 && current() != 0)
        emit doubleClicked(current());
}

// The character is offered both under kCharacterMime and as plain text. The QDrag owns the mime
// data, and exec returns once the drop ends.
void CharacterGrid::startDrag() {
    const char32_t c = current();
    if (c == 0) return;
    auto* mime = new QMimeData;
    const QString text = QString::fromUcs4(&c, 1);
    mime->setData(kCharacterMime, text.toUtf8());
    mime->setText(text);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

}  // namespace nerq::klavimo
