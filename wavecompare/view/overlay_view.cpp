/*
 * Draws two recordings over each other. The widget keeps a legend strip at the top and time labels
 * at the bottom, and puts the curves between them. overlayAxis gives the common time range in ms,
 * and overlayColumns turns each curve into one optional min/max per pixel column. Columns without
 * a value are skipped. The summary after the legend comes from overlaySummary.
 */
#include "wavecompare/view/overlay_view.h"

#include <QPainter>
#include <cmath>

namespace nerq::wavecompare::view {
namespace {

constexpr int kLegendHeight = 18;
constexpr int kAxisHeight = 16;

// The curve's columns as lines, half transparent so that the other curve shows through.
void drawCurve(QPainter& painter, const std::vector<std::optional<wavecompare::MinMax>>& columns, QColor colour,
               int top, int height) {
    colour.setAlpha(170);
    painter.setPen(colour);
    const int mid = top + height / 2;
    // The full 16-bit range fills half the plot height less one pixel: height 166 gives 82/32768,
    // so a max of 32767 lies 82 px above the middle.
    const double scale = (height / 2 - 1) / 32768.0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i]) continue;
        // Screen y grows downwards, so the max is subtracted from the middle and ends up above it.
        const int y1 = mid - int(std::lround(columns[i]->max * scale));
        const int y2 = mid - int(std::lround(columns[i]->min * scale));
        painter.drawLine(int(i), y1, int(i), y2);
    }
}

}  // namespace

OverlayView::OverlayView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(100, 80);
}

void OverlayView::SetCurves(const wavecompare::OverlayCurve& reference, const wavecompare::OverlayCurve& own) {
    reference_ = reference;
    own_ = own;
    update();
}

QString OverlayView::Summary() const { return QString::fromUtf8(wavecompare::overlaySummary(reference_, own_)); }

void OverlayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF4, 0xF4, 0xF0));
    // The plot keeps at least 10 px of height when the widget is smaller than the legend and axis
    // strips.
    const int top = kLegendHeight, height = std::max(this->height() - kLegendHeight - kAxisHeight, 10);
    const wavecompare::OverlayAxis axis = wavecompare::overlayAxis({reference_, own_});
    painter.setPen(QColor(0x80, 0xA0, 0xA0));
    painter.drawLine(0, top + height / 2, width(), top + height / 2);

    // Time marks every 100 ms (every second on long axes), the onset as a stronger line.
    const double span = std::max(axis.endMs - axis.startMs, 1.0);
    // A span of 2000 ms gives marks every 200 ms; 6000 ms gives marks every second.
    const double step = span > 5000 ? 1000 : span > 1500 ? 200 : 100;
    // The first mark is the first multiple of step at or after the start: start -250 ms with step
    // 100 begins at -200.
    for (double t = std::ceil(axis.startMs / step) * step; t <= axis.endMs; t += step) {
        const int x = int((t - axis.startMs) * width() / span);
        // The marks are whole multiples of step, so t hits exactly 0 when the axis spans the
        // onset.
        painter.setPen(t == 0 ? QColor(0x40, 0x40, 0x40) : QColor(0xD0, 0xD0, 0xC8));
        painter.drawLine(x, top, x, top + height);
        painter.setPen(QColor(0x50, 0x50, 0x50));
        // The label gives seconds with one decimal (none for steps of a second) and a decimal
        // comma, e.g. -0,2 s.
        painter.drawText(QRect(x - 40, top + height, 80, kAxisHeight), Qt::AlignCenter,
                         QString::number(t / 1000.0, 'f', step >= 1000 ? 0 : 1).replace('.', ',') + " s");
    }
    drawCurve(painter, wavecompare::overlayColumns(reference_, axis, width()), kReferenceColour, top, height);
    drawCurve(painter, wavecompare::overlayColumns(own_, axis, width()), kOwnColour, top, height);

    // The legend on the left, the comparison in words after it, cut when the room ends.
    int x = 6;
    for (const auto& [name, colour] : {std::pair{QString("Referenzkurve"), kReferenceColour},
                                       std::pair{QString("eigene Aufnahme"), kOwnColour}}) {
        painter.fillRect(QRect(x, kLegendHeight / 2 - 4, 8, 8), colour);
        painter.setPen(colour);
        painter.drawText(QRect(x + 12, 0, width(), kLegendHeight), Qt::AlignVCenter | Qt::AlignLeft, name);
        // The next entry starts after this name's text and a 16 px gap.
        x += 12 + painter.fontMetrics().horizontalAdvance(name) + 16;
    }
    painter.setPen(QColor(0x30, 0x30, 0x30));
    // The summary is cut to the room left after the legend, and drawn right-aligned in it.
    const QString summary = painter.fontMetrics().elidedText(Summary(), Qt::ElideRight, std::max(width() - x - 6, 0));
    painter.drawText(QRect(x, 0, width() - x - 6, kLegendHeight), Qt::AlignVCenter | Qt::AlignRight, summary);
}

}  // namespace nerq::wavecompare::view
