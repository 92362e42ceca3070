/*
 * Shows two sound curves side by side, a reference pattern and the own recording, each beside a
 * play panel, or both together in one overlay view. The stacked widget switches between these two
 * views. A timer checks both files every 200 ms; each curve's debounce decides when a changed file
 * is reloaded, and the status line shows the reference path and any load problems. Macros from a
 * conversation switch the overlay, show other files or ask the window to close, which happens only
 * when the conversation ends. On destruction, the views drop their sounds before those are freed.
 */
#include "apps/kurvis/kurvis_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "wavecompare/view/oszi_view.h"
#include "wavecompare/view/overlay_view.h"
#include "wavecompare/view/wav_oszi.h"
#include "audio/sound_file_check.h"
#include "audio/waver.h"
#include "common/env/settings.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/ui/window_settings.h"
#include "wavecompare/kurvis_macro.h"
#include "widgets/about.h"

namespace nerq::kurvis {
namespace {

// The polling period of CheckFiles. The files are also checked whenever the window becomes active.
constexpr int kCheckIntervalMs = 200;

// A green triangle on a transparent 16×16 pixmap.
QIcon playGlyph() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x10, 0x60, 0x10));
    painter.setBrush(QColor(0x30, 0xA0, 0x30));
    painter.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)}));
    return QIcon(picture);
}

// A single monotonic clock, started at the first call; it returns milliseconds since then. The
// debounce only compares these values with each other.
std::int64_t nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The explicit size keeps every stored byte of the string.
QString fromBytes(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

// curves_[0] is the reference and curves_[1] the own recording. The own flag changes how a missing
// file is shown.
KurvisWindow::KurvisWindow(audio::TWaver* waver, const std::string& referenceFile, const std::string& ownFile)
    : waver_(waver) {
    setObjectName("_Kurvis");
    setWindowTitle("Kurvis");
    curves_[0].path = referenceFile;
    curves_[1].path = ownFile;
    curves_[1].own = true;

    stack_ = new QStackedWidget(this);
    panel0_ = new QWidget(stack_);
    auto* curvesLayout = new QVBoxLayout(panel0_);
    curvesLayout->setContentsMargins(0, 0, 0, 0);
    curvesLayout->setSpacing(0);
    // Main heights of 42 and 23. The first panel is later fixed at half the room by eventFilter,
    // and the second takes the rest through stretch 1.
    panel1_ = buildCurve(curves_[0], "Wiedergabe des Referenzmusters", "Referenzkurve", 42);
    QWidget* panel2 = buildCurve(curves_[1], "Wiedergabe der eigenen Aufnahme", "eigene Aufnahme", 23);
    curvesLayout->addWidget(panel1_);
    curvesLayout->addWidget(panel2, 1);
    panel0_->installEventFilter(this);
    overlay_ = new OverlayView(stack_);
    stack_->addWidget(panel0_);
    stack_->addWidget(overlay_);
    setCentralWidget(stack_);

    pathLabel_ = new QLabel(this);
    pathLabel_->setMinimumWidth(50);
    problemLabel_ = new QLabel(this);
    problemLabel_->setStyleSheet("color: #A00000");
    statusBar()->addWidget(pathLabel_, 1);
    statusBar()->addPermanentWidget(problemLabel_);
    statusBar()->setSizeGripEnabled(false);
    buildMenu();

    resize(600, 298);
    // The stored window state is kept for BringToFront, which maximises on the first show when it
    // is 2.
    windowState_ = ui::loadWindowSettings(*this, kSettingsPlace);
    setOnTop(env::readBool(kSettingsPlace, "OnTop", false));
    // Both files are loaded before the first status refresh and before the timer starts.
    for (Curve& curve : curves_) load(curve);
    refreshStatus();

    checkTimer_ = new QTimer(this);
    connect(checkTimer_, &QTimer::timeout, this, &KurvisWindow::CheckFiles);
    checkTimer_->start(kCheckIntervalMs);
}

KurvisWindow::~KurvisWindow() {
    if (waver_) waver_->Stop();  // nothing plays from a stream that is going
    // The views outlive the sounds (widgets go with the base class): they let go first.
    for (Curve& curve : curves_) curve.view->SetSound(nullptr);
    overlay_->SetCurves({}, {});
}

// Builds one row: a fixed-width raised frame holding the play button and an arrow label, then the
// curve's oscilloscope view. The lambda keeps a reference to the curve, which holds because
// curves_ lives as long as the window.
QWidget* KurvisWindow::buildCurve(Curve& curve, const QString& panelHint, const QString& curveHint, int mainHeight) {
    auto* panel = new QWidget(panel0_);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    curve.playPanel = new QFrame(panel);
    curve.playPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    curve.playPanel->setFixedWidth(25);
    curve.playPanel->setToolTip(panelHint);
    auto* column = new QVBoxLayout(curve.playPanel);
    column->setContentsMargins(1, 1, 1, 1);
    curve.button = new QToolButton(curve.playPanel);
    curve.button->setIcon(playGlyph());
    curve.button->setAutoRaise(true);
    curve.button->setToolTip(panelHint);
    curve.button->setFixedSize(21, 21);
    column->addWidget(curve.button, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto* arrow = new QLabel(curve.playPanel);
    arrow->setObjectName("arrow");
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setStyleSheet("color: #C8A000; font-weight: bold");
    column->addWidget(arrow, 1);
    curve.view = new TWavOszi(panel);
    curve.view->setToolTip(curveHint);
    curve.view->SetShowStatus(false);
    curve.view->SetShowMonitorShape(false);
    curve.view->SetOsziMainHeight(mainHeight);
    curve.view->SetOsziFullHeight(41);
    curve.view->SetWaver(waver_);
    curve.view->MainView()->Model().SetSnap(true);
    curve.view->MainView()->VolumeItem()->setVisible(false);
    row->addWidget(curve.playPanel);
    row->addWidget(curve.view, 1);
    connect(curve.button, &QToolButton::clicked, this, [this, &curve] { play(curve); });
    // Clicking anywhere on the frame plays. Enter and Leave on the row, the view's parent, show or
    // clear the arrow.
    curve.playPanel->installEventFilter(this);
    panel->installEventFilter(this);
    return panel;
}

void KurvisWindow::buildMenu() {
    // Closing goes through closeEvent, which stores the window settings.
    QAction* close = menuBar()->addAction("&Schlie\u00dfen");
    connect(close, &QAction::triggered, this, &QWidget::close);
    QMenu* options = menuBar()->addMenu("&Optionen");
    onTopAction_ = options->addAction("&Immer im Vordergrund");
    onTopAction_->setCheckable(true);
    // The choice is written to the settings before it is applied.
    connect(onTopAction_, &QAction::triggered, this, [this](bool on) {
        env::writeBool(kSettingsPlace, "OnTop", on);
        setOnTop(on);
    });
    overlayAction_ = options->addAction("&\u00dcberlagert zeigen");
    overlayAction_->setCheckable(true);
    overlayAction_->setShortcut(QKeySequence("Ctrl+U"));
    connect(overlayAction_, &QAction::triggered, this, &KurvisWindow::SetOverlay);
    QAction* about = menuBar()->addAction("&?");
    connect(about, &QAction::triggered, this, &KurvisWindow::showAbout);
}

// Changing a window flag hides a shown widget, so a window that was visible is shown again.
void KurvisWindow::setOnTop(bool on) {
    onTopAction_->setChecked(on);
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) QMainWindow::show();
}

void KurvisWindow::showAbout() {
    widgets::TAbout about(this);
    about.properties.caption = "Info";
    about.properties.head1 = "Kurvis";
    about.properties.helpBtnText = "&Hilfe";
    about.properties.helpContext = 0;  // there is no help file to open
    about.Execute();
}

// The view gets focus before its block plays.
void KurvisWindow::play(Curve& curve) {
    curve.view->SetFocus();
    curve.view->PlayBlock();
}

// The old sound stays alive until the function returns, after the view has switched to the new
// one. When the overlay is on, it is rebuilt so it never points at the old sound.
void KurvisWindow::display(Curve& curve, std::unique_ptr<wavecompare::LoadedSound> sound) {
    const auto previous = std::move(curve.sound);  // freed after the views let go of it
    curve.sound = std::move(sound);
    curve.view->SetSound(curve.sound.get());
    if (overlayAction_->isChecked()) SetOverlay(true);
}

// Every branch but one reports a signature to debounce.Loaded. The branch left out is a file that
// changed while being read, so it stays due for the next check.
void KurvisWindow::load(Curve& curve) {
    const wavecompare::FileSignature seen = wavecompare::fileSignature(curve.path);
    if (!seen.exists) {
        // A missing reference leaves its curve; a missing own recording is a flat line.
        if (curve.own) display(curve, wavecompare::flatSound());
        // Only the reference gets a problem text for a missing file, or an empty one when none is
        // reported.
        curve.problem = curve.own ? "" : audio::fileAccessProblem(curve.path).value_or("");
        curve.debounce.Loaded(seen);
        return;
    }
    try {
        wavecompare::LoadResult result = wavecompare::loadSound(curve.path);
        if (result.sound) {
            curve.debounce.Loaded(result.sound->signature);
            curve.problem.clear();
            display(curve, std::move(result.sound));
        } else if (!result.problem.empty()) {
            curve.problem = result.problem;  // the view stays as it was
            curve.debounce.Loaded(result.signature);
        }  // else it changed while being read: the next quiet moment loads it
    } catch (const NerqError& error) {
        // The error text comes in Western 1252 and is converted to UTF-8 for the status label.
        curve.problem = text::toDisplayUtf8(error.what(), text::CodePage::Western1252);
        curve.debounce.Loaded(seen);
    }
}

// Each curve whose debounce is due with its current signature is reloaded. The status line is
// refreshed only when something was loaded.
void KurvisWindow::CheckFiles() {
    const std::int64_t now = nowMs();
    bool changed = false;
    for (Curve& curve : curves_) {
        if (!curve.debounce.Due(wavecompare::fileSignature(curve.path), now)) continue;
        load(curve);
        changed = true;
    }
    if (changed) refreshStatus();
}

void KurvisWindow::refreshStatus() {
    // Only the reference path is shown. Problems of both curves are joined with two spaces.
    pathLabel_->setText(fromBytes(curves_[0].path));
    QStringList problems;
    for (const Curve& curve : curves_)
        if (!curve.problem.empty()) problems << fromBytes(curve.problem);
    problemLabel_->setText(problems.join("  "));
}

// A missing optional leaves that curve as it is. The status is refreshed in any case.
void KurvisWindow::ShowFiles(const std::optional<std::string>& reference, const std::optional<std::string>& own) {
    if (reference) {
        curves_[0].path = *reference;
        load(curves_[0]);
    }
    if (own) {
        curves_[1].path = *own;
        load(curves_[1]);
    }
    refreshStatus();
}

void KurvisWindow::SetOverlay(bool on) {
    overlayAction_->setChecked(on);
    const auto curveOf = [](const Curve& c) {
        // A curve without a sound is handed to the overlay as an empty OverlayCurve.
        return c.sound ? wavecompare::OverlayCurve{c.sound->stream.get(), c.sound->pyramid.get(), c.sound->span}
                       : wavecompare::OverlayCurve{};
    };
    overlay_->SetCurves(curveOf(curves_[0]), curveOf(curves_[1]));
    stack_->setCurrentWidget(on ? static_cast<QWidget*>(overlay_) : panel0_);
}

// Close only sets the flag and returns without raising the window. Overlay and Show bring it to
// the front, and every macro is reported as handled.
bool KurvisWindow::RunMacro(const std::string& batch) {
    const wavecompare::KurvisMacro macro = wavecompare::parseKurvisMacro(batch);
    switch (macro.kind) {
    case wavecompare::KurvisMacro::Kind::Close: closeRequested_ = true; return true;
    case wavecompare::KurvisMacro::Kind::Overlay: SetOverlay(macro.overlay); break;
    case wavecompare::KurvisMacro::Kind::Show: ShowFiles(macro.reference, macro.own); break;
    }
    BringToFront();
    return true;
}

std::string KurvisWindow::CurvesText() const {
    std::string text;
    for (const Curve& curve : curves_) {
        text += curve.own ? "eigene Aufnahme " : "Referenzkurve ";
        const wavecompare::TSampleStreamWav* stream = curve.view->Stream();
        // One line per curve, for example "Referenzkurve 88200 44100" for count and rate, or "-"
        // when the view has no stream.
        text += stream ? std::to_string(stream->Count()) + " " + std::to_string(stream->Rate()) : "-";
        text += "\n";
    }
    return text;
}

void KurvisWindow::ConversationClosed() {
    // The window closes only if a Close macro came during the conversation.
    if (closeRequested_) close();
}

void KurvisWindow::BringToFront() {
    // The first show restores a stored maximised state (2). Later calls un-minimise the window or
    // just show it.
    if (!shownOnce_ && windowState_ == 2) showMaximized();  // as it was left; never minimised
    else if (isMinimized()) showNormal();
    else QMainWindow::show();
    shownOnce_ = true;
    raise();
    activateWindow();
}

void KurvisWindow::closeEvent(QCloseEvent* event) {
    ui::storeWindowSettings(*this, kSettingsPlace);
    // Stopping the timer keeps files from being reloaded while the window closes.
    checkTimer_->stop();
    event->accept();
}

void KurvisWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) CheckFiles();
    QMainWindow::changeEvent(event);
}

bool KurvisWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel0_ && event->type() == QEvent::Resize)
        panel1_->setFixedHeight(panel0_->contentsRect().height() / 2);  // always half of the room
    for (Curve& curve : curves_) {
        if (watched == curve.playPanel && event->type() == QEvent::MouseButtonPress) play(curve);
        if (watched == curve.view->parent() && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
            curve.playPanel->findChild<QLabel*>("arrow")->setText(event->type() == QEvent::Enter ? "\u2794" : "");
    }
    // Events are always passed on, so the filtered widgets still get them.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace nerq::kurvis
