#include "animation/qt/image_canvas.h"

#include <gtest/gtest.h>

#include <QDir>

#include "animation/sagittal_animation.h"

namespace nerq::animation {
namespace {

TEST(ImageCanvas, PaintsInTheColoursOfTheDrawing) {
    ImageCanvas canvas;
    canvas.setSize(40, 20);
    Painter& painter = canvas.beginFrame(kBackground);
    const TPoint square[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    painter.drawPolygon(square, 0x000000, 1, 0x0000FF);  // red brush, black pen
    painter.drawLine({20, 0}, {20, 19}, 0xFF0000, 1);     // a blue line
    painter.floodFill({30, 10}, 0x00FF00, 0xFF0000);      // green up to the blue line
    canvas.endFrame();
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 7), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(39, 0), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(19, 0), QColor(255, 242, 232));  // the background behind the line stays
}

// Pixels of the two images that differ by more than a few steps in any channel.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 || std::abs(p.blue() - q.blue()) > 8) ++count;
        }
    return count;
}

TEST(ImageCanvas, FramesOfTheSampleMatchTheirReferences) {
    ImageCanvas canvas;
    SagittalAnimation animation(std::string(NERQ_SAMPLES) + "/SAG/Sagittal.ani", 0);
    animation.setTarget(&canvas, 400, 400);
    animation.loadScript("dom");
    animation.start();
    for (std::uint32_t tick = 0; tick <= 10; ++tick) {
        ASSERT_TRUE(animation.tick(tick));
        if (tick != 0 && tick != 10) continue;
        const QString reference = QString(NERQ_TESTDATA "/dom-%1.png").arg(tick, 4, 10, QChar('0'));
        QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << reference.toStdString();
        ASSERT_EQ(expected.size(), canvas.image().size());
        // Small differences in how a Qt version rasterises curves are allowed; a moved or
        // unfilled part is not.
        EXPECT_LT(differingPixels(expected.convertToFormat(QImage::Format_RGB32), canvas.image()), 400) << tick;
    }
}

}  // namespace
}  // namespace nerq::animation
