/*
 * Loads and stores a window's font, character set, state, size and frame position at a settings
 * place. Loading falls back to the form's own values, repairs out-of-range style and charset, and
 * fits size and position to the screen. Storing writes the normal geometry with the frame offset
 * taken off.
 */
#include "platform/ui/window_settings.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/env/settings.h"
#include "platform/ui/window_geometry.h"

namespace nerq::ui {
namespace {

// Bit flags of the stored style; a value of 16 or more, or below 0, counts as no style.
constexpr int kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;
constexpr int kFirstInvalidStyle = 16;
constexpr int kFirstInvalidCharset = 256;
// readOr treats this default coming back as a missing value.
constexpr int kMissing = -0x7fffffff;

int styleOf(const QFont& font) {
    return (font.bold() ? kBold : 0) | (font.italic() ? kItalic : 0) | (font.underline() ? kUnderline : 0) |
           (font.strikeOut() ? kStrikeOut : 0);
}

void setStyle(QFont& font, int style) {
    if (style >= kFirstInvalidStyle || style < 0) style = 0;
    font.setBold(style & kBold);
    font.setItalic(style & kItalic);
    font.setUnderline(style & kUnderline);
    font.setStrikeOut(style & kStrikeOut);
}

int pointSize(const QFont& font) {
    // A font set in pixels has no positive point size. Then (13*72+48)/96 = 10 rounds to the
    // nearest point, and the floor of 1 keeps the stored size positive.
    if (font.pointSize() > 0) return font.pointSize();
    return std::max(1, (font.pixelSize() * 72 + 48) / 96);  // rounded: 13 px is 10 pt, not 9
}

// The whole desktop; the primary screen's work area where no screen is reported.
Geometry screenArea(const QWidget& form) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // Without any screen a large fixed area is used.
    if (!screen) return {0, 0, 0x7fff, 0x7fff};
    const QRect area = screen->virtualGeometry().isEmpty() ? screen->availableGeometry() : screen->virtualGeometry();
    return {area.left(), area.top(), area.width(), area.height()};
}

int readOr(const std::string& place, const char* name, int current) {
    const int value = env::readInteger(place, name, kMissing);
    return value == kMissing ? current : value;
}

}  // namespace

int loadWindowSettings(QWidget& form, const std::string& place) {
    QFont font = form.font();
    const std::string family = env::readString(place, "FONT");
    if (!family.empty()) font.setFamily(QString::fromUtf8(family.c_str()));
    // A size of 0 or below, which is also the default when the value is missing, keeps the form's
    // font size.
    const int size = env::readInteger(place, "FONTSIZE", 0);
    if (size > 0) font.setPointSize(size);
    setStyle(font, readOr(place, "FONTSTYLE", styleOf(font)));
    form.setFont(font);
    const int charset = readOr(place, "CharSet", form.property(kCharsetProperty).toInt());
    // A charset such as 300 or -1 becomes 0.
    form.setProperty(kCharsetProperty, charset >= kFirstInvalidCharset || charset < 0 ? 0 : charset);
    // The place is that of the frame (Qt's pos()/move()), so the title bar lies where it was;
    // without a stored place the window manager places a new window on the screen.
    const int left = env::readInteger(place, "LEFT", kMissing);
    const int top = env::readInteger(place, "TOP", kMissing);
    // One stored coordinate is enough; the other then comes from the form.
    const bool placeStored = left != kMissing || top != kMissing;
    const Geometry wanted{left != kMissing ? left : form.x(), top != kMissing ? top : form.y(),
                          readOr(place, "Width", form.width()), readOr(place, "Height", form.height())};
    const Geometry fitted = fitIntoScreen(wanted, screenArea(form));
    form.resize(fitted.width, fitted.height);
    if (placeStored) form.move(fitted.left, fitted.top);
    const int state = env::readInteger(place, "WinState", 0);
    // Any other stored state, such as 7, counts as normal.
    return state == 1 || state == 2 ? state : 0;
}

void storeWindowSettings(QWidget& form, const std::string& place) {
    const QFont font = form.font();
    env::writeString(place, "Font", font.family().toStdString());
    env::writeInteger(place, "Fontsize", pointSize(font));
    env::writeInteger(place, "Fontstyle", styleOf(font));
    env::writeInteger(place, "CharSet", form.property(kCharsetProperty).toInt());
    // A hidden window leaves the state stored earlier untouched.
    if (form.isVisible())
        env::writeInteger(place, "WinState", form.isMinimized() ? 1 : form.isMaximized() ? 2 : 0);
    const QRect normal = form.isMaximized() || form.isMinimized() ? form.normalGeometry() : form.geometry();
    // Subtracted so that Left and Top name the frame, as load's move() expects: client area at
    // 40,80 with the frame at 40,50 stores Top 50.
    const QPoint frameOffset = form.geometry().topLeft() - form.pos();  // title bar and border
    env::writeInteger(place, "Width", normal.width());
    env::writeInteger(place, "Height", normal.height());
    env::writeInteger(place, "Top", normal.top() - frameOffset.y());
    env::writeInteger(place, "Left", normal.left() - frameOffset.x());
}

void applyWindowState(QWidget& form, int state) {
    // Any other state leaves the window as it is.
    if (state == 1) form.setWindowState(Qt::WindowMinimized);
    else if (state == 2) form.setWindowState(Qt::WindowMaximized);
}

}  // namespace nerq::ui
