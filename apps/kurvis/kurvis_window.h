#pragma once
// T_Kurvis: the waveform comparison window. The reference recording above, the learner's own
// recording below, each with its play button; both files are watched and shown again when they
// change on disk (once their writer is done). An overlay shows both curves on one time axis,
// aligned at their first sound.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>

#include "wavecompare/file_signature.h"
#include "wavecompare/loaded_sound.h"

class QAction;
class QFrame;
class QLabel;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace nerq::audio {
class TWaver;
}

namespace nerq::wavecompare::view {
class OverlayView;
class TWavOszi;
}  // namespace nerq::wavecompare::view

namespace nerq::kurvis {

using wavecompare::view::OverlayView;
using wavecompare::view::TWavOszi;

// Where the window keeps its settings, relative to the program key.
inline constexpr const char* kSettingsPlace = "_Kurvis";

class KurvisWindow : public QMainWindow {
    Q_OBJECT
public:
    // Restores the settings and loads the two files; the wave output may be none (no sound).
    KurvisWindow(audio::TWaver* waver, const std::string& referenceFile, const std::string& ownFile);
    ~KurvisWindow() override;

    // A macro of the viewer; true when understood (every macro is).
    bool RunMacro(const std::string& batch);
    // The viewer closed its conversation: after "[C]" the window closes.
    void ConversationClosed();
    // Loads the files named (at once, not waiting for quiet).
    void ShowFiles(const std::optional<std::string>& reference, const std::optional<std::string>& own);
    // Reloads each file that changed and has been quiet since; runs by itself every 200 ms and
    // whenever the window is activated.
    void CheckFiles();
    void SetOverlay(bool on);
    // Shows the window, restored and on top.
    void BringToFront();
    // What the two views show, one line each: "Referenzkurve" or "eigene Aufnahme", the number
    // of sample points and the rate ("-" for a view without a curve). Scripts ask for it.
    std::string CurvesText() const;

    // For tests and the screenshot: the parts as they stand.
    TWavOszi* Reference() const { return curves_[0].view; }
    TWavOszi* Own() const { return curves_[1].view; }
    QWidget* TopPanel() const { return panel1_; }
    QWidget* CurvesPanel() const { return panel0_; }
    QToolButton* PlayButton(int i) const { return curves_[i].button; }
    OverlayView* Overlay() const { return overlay_; }
    QLabel* PathPanel() const { return pathLabel_; }
    QLabel* ProblemPanel() const { return problemLabel_; }
    QAction* OnTopAction() const { return onTopAction_; }
    QAction* OverlayAction() const { return overlayAction_; }
    const std::string& FileName(int i) const { return curves_[i].path; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Curve {
        std::string path;
        bool own = false;
        wavecompare::ReloadDebounce debounce;
        std::unique_ptr<wavecompare::LoadedSound> sound;
        std::string problem;  // UTF-8, empty when the file is shown as it is
        TWavOszi* view = nullptr;
        QFrame* playPanel = nullptr;
        QToolButton* button = nullptr;
    };

    QWidget* buildCurve(Curve& curve, const QString& panelHint, const QString& curveHint, int mainHeight);
    void buildMenu();
    void load(Curve& curve);
    void display(Curve& curve, std::unique_ptr<wavecompare::LoadedSound> sound);
    void play(Curve& curve);
    void setOnTop(bool on);
    void showAbout();
    void refreshStatus();

    Curve curves_[2];
    audio::TWaver* waver_;
    QWidget* panel0_ = nullptr;
    QWidget* panel1_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    OverlayView* overlay_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QAction* onTopAction_ = nullptr;
    QAction* overlayAction_ = nullptr;
    QTimer* checkTimer_ = nullptr;
    int windowState_ = 0;  // as stored: 0 normal, 1 minimised, 2 maximised
    bool shownOnce_ = false;
    bool closeRequested_ = false;
};

}  // namespace nerq::kurvis
