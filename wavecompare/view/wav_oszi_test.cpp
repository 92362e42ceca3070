/*
 * Tests TWavOszi at a size of 402 by 200 showing a 44100-point mono recording at 22050 Hz. The
 * tests cover the status texts and panel widths, hiding the overview and the status bar, and the Z
 * and A keys with paging the scroll bar. They also cover selecting with a click and playing
 * through a fake wave device, the entries of both pop-up menus, the volume items and the state
 * without a sound. In SetUp each test shows the view, waits until the window is exposed, sets the
 * sound and paints once.
 */
#include "wavecompare/view/wav_oszi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "audio/fake_wave_device.h"
#include "common/env/message_box.h"
#include "audio/waver.h"
#include "platform/loop/simple_loop.h"
#include "wavecompare/view/oszi_view.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare::view {
namespace {

// A loaded sound of chosen values.
std::unique_ptr<LoadedSound> soundOf(const std::vector<std::int16_t>& values, std::uint32_t rate) {
    auto sound = std::make_unique<LoadedSound>();
    sound->stream = monoStream(values, rate);
    // The pyramid is built from the stream just set, so the stream has to be in place first.
    sound->pyramid = std::make_unique<EnvelopePyramid>(*sound->stream);
    return sound;
}

class WavOszi : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(402, 200);
        view.show();
        // Resize and paint events reach the views only once the window is exposed, and the models'
        // widths follow from them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.SetSound(sound.get());
        view.grab();  // painted once: the status bar shows the stream
    }
    // 44100 points at 22050 Hz last 2 s, which the status shows as 2.000 ms with a dot as the
    // thousands separator.
    std::unique_ptr<LoadedSound> sound = soundOf(soundLike(44100), 22050);
    // Declared after sound, so the view, which keeps a pointer to the sound, is destroyed first.
    TWavOszi view{nullptr};
};

TEST_F(WavOszi, StatusBarAndOverview) {
    EXPECT_EQ(view.StatusPanel(0)->text(), "16 Bit Mono, 44.100 Samples, 22.050 Hz, 2.000 ms ");
    EXPECT_EQ(view.StatusPanel(1)->text(), "Block: Sample 0..44.099, 1.999 ms");
    EXPECT_GE(view.StatusPanel(0)->minimumWidth(),
              view.StatusPanel(0)->fontMetrics().horizontalAdvance(view.StatusPanel(0)->text() + "xx"));
    // Remembered so as to show that the shorter block text that follows does not narrow the panel.
    const int widened = view.StatusPanel(1)->minimumWidth();
    EXPECT_EQ(view.MainView()->Model().Width(), view.MainView()->width());  // the model follows the widget
    view.Model().Main().SetBlock(100, 200);
    view.grab();
    // About a hundred points last between 4.5 and 4.6 ms at 22050 Hz, shown as 4 ms.
    EXPECT_EQ(view.StatusPanel(1)->text(), "Block: Sample 100..200, 4 ms");
    EXPECT_EQ(view.StatusPanel(1)->minimumWidth(), widened);  // it never narrows
    EXPECT_TRUE(view.FullView()->isVisible());
    view.SetShowMonitorShape(false);
    view.SetShowStatus(false);
    EXPECT_FALSE(view.FullView()->isVisible());
    EXPECT_FALSE(view.StatusPanel(0)->isVisible());
}

TEST_F(WavOszi, KeysZoomAndShowTheWholeSample) {
    view.SetFocus();
    view.Model().Main().SetBlock(10000, 20000);
    QTest::keyClick(&view, Qt::Key_Z);
    // The view keeps a margin around the zoomed block that depends on the model width: a width of
    // 400 would give 10000/400 * 5 + 5 = 130 points.
    const std::int64_t margin = 10000 / view.Model().Main().Width() * 5 + 5;
    EXPECT_EQ(view.Model().Main().ViewStart(), 10000 - margin);
    EXPECT_EQ(view.Model().Full().BlockStart(), 10000 - margin);  // the overview shows where
    // The view no longer starts at point 0, so the scroll bar has left its start.
    EXPECT_GT(view.ScrollBar()->value(), 0);
    view.ScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);  // scrolled by a page
    EXPECT_GT(view.Model().Main().ViewStart(), 10000 - margin);
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(view.Model().Main().ViewStart(), 0);
    EXPECT_EQ(view.Model().Main().ViewEnd(), 44099);
    // The first A shows the whole sample in the view; only the second one makes it the block.
    QTest::keyClick(&view, Qt::Key_A);  // again: the block becomes the whole sample
    EXPECT_EQ(view.Model().Main().BlockStart(), 0);
    EXPECT_EQ(view.Model().Main().BlockEnd(), 44099);
}

TEST_F(WavOszi, ClickingWithoutDraggingSelectsAllAndEnterPlaysIt) {
    loop::SimpleLoop loop;
    audio::FakeWaveDevice device;
    audio::TWaver waver(loop, device);
    view.SetWaver(&waver);
    view.Model().Main().SetBlock(100, 300);
    // A click without dragging replaces the block 100..300 with the whole sample.
    QTest::mouseClick(view.MainView(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(view.Model().Main().BlockStart(), 0);
    EXPECT_EQ(view.Model().Main().BlockEnd(), 44099);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_FALSE(device.calls.empty());
    // Playback opens the device with 16-bit mono at the stream's rate.
    EXPECT_EQ(device.calls.front().format, (audio::PcmFormat{16, 1, 22050}));
    QTest::keyClick(&view, Qt::Key_Escape);
    // Escape stops the waver that Return started.
    EXPECT_FALSE(waver.playing());
}

TEST_F(WavOszi, PopUpMenus) {
    QStringList main, full;
    // Separators are listed as "-" so that the test checks the order of the entries and the
    // groups.
    for (QAction* a : view.MainView()->PopupMenu()->actions()) main << (a->isSeparator() ? "-" : a->text());
    for (QAction* a : view.FullView()->PopupMenu()->actions()) full << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(main, (QStringList{"linke Blockgrenze", "rechte Blockgrenze", "Blockgrenzen im Nulldurchgang\tD", "-",
                                 "Zoom Block\tZ", "ganzes Sample\tA", "Lautst\u00e4rke im Block", "Block normalisieren",
                                 "-", "Wiedergabe Block\tEnter", "Stop Play\tESC"}));
    EXPECT_EQ(full, (QStringList{"linke Blockgrenze", "rechte Blockgrenze", "-", "ganzes Sample\tA",
                                 "Wiedergabe Ausschnitt"}));
}

// The volume items ask the owner; a buffer stream cannot change its volume and says so.
TEST_F(WavOszi, VolumeItemsAskTheOwner) {
    env::RecordedMessages boxes;
    // Without onVolumeRequest, changeVolume returns before reading the peak or showing anything.
    view.MainView()->VolumeItem()->trigger();  // nobody to ask: nothing happens
    EXPECT_TRUE(boxes.messages().empty());
    int askedPeak = -1;
    view.MainView()->onVolumeRequest = [&](TWOszi::VolumeMode, int peak) -> std::optional<TWOszi::VolumeLevels> {
        askedPeak = peak;
        return TWOszi::VolumeLevels{100, 50};
    };
    view.MainView()->NormaliseItem()->trigger();
    EXPECT_EQ(askedPeak, 1);  // the buffer stream knows no peak
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "Lautst\xE4rke\xE4nderung f\xFCr diesen Sample-Typ nicht implementiert");
}

TEST_F(WavOszi, ClearedItShowsNothing) {
    view.SetSound(nullptr);
    view.grab();
    EXPECT_EQ(view.StatusPanel(0)->text(), "? Bit Mo/St, 0 Samples, 0 Hz, 0 ms ");
    QTest::keyClick(&view, Qt::Key_Z);  // no stream: the keys do nothing and break nothing
    QTest::keyClick(&view, Qt::Key_Return);
    // A click without a stream only runs onPressed; the model gets no press.
    QTest::mouseClick(view.MainView(), Qt::LeftButton);
}

}  // namespace
}  // namespace nerq::wavecompare::view
