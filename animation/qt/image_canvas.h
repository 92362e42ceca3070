#pragma once
// The frames of an animation painted with QPainter into a QImage, without smoothing so that
// flood fills find their borders. Each finished frame goes to the frame callback.
#include <QImage>
#include <QPainter>
#include <functional>

#include "animation/frame_canvas.h"

namespace nerq::animation {

class ImageCanvas : public FrameCanvas, public Painter {
public:
    using FrameShown = std::function<void(const QImage& frame)>;
    explicit ImageCanvas(FrameShown onFrame = {}) : onFrame_(std::move(onFrame)) {}

    void setSize(int width, int height) override;
    Painter& beginFrame(TColor background) override;
    void endFrame() override;
    const QImage& image() const { return image_; }

    void drawLine(TPoint from, TPoint to, TColor pen, int width) override;
    void drawBezier(const std::array<TPoint, 4>& points, TColor pen, int width) override;
    void drawPolygon(std::span<const TPoint> points, TColor pen, int width, TColor brush) override;
    void floodFill(TPoint seed, TColor fill, std::optional<TColor> border) override;

private:
    QPen pen(TColor colour, int width) const;

    QImage image_;
    QPainter painter_;
    FrameShown onFrame_;
};

// 0x00BBGGRR as a Qt colour.
QColor toQColor(TColor colour);

}  // namespace nerq::animation
