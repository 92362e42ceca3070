/*
 * Maps picture names to icons and pixmaps. A name the player uses is matched, ignoring case and
 * extension, against one table that gives a desktop standard icon and a German label. Any other
 * name is searched for in the course folder. The keyboard entry is drawn by hand, and a grey
 * rounded square is returned for any name nothing else resolves.
 */
#include "apps/quorel-view/tool_pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <array>
#include <utility>

#include "common/env/course_file.h"

namespace nerq::quorelview {
namespace {

constexpr int kIconSize = 32;

struct Named {
    std::string_view picture;  // lower case, without extension
    QStyle::StandardPixmap standard;
    const char* label = "";  // UTF-8
};

// SP_CustomBase marks the one entry that keyboardIcon draws; entries without a label make
// playerLabel return an empty string.
constexpr std::array<Named, 13> kPlayerPictures = {{
    {"vp_prvpg", QStyle::SP_ArrowBack, "Zurück"},
    {"vp_prvp0", QStyle::SP_ArrowBack, "Zurück"},
    {"vp_nxtpg", QStyle::SP_ArrowForward, "Überspringen"},
    {"vp_nxtp0", QStyle::SP_ArrowForward, "Überspringen"},
    {"break", QStyle::SP_MediaPause, "Unterbrechen"},
    {"vp_okbtn", QStyle::SP_DialogApplyButton, "Antworten"},
    {"vp_ende", QStyle::SP_DialogCloseButton, "Beenden"},
    {"vp_keyl", QStyle::SP_CustomBase, "Tastatur"},  // no standard icon shows a keyboard: drawn here
    {"vp_ehlp", QStyle::SP_MessageBoxQuestion, "Hilfe"},
    {"exc", QStyle::SP_MediaPlay},
    {"dooropen", QStyle::SP_DialogCloseButton},
    {"testara", QStyle::SP_FileDialogInfoView},
    {"vp_popsy", QStyle::SP_MessageBoxInformation},
}};

std::string baseName(const std::string& picture) {
    std::string name = picture;
    // Only the last extension is removed, so "Vp_OKBtn.BMP" becomes "vp_okbtn".
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A keyboard as large as the bar's other icons: two rows of keys and a space bar.
QIcon keyboardIcon() {
    constexpr int kSize = 48;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x4a, 0x52, 0x60);
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(QColor(0xee, 0xf1, 0xf5));
    painter.drawRoundedRect(QRectF(3, 11, 42, 27), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 6; ++key) painter.drawRect(QRectF(8.5 + key * 5.5 + row * 2.5, 16 + row * 6, 4, 4));
    painter.drawRect(QRectF(14, 29, 20, 4));
    return QIcon(pixmap);
}

}  // namespace

QIcon playerIcon(const std::string& picture) {
    const std::string name = baseName(picture);
    for (const Named& named : kPlayerPictures) {
        if (named.picture != name) continue;
        if (named.standard == QStyle::SP_CustomBase) return keyboardIcon();
        return QApplication::style()->standardIcon(named.standard);
    }
    return {};
}

QString playerLabel(const std::string& picture) {
    const std::string name = baseName(picture);
    for (const Named& named : kPlayerPictures)
        if (named.picture == name) return QString::fromUtf8(named.label);
    return {};
}

QPixmap placeholderPicture() {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xa0, 0xa8, 0xb4), 1.5));
    painter.setBrush(QColor(0xee, 0xf1, 0xf5));
    painter.drawRoundedRect(QRectF(2, 2, kIconSize - 4, kIconSize - 4), 4, 4);
    return pixmap;
}

// Course pictures in a format Qt reads: the name as given, else the same name as PNG.
QPixmap CoursePictures::picture(const std::string& name) const {
    // A player name never reaches the course folder; its icon is rendered at 32 px.
    if (const QIcon icon = playerIcon(name); !icon.isNull()) return icon.pixmap(kIconSize, kIconSize);
    if (!courseDir_.empty()) {
        // With no dot, rfind gives npos and base is the whole name.
        const std::string base = name.substr(0, name.rfind('.'));
        // "Karte.bmp" tries Karte.bmp, Karte.png, Bilder/Karte.bmp and Bilder/Karte.png in that
        // order; a file that exists but does not load moves the search on to the next candidate.
        for (const std::string& candidate : {name, base + ".png", "Bilder/" + name, "Bilder/" + base + ".png"}) {
            const std::string path = env::findCourseFile(courseDir_, candidate);
            if (!QFileInfo(QString::fromStdString(path)).isFile()) continue;
            QPixmap pixmap(QString::fromStdString(path));
            if (!pixmap.isNull()) return pixmap;
        }
    }
    // Reached for an empty course folder or when no candidate loads.
    return placeholderPicture();
}

}  // namespace nerq::quorelview
