#pragma once
// The grid of the special-character table: characters 32 to 255 of one character set, with
// optional width marks; the character under the mouse is the current one and can be clicked
// or dragged onto the keyboard picture.
#include <QWidget>

#include "keyboard/character_sets.h"

namespace nerq::klavimo {

class CharacterGrid : public QWidget {
    Q_OBJECT
public:
    explicit CharacterGrid(QWidget* parent = nullptr);

    void setCharset(const keyboard::SpecialCharset& charset);
    void setPixelSize(int pixels);
    void setShowWidths(bool show);

    int cellWidth() const;
    int rowHeight() const;
    int columns() const;
    int rows() const;
    // The code under a point of the grid, or -1.
    int codeAt(QPoint at) const;
    // The character of `code` in the chosen set; 0 where the set has none.
    char32_t character(int code) const;
    char32_t current() const { return character(current_); }
    // Draws the grid into `painter` with `columns` columns (the screen's, or 16 on paper).
    void paintGrid(QPainter& painter, int columns, int cell, int row) const;
    QSize sizeHint() const override;

signals:
    void currentChanged(int code);
    void clicked(char32_t character);
    void doubleClicked(char32_t character);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void startDrag();

    keyboard::SpecialCharset charset_;
    bool showWidths_ = true;
    int current_ = ' ';
    QPoint pressedAt_;
    bool pressed_ = false;
};

}  // namespace nerq::klavimo
