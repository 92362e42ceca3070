/*
 * Tests for KurvisWindow, driven through its accessors, its macros and real files on disk. The
 * fixture gives each test its own folder, writes WAV files into it and points NERQ_REGISTRY_DIR
 * there, so settings stored by one test cannot reach the next. Most windows get no wave output
 * (nullptr); only the play test builds a TWaver over a FakeWaveDevice that records each call. The
 * reload tests rewrite files on disk and then wait long enough for several runs of the 200 ms
 * check, so the window's own timer does the reloading.
 */
#include "apps/kurvis/kurvis_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>

#include "wavecompare/view/oszi_view.h"
#include "wavecompare/view/overlay_view.h"
#include "wavecompare/view/wav_oszi.h"
#include "audio/audio_test_util.h"
#include "audio/fake_wave_device.h"
#include "audio/waver.h"
#include "common/env/settings.h"
#include "platform/loop/qt/qt_loop.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::kurvis {
namespace {

// Fixture shared by every test: one temporary folder holds the WAV files and the settings the
// window writes.
class Kurvis : public ::testing::Test {
protected:
    // The last argument 1 overwrites any value already in the environment, so each test starts
    // from its own empty folder.
    void SetUp() override { setenv("NERQ_REGISTRY_DIR", folder.path("").c_str(), 1); }
    void TearDown() override { unsetenv("NERQ_REGISTRY_DIR"); }

    // A 16-bit mono WAV file of `points` values rising from silence to a loud tone.
    std::string wav(const std::string& name, std::size_t points, int channels = 1) {
        // Samples are interleaved, so soundLike gets points × channels values: for points 5000 and
        // channels 2 that is 10000 samples, giving each channel 5000 points at 22050 Hz.
        return folder.write(name, audio::wavFile(channels, 22050, 16,
                                                 wavecompare::le16Bytes(wavecompare::soundLike(points * channels))));
    }
    // Writes a new version beside the file and renames it over the file, as recorders do.
    void replace(const std::string& file, const std::string& bytes) {
        // folder.write takes a bare name, hence filename(); the rename then swaps the whole new
        // file in at once, so a reader sees either the old bytes or the new ones.
        const std::string temporary = file + ".neu";
        folder.write(std::filesystem::path(temporary).filename().string(), bytes);
        std::filesystem::rename(temporary, file);
    }
    // Returns -1 for a view that has no stream, so "nothing shown" can be told apart from a short
    // curve.
    static std::int64_t count(TWavOszi* view) { return view->Stream() ? view->Stream()->Count() : -1; }

    stream::TestFolder folder;
};

// Both files are missing here, so only the layout and the fixed texts are checked.
TEST_F(Kurvis, LayoutTheTopCurveTakesHalfTheRoom) {
    KurvisWindow w(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The odd heights 601 and 151 check that the top panel gets the integer half of the curves
    // panel's content height, rounded down.
    for (const QSize size : {QSize(600, 298), QSize(800, 601), QSize(300, 151)}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(w.TopPanel()->height(), w.CurvesPanel()->contentsRect().height() / 2) << size.height();
    }
    EXPECT_EQ(w.windowTitle(), "Kurvis");
    EXPECT_EQ(w.PlayButton(0)->parentWidget()->width(), 25);
    EXPECT_EQ(w.PlayButton(0)->toolTip(), "Wiedergabe des Referenzmusters");
    EXPECT_EQ(w.PlayButton(1)->toolTip(), "Wiedergabe der eigenen Aufnahme");
    EXPECT_EQ(w.Reference()->toolTip(), "Referenzkurve");
    EXPECT_EQ(w.Own()->toolTip(), "eigene Aufnahme");
    EXPECT_FALSE(w.Reference()->MainView()->VolumeItem()->isVisible());
    EXPECT_TRUE(w.Reference()->MainView()->Model().Snap());
    QStringList menu;
    for (QAction* action : w.menuBar()->actions()) menu << action->text();
    EXPECT_EQ(menu, (QStringList{"&Schlie\u00dfen", "&Optionen", "&?"}));
}

// The first window lives in an inner scope, so it is closed and destroyed, and its settings
// written, before the second one reads them.
TEST_F(Kurvis, SettingsSurviveARestart) {
    {
        KurvisWindow w(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.resize(700, 400);
        w.OnTopAction()->trigger();
        w.close();
    }
    // Reads the stored value itself, not just the checked action, so this shows the setting
    // reached the settings store.
    EXPECT_TRUE(env::readBool(kSettingsPlace, "OnTop", false));
    KurvisWindow again(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    EXPECT_TRUE(again.OnTopAction()->isChecked());
    EXPECT_TRUE(again.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(again.size(), QSize(700, 400));
}

// Neither file exists: the reference view stays empty, while the own view falls back to a
// two-sample flat line.
TEST_F(Kurvis, MissingFilesAMissingOwnRecordingIsAFlatLine) {
    KurvisWindow w(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    EXPECT_EQ(count(w.Reference()), -1);  // nothing to show
    EXPECT_EQ(count(w.Own()), 2);
    EXPECT_EQ(w.Own()->Model().FormatText(), "8 Bit Mono, 2 Samples, 44.100 Hz, 0 ms ");
    EXPECT_TRUE(w.ProblemPanel()->text().contains("ref.wav"));
    EXPECT_EQ(w.PathPanel()->text(), QString::fromStdString(folder.path("ref.wav")));
}

// Each bad file is passed as both reference and own file. The curves loaded first must stay, and
// only the problem panel changes.
TEST_F(Kurvis, BadFilesAreNamedAndLeaveTheViewAsItWas) {
    KurvisWindow w(nullptr, wav("ref.wav", 3000), wav("own.wav", 4000));
    ASSERT_EQ(count(w.Reference()), 3000);
    ASSERT_EQ(count(w.Own()), 4000);
    EXPECT_TRUE(w.ProblemPanel()->text().isEmpty());
    std::filesystem::create_directory(folder.path("ordner.wav"));
    // The header announces 2000 data bytes, but only the first 1000 bytes of the file are kept.
    std::string truncated = audio::wavFile(1, 22050, 16, std::string(2000, '\1')).substr(0, 1000);
    const std::pair<std::string, QString> cases[] = {
        {folder.write("text.wav", "Dies ist keine Aufnahme, nur ein Text von gut 44 Bytes."), "keine WAV-Datei"},
        {folder.write("leer.wav", ""), "keine WAV-Datei"},
        {folder.write("kurz.wav", truncated), "unvollst\u00e4ndig"},
        {folder.path("ordner.wav"), "ordner.wav"},
        {folder.write("klang.mp3", audio::wavFile(1, 8000, 8, "abc")), "Extension .MP3 nicht unterst\u00fctzt."},
    };
    for (const auto& [file, says] : cases) {
        EXPECT_TRUE(w.RunMacro("[SHOW1 \"" + file + "\" \"" + file + "\"]"));
        EXPECT_EQ(count(w.Reference()), 3000) << file;
        EXPECT_EQ(count(w.Own()), 4000) << file;
        EXPECT_TRUE(w.ProblemPanel()->text().contains(says)) << file << ": " << w.ProblemPanel()->text().toStdString();
    }
}

TEST_F(Kurvis, ShowMacroLoadsBothFilesAndShowsTheWindow) {
    KurvisWindow w(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    // The reference path contains a blank and is quoted; the own path at 241 is left unquoted, so
    // the macro must accept both forms.
    const std::string reference = wav("mit blank.wav", 5000, 2);
    const std::string own = wav("own2.wav", 7000);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.RunMacro("[SHOW1 \"" + reference + "\" " + own + "]"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(count(w.Reference()), 5000);
    EXPECT_EQ(w.Reference()->Stream()->FormatIndex(), wavecompare::kFormat16Stereo);  // the mean of both
    EXPECT_EQ(count(w.Own()), 7000);
    EXPECT_EQ(w.PathPanel()->text(), QString::fromStdString(reference));
    EXPECT_EQ(w.CurvesText(), "Referenzkurve 5000 22050\neigene Aufnahme 7000 22050\n");
}

// "[C]" only arms the close: the window neither opens nor closes until ConversationClosed follows.
TEST_F(Kurvis, CloseMacroClosesWhenTheConversationEnds) {
    KurvisWindow w(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    EXPECT_TRUE(w.RunMacro("[C]"));
    EXPECT_FALSE(w.isVisible());  // the macro alone does not show the window
    w.show();
    EXPECT_TRUE(w.RunMacro("[C]"));
    EXPECT_TRUE(w.isVisible());
    w.ConversationClosed();
    EXPECT_FALSE(w.isVisible());

    // A fresh window that never got "[C]" stays open when the conversation ends.
    KurvisWindow other(nullptr, folder.path("ref.wav"), folder.path("own.wav"));
    other.show();
    other.ConversationClosed();  // without "[C]" the end of a conversation changes nothing
    EXPECT_TRUE(other.isVisible());
}

// A file rewritten on disk is shown again once its writer is done, never half-written.
TEST_F(Kurvis, ReloadsAChangedFileWhenItIsComplete) {
    const std::string own = wav("own.wav", 1000);
    KurvisWindow w(nullptr, wav("ref.wav", 1000), own);
    ASSERT_EQ(count(w.Own()), 1000);
    // A recorder writes a header of zeros first and the real header at the end.
    const std::string complete = audio::wavFile(1, 22050, 16, wavecompare::le16Bytes(wavecompare::soundLike(9000)));
    std::string writing = complete;
    // Zeroing the first 44 bytes keeps the file's length but makes the header unreadable, as a
    // recorder's file looks before its real header is written.
    writing.replace(0, 44, std::string(44, '\0'));
    replace(own, writing);
    // 800 ms spans four runs of the 200 ms check, enough for the quiet period to pass and a reload
    // to be tried.
    QTest::qWait(800);
    EXPECT_EQ(count(w.Own()), 1000);  // the old curve stays
    EXPECT_TRUE(w.ProblemPanel()->text().contains("keine WAV-Datei"));
    replace(own, complete);
    QTest::qWait(800);
    EXPECT_EQ(count(w.Own()), 9000);
    EXPECT_TRUE(w.ProblemPanel()->text().isEmpty());
    // Deleting the file is also a change: the view falls back to the two-sample flat line, as for
    // a missing file at start.
    std::filesystem::remove(own);  // and a recording deleted becomes the flat line
    QTest::qWait(800);
    EXPECT_EQ(count(w.Own()), 2);
}

// The file grows by 10000 bytes about every 100 ms, faster than it can count as quiet, so the old
// 1000-point curve must stay throughout.
TEST_F(Kurvis, AFileStillGrowingWaitsUntilItIsQuiet) {
    const std::string own = wav("own.wav", 1000);
    KurvisWindow w(nullptr, wav("ref.wav", 1000), own);
    const std::string complete = audio::wavFile(1, 22050, 16, wavecompare::le16Bytes(wavecompare::soundLike(20000)));
    // Appended in pieces every 100 ms: while it grows nothing is loaded.
    replace(own, complete.substr(0, 10000));
    for (std::size_t size = 20000; size < complete.size(); size += 10000) {
        QTest::qWait(100);
        EXPECT_EQ(count(w.Own()), 1000) << size;
        audio::appendToFile(own, complete.data() + size - 10000, 10000);
    }
    // Appends the remainder past the last full 10000-byte piece. For a file of 40044 bytes the
    // loop has written up to 40000, so the last 44 bytes go here.
    audio::appendToFile(own, complete.data() + complete.size() / 10000 * 10000, complete.size() % 10000);
    QTest::qWait(800);
    EXPECT_EQ(count(w.Own()), 20000);
}

// A real TWaver over a FakeWaveDevice, whose calls list shows what reached the device.
TEST_F(Kurvis, PlayButtonsPlayTheirCurve) {
    loop::QtLoop loop;
    audio::FakeWaveDevice device;
    audio::TWaver waver(loop, device);
    KurvisWindow w(&waver, wav("ref.wav", 3000), wav("own.wav", 5000, 2));
    w.PlayButton(0)->click();
    ASSERT_FALSE(device.calls.empty());
    EXPECT_EQ(device.calls.front().what, "open");
    EXPECT_EQ(device.calls.front().format, (audio::PcmFormat{16, 1, 22050}));
    // The second click plays the stereo own file, so some "open" in the list must have 2 channels,
    // and the last call is a write of its samples.
    w.PlayButton(1)->click();  // stops the first and plays the second
    EXPECT_EQ(device.calls.back().what, "write");
    bool stereoOpened = false;
    for (const auto& call : device.calls) stereoOpened |= call.what == "open" && call.format.channels == 2;
    EXPECT_TRUE(stereoOpened);
    // Stops playback explicitly, while the window, the device and the loop are all still alive.
    waver.Stop();
}

// Own is 5000 points against 3000 in the reference, so the overlay's summary reports a length
// difference.
TEST_F(Kurvis, TheOverlayShowsBothCurvesAligned) {
    KurvisWindow w(nullptr, wav("ref.wav", 3000), wav("own.wav", 5000));
    EXPECT_TRUE(w.RunMacro("[OVERLAY]"));
    EXPECT_TRUE(w.OverlayAction()->isChecked());
    EXPECT_TRUE(w.Overlay()->isVisible());
    EXPECT_TRUE(w.Overlay()->Summary().contains(" s l\u00e4nger")) << w.Overlay()->Summary().toStdString();
    w.RunMacro("[OVERLAY 0]");
    EXPECT_FALSE(w.Overlay()->isVisible());
    EXPECT_TRUE(w.Reference()->isVisible());
}

}  // namespace
}  // namespace nerq::kurvis
