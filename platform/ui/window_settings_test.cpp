#include "platform/ui/window_settings.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>
#include <cstdlib>

#include "common/env/settings.h"
#include "common/stream/test_folder.h"

namespace nerq::ui {
namespace {

class WindowSettings : public ::testing::Test {
protected:
    void SetUp() override { setenv("NERQ_REGISTRY_DIR", folder.path("").c_str(), 1); }
    void TearDown() override { unsetenv("NERQ_REGISTRY_DIR"); }
    stream::TestFolder folder;
};

TEST_F(WindowSettings, SurviveARoundTrip) {
    QWidget form;
    form.setGeometry(40, 50, 300, 200);
    QFont font("Arial");
    font.setPointSize(11);
    font.setBold(true);
    form.setFont(font);
    form.setProperty(kCharsetProperty, 204);
    storeWindowSettings(form, "E\\Test\\_Fenster");

    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    EXPECT_EQ(loadWindowSettings(other, "E\\Test\\_Fenster"), 0);
    EXPECT_EQ(other.geometry(), QRect(40, 50, 300, 200));
    EXPECT_EQ(other.font().family(), "Arial");
    EXPECT_EQ(other.font().pointSize(), 11);
    EXPECT_TRUE(other.font().bold());
    EXPECT_EQ(other.property(kCharsetProperty).toInt(), 204);
}

// A font given in pixels is stored in points, rounded, and does not shrink from one start
// to the next.
TEST_F(WindowSettings, AFontInPixelsKeepsItsSize) {
    QWidget form;
    QFont font("Arial");
    font.setPixelSize(13);
    form.setFont(font);
    storeWindowSettings(form, "E\\Test\\_Pixel");
    EXPECT_EQ(env::readInteger("E\\Test\\_Pixel", "Fontsize", 0), 10);
    QWidget next;
    loadWindowSettings(next, "E\\Test\\_Pixel");
    storeWindowSettings(next, "E\\Test\\_Pixel");
    EXPECT_EQ(env::readInteger("E\\Test\\_Pixel", "Fontsize", 0), 10);
}

TEST_F(WindowSettings, BadValuesFallBackAndMissingOnesKeepTheForm) {
    const std::string place = "E\\Test\\_Kaputt";
    env::writeInteger(place, "FONTSTYLE", 17);
    env::writeInteger(place, "CharSet", 300);
    env::writeInteger(place, "WinState", 7);
    env::writeInteger(place, "Width", 100000);
    QWidget form;
    form.setGeometry(10, 20, 300, 200);
    QFont font = form.font();
    font.setItalic(true);
    form.setFont(font);
    EXPECT_EQ(loadWindowSettings(form, place), 0);
    EXPECT_FALSE(form.font().italic());  // a style of 16 or more counts as none
    EXPECT_EQ(form.property(kCharsetProperty).toInt(), 0);
    EXPECT_LT(form.geometry().width(), 100000);  // cut to the screen
    EXPECT_EQ(form.geometry().height(), 200);
}

// A stored place is where the frame goes (move), so the title bar is where it was. Without one
// the program leaves the place to the window manager: a window placed by its client area at
// 0,0 had its title bar above the screen.
TEST_F(WindowSettings, TheWindowManagerPlacesAWindowWithoutAStoredPlace) {
    const std::string place = "E\\Test\\_Neu";
    env::writeInteger(place, "Width", 320);
    QWidget fresh;
    loadWindowSettings(fresh, place);
    EXPECT_EQ(fresh.width(), 320);
    EXPECT_FALSE(fresh.testAttribute(Qt::WA_Moved));

    env::writeInteger(place, "LEFT", 70);
    env::writeInteger(place, "TOP", 60);
    QWidget placed;
    loadWindowSettings(placed, place);
    EXPECT_TRUE(placed.testAttribute(Qt::WA_Moved));
    EXPECT_EQ(placed.pos(), QPoint(70, 60));
}

}  // namespace
}  // namespace nerq::ui
