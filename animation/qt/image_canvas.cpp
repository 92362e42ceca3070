/*
 * Paints frames into an RGB32 QImage through one QPainter: setSize replaces the image, beginFrame
 * fills it with the background and starts the painter, the draw calls go through that painter, and
 * endFrame ends it and hands the image to the frame callback. floodFill ends the painter for a
 * while and works on the pixel words directly. Draw calls belong between beginFrame and endFrame.
 */
#include "animation/qt/image_canvas.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>

#include "animation/flood_fill.h"

namespace nerq::animation {

namespace {

// Wider pens only come from damaged files and would make a frame slow to paint.
constexpr int kMaxPenWidth = 64;

QPoint toQPoint(TPoint p) { return {p.x, p.y}; }

}  // namespace

QColor toQColor(TColor colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

void ImageCanvas::setSize(int width, int height) {
    // The painter has to let go of the old image before that image is replaced.
    if (painter_.isActive()) painter_.end();
    image_ = QImage(width, height, QImage::Format_RGB32);
}

Painter& ImageCanvas::beginFrame(TColor background) {
    if (painter_.isActive()) painter_.end();
    image_.fill(toQColor(background));
    painter_.begin(&image_);
    // begin resets the painter's settings, so smoothing is switched off after each begin, here and
    // after the flood fill.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    return *this;
}

void ImageCanvas::endFrame() {
    if (painter_.isActive()) painter_.end();
    if (onFrame_) onFrame_(image_);
}

QPen ImageCanvas::pen(TColor colour, int width) const {
    QPen p(toQColor(colour));
    // Widths 0 and 1 both become Qt's one-pixel cosmetic pen; wider ones are clamped, so a width
    // of 100 draws 64 wide.
    p.setWidth(width <= 1 ? 0 : std::min(width, kMaxPenWidth));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void ImageCanvas::drawLine(TPoint from, TPoint to, TColor colour, int width) {
    painter_.setPen(pen(colour, width));
    painter_.drawLine(toQPoint(from), toQPoint(to));
}

void ImageCanvas::drawBezier(const std::array<TPoint, 4>& points, TColor colour, int width) {
    QPainterPath path(toQPoint(points[0]));
    path.cubicTo(toQPoint(points[1]), toQPoint(points[2]), toQPoint(points[3]));
    painter_.setPen(pen(colour, width));
    // Without this, the brush left by a previous polygon would fill the curve.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void ImageCanvas::drawPolygon(std::span<const TPoint> points, TColor colour, int width, TColor brush) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const TPoint& p : points) polygon << toQPoint(p);
    painter_.setPen(pen(colour, width));
    painter_.setBrush(toQColor(brush));
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void ImageCanvas::floodFill(TPoint seed, TColor fill, std::optional<TColor> border) {
    // The fill works on the pixels themselves, so the painter lets go of the image meanwhile.
    const bool active = painter_.isActive();
    if (active) painter_.end();
    PixelBuffer buffer{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                       static_cast<int>(image_.bytesPerLine() / 4)};
    std::optional<std::uint32_t> borderPixel;
    // QColor::rgb() gives 0xFFRRGGBB, the same word an RGB32 pixel holds, so fill and border
    // compare with the pixels directly.
    if (border) borderPixel = toQColor(*border).rgb();
    animation::floodFill(buffer, seed.x, seed.y, toQColor(fill).rgb(), borderPixel);
    if (active) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }
}

}  // namespace nerq::animation
