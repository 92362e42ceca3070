/*
 * Draws a German keyboard of rounded keys whose size follows from the height it is given. Each
 * character key is labelled from the stored key planes, or from IPA label pairs when those are
 * set, and AltGr characters and German reminders come from the German key table. show and
 * setIpaLabels only store state and request a repaint. paintKeyboard does all the drawing on
 * whatever painter it gets, so printing can use it too. A dropped character is mapped to a key and
 * a half with the same key size and is reported through characterDropped.
 */
#include "apps/klavimo/keyboard_picture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include "common/text/codepage.h"
#include "keyboard/key_geometry.h"

namespace nerq::klavimo {
namespace {

const QColor kShadow(0x80, 0x80, 0x80);
const QColor kSideKey(0xC0, 0xC0, 0xC0);
const QColor kAltGrGreen(0x00, 0x90, 0x00);
const QColor kGermanBlue(0x00, 0x00, 0xFF);

QFont labelFont(int pixelHeight) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The clamp keeps the pixel size positive for any height passed in.
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

// The shadow is drawn first, offset 3 pixels right and down, so the face painted over it leaves
// only its lower right edge showing.
void paintKeyShape(QPainter& painter, const QRect& key, const QColor& face) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawRoundedRect(key.translated(3, 3), 10, 10);
    painter.setPen(Qt::black);
    painter.setBrush(face);
    painter.drawRoundedRect(key, 10, 10);
}

}  // namespace

KeyboardPicture::KeyboardPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("PaintBox1");
    setAcceptDrops(true);
    setMouseTracking(true);
    // Fifteen keys of 20 pixels across and four rows high, plus 4 pixels.
    setMinimumSize(15 * 20, 4 * 20 + 4);
}

void KeyboardPicture::show(const keyboard::KeyPlanes& planes, bool cyrillic, bool markGerman) {
    planes_ = planes;
    cyrillic_ = cyrillic;
    markGerman_ = markGerman;
    update();
}

void KeyboardPicture::setIpaLabels(std::vector<std::pair<QString, QString>> labels) {
    ipaLabels_ = std::move(labels);
    update();
}

// This is the same derivation painting uses, so drop hit tests match what is drawn.
int KeyboardPicture::keySize() const { return keyboard::keySize(height()); }

// A character the layout leaves as typed is the German one and is shown as such, also among
// Cyrillic letters (ß would otherwise show as Я, which has its byte).
QString KeyboardPicture::character(char byte, char german) const {
    // A zero byte gives an empty label.
    if (byte == 0) return {};
    // With cyrillic_ set, a byte equal to the German character of that position is decoded as
    // CP1252 and any other byte as CP1251; without it every byte is CP1252.
    const bool western = !cyrillic_ || byte == german;
    const char32_t c = text::toUnicode(static_cast<unsigned char>(byte),
                                       western ? text::CodePage::Western1252 : text::CodePage::Cyrillic1251);
    return QString::fromUcs4(&c, 1);
}

void KeyboardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintKeyboard(painter, size());
}

void KeyboardPicture::paintKeyboard(QPainter& painter, QSize area) const {
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is filled first, so an area too small for keys is still cleared.
    painter.fillRect(QRect(QPoint(0, 0), area), palette().window());
    const int u = keyboard::keySize(area.height());
    // At a key size of 4 or less only the background is drawn, because keys are drawn u - 4 wide.
    if (u <= 4) return;
    paintSideKeys(painter, u, area.width());
    for (int key = 1; key <= keyboard::kKeyCount; ++key) paintKey(painter, key, u);
}

// The grey keys around the character keys: tab, caps lock and shift on the left, backspace,
// enter and shift on the right.
void KeyboardPicture::paintSideKeys(QPainter& painter, int u, int width) const {
    // Right-hand side keys stretch to 5 pixels short of the right edge.
    const int right = width - 5;
    const auto sideKey = [&](const QRect& area, const QString& glyph) {
        paintKeyShape(painter, area, kSideKey);
        painter.setPen(Qt::black);
        painter.setFont(labelFont(u / 2));
        painter.drawText(area, Qt::AlignCenter, glyph);
    };
    // Row 0 gets no left key. For rows 1 to 3 the key ends one pixel before the row's first
    // character key, whose left edge is its offset in sixths of a key plus 2: with u = 36 and 9
    // sixths, start is 56 and the side key is 53 pixels wide.
    for (int row = 1; row < keyboard::kRowCount; ++row) {
        const int top = keyboard::rowTop(row, u);
        const int start = u * keyboard::rowStartSixths(row) / 6 + 2;
        static const QString kLeft[] = {{}, QString::fromUtf8("⇤\n⇥"), QString::fromUtf8("⇩"), QString::fromUtf8("⇧")};
        sideKey(QRect(2, top, start - 2 - 1, u - 4), kLeft[row]);
    }
    // This is the right edge of a key's cell. Backspace follows key 13 on row 0, enter follows key
    // 25 and is two rows high, and right shift follows key 48 on row 3.
    const auto endOf = [&](int lastKey) { return keyboard::keyLeft(lastKey, u) + u; };
    sideKey(QRect(endOf(13), keyboard::rowTop(0, u), right - endOf(13), u - 4), QString::fromUtf8("←"));
    sideKey(QRect(endOf(25), keyboard::rowTop(1, u), right - endOf(25), 2 * u - 4), QString::fromUtf8("↵"));
    sideKey(QRect(endOf(48), keyboard::rowTop(3, u), right - endOf(48), u - 4), QString::fromUtf8("⇧"));
}

void KeyboardPicture::paintKey(QPainter& painter, int key, int u) const {
    // Keys are numbered from 1, while planes and IPA labels are indexed by key - 1.
    const QRect area(keyboard::keyLeft(key, u), keyboard::rowTop(keyboard::germanKey(key).row, u), u - 4, u - 4);
    paintKeyShape(painter, area, Qt::white);
    const keyboard::GermanKey& german = keyboard::germanKey(key);
    const char upper = planes_.upper[key - 1];
    const char lower = planes_.lower[key - 1];
    painter.setPen(Qt::black);
    painter.setFont(labelFont(u * 7 / 14));
    const QFontMetrics metrics(painter.font());
    // IPA labels replace the plane characters, and the accent key stays blank in that view.
    if (!ipaLabels_.empty()) {
        if (key != keyboard::kAccentKey) {
            const QRect labels(area.left() + u / 6, area.top() + 1, area.width() * 2 / 3 - u / 6, area.height() - 2);
            painter.drawText(labels, Qt::AlignHCenter | Qt::AlignTop, ipaLabels_[key - 1].first);
            painter.drawText(labels, Qt::AlignHCenter | Qt::AlignBottom, ipaLabels_[key - 1].second);
        }
    } else if (keyboard::showsUpperOnly(upper, lower)) {
        const QString text = character(upper, german.shifted);
        painter.drawText(area.left() + (u - metrics.horizontalAdvance(text)) / 2 - u / 6 + 2,
                         area.top() + u / 3 + metrics.ascent() - 4, text);
    } else {
        // Otherwise the shifted character sits at the top and the unshifted one at the bottom of a
        // column over the left two thirds of the key, leaving the lower right free for AltGr.
        const QRect labels(area.left() + u / 6, area.top() + 1, area.width() * 2 / 3 - u / 6, area.height() - 2);
        painter.drawText(labels, Qt::AlignHCenter | Qt::AlignTop, character(upper, german.shifted));
        painter.drawText(labels, Qt::AlignHCenter | Qt::AlignBottom, character(lower, german.unshifted));
    }
    // The AltGr character comes from the German key, not from the planes, so it shows in the lower
    // right quarter in every view.
    if (german.altGr != 0) {
        painter.setPen(kAltGrGreen);
        painter.setFont(labelFont(u * 11 / 30));
        const char32_t altGr = text::toUnicode(static_cast<unsigned char>(german.altGr), text::CodePage::Western1252);
        painter.drawText(QRect(area.center().x(), area.center().y(), area.width() / 2 - 3, area.height() / 2 - 2),
                         Qt::AlignRight | Qt::AlignBottom, QString::fromUcs4(&altGr, 1));
    }
    // In the IPA view every key gets the reminder, because the labels there hide which German key
    // they stand for.
    if (markGerman_ && (upper != german.shifted || !ipaLabels_.empty())) {  // a key that stays German needs no reminder
        painter.setPen(kGermanBlue);
        painter.setFont(labelFont(u * 9 / 30));
        const char32_t shifted = text::toUnicode(static_cast<unsigned char>(german.shifted), text::CodePage::Western1252);
        painter.drawText(QRect(area.left() + 5, area.top() + 2, u / 2, u / 3), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUcs4(&shifted, 1));
    }
}

void KeyboardPicture::dragEnterEvent(QDragEnterEvent* event) {
    // Only the special-character table's payload is accepted here; whether a key is under the
    // pointer is checked while moving.
    if (event->mimeData()->hasFormat(kCharacterMime)) event->acceptProposedAction();
}

void KeyboardPicture::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint at = event->position().toPoint();
    // Ignoring the event outside a key lets the cursor show that a drop there would do nothing.
    if (event->mimeData()->hasFormat(kCharacterMime) && keyboard::hitKey(at.x(), at.y(), keySize()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void KeyboardPicture::dropEvent(QDropEvent* event) {
    const QPoint at = event->position().toPoint();
    const auto hit = keyboard::hitKey(at.x(), at.y(), keySize());
    const QString dropped = QString::fromUtf8(event->mimeData()->data(kCharacterMime));
    // A drop beside every key, or one with an empty payload, ends without accepting the action.
    if (!hit || dropped.isEmpty()) return;
    event->acceptProposedAction();
    // Only the first code point of the payload is passed on, together with the key and whether its
    // lower half was hit.
    emit characterDropped(hit->key, hit->lowerHalf, dropped.toUcs4().front());
}

}  // namespace nerq::klavimo
