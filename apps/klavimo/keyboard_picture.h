#pragma once
// PaintBox1 of the layout tool: the German keyboard with the characters of the shown layout,
// drawn from the key planes; takes the characters dragged from the special-character table.
#include <QWidget>
#include <utility>
#include <vector>

#include "keyboard/key_planes.h"

namespace nerq::klavimo {

// The drag payload of the special-character table: one character as UTF-8.
inline constexpr const char* kCharacterMime = "application/x-nerq-character";

class KeyboardPicture : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPicture(QWidget* parent = nullptr);

    // What to show: the planes in the code page of `cyrillic` (CP1251, else CP1252); the German
    // shifted character in blue at the top left when `markGerman`.
    void show(const keyboard::KeyPlanes& planes, bool cyrillic, bool markGerman);
    // The IPA view: per key (index = number - 1) the signs of its shifted and unshifted German
    // character, drawn instead of the planes; empty for the other views.
    void setIpaLabels(std::vector<std::pair<QString, QString>> labels);
    int keySize() const;
    // The picture as it shows in a widget of `area`.
    void paintKeyboard(QPainter& painter, QSize area) const;

signals:
    void characterDropped(int key, bool lowerHalf, char32_t character);

protected:
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void paintSideKeys(QPainter& painter, int u, int width) const;
    void paintKey(QPainter& painter, int key, int u) const;
    QString character(char byte, char german) const;

    keyboard::KeyPlanes planes_ = keyboard::germanPlanes();
    bool cyrillic_ = false;
    bool markGerman_ = false;
    std::vector<std::pair<QString, QString>> ipaLabels_;
};

}  // namespace nerq::klavimo
