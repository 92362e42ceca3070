/*
 * Picks a font that visibly draws the combining acute after a Cyrillic letter, by rendering test
 * text rather than trusting font metadata. The base font is tried first, then the listed families
 * in order.
 */
#include "apps/quorel-view/stress_font.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <array>

namespace nerq::quorelview {
namespace {

constexpr std::array<const char*, 6> kCandidates = {"Lato",      "Liberation Sans", "Nimbus Sans",
                                                    "Noto Sans", "Open Sans",       "DejaVu Serif"};
constexpr int kProbeSize = 48;

QImage drawn(const QFont& font, const QString& text) {
    QImage image(kProbeSize * 2, kProbeSize * 2, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont probe = font;
    probe.setPixelSize(kProbeSize);
    painter.setFont(probe);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kProbeSize / 2, kProbeSize * 3 / 2), text);
    return image;
}

bool showsStress(const QFont& font) {
    // If а alone and а with U+0301 render to identical images, this font draws nothing for the
    // mark.
    return drawn(font, QString::fromUtf8("\u0430")) != drawn(font, QString::fromUtf8("\u0430\u0301"));
}

}  // namespace

QFont stressCapableFont(const QFont& base) {
    if (showsStress(base)) return base;
    for (const char* family : kCandidates) {
        // Uninstalled families are skipped; setFamilies swaps only the family and keeps the base's
        // size.
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont candidate = base;
        candidate.setFamilies({family});
        if (showsStress(candidate)) return candidate;
    }
    // When no candidate shows the mark, the base font is returned unchanged.
    return base;
}

}  // namespace nerq::quorelview
