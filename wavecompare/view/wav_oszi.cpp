/*
 * TWavOszi builds the layout of one recording's display: a splitter with two sunken panels, then a
 * status bar with two labels and a scroll bar. It links WavOsziModel's main and overview models to
 * the two views through callbacks. Model repaint requests update the views and the status, and
 * user actions on the scroll bar go back to the model. Keys and menu items call the model or play
 * through the TWaver. SetSound gives the model the stream and envelope pyramid of the recording.
 */
#include "wavecompare/view/wav_oszi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "wavecompare/view/oszi_view.h"
#include "audio/waver.h"

namespace nerq::wavecompare::view {
namespace {

// The view is moved into the sunken frame, which from then on owns it.
QFrame* loweredPanel(QWidget* view, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(view);
    view->setParent(panel);
    return panel;
}

}  // namespace

TWavOszi::TWavOszi(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    splitter_ = new QSplitter(Qt::Vertical, this);
    // Created without a parent; loweredPanel gives each one its frame.
    main_ = new TWOszi(model_.Main(), nullptr);
    full_ = new TFullOszi(model_.Full(), nullptr);
    mainPanel_ = loweredPanel(main_, splitter_);
    fullPanel_ = loweredPanel(full_, splitter_);
    splitter_->addWidget(mainPanel_);
    splitter_->addWidget(fullPanel_);
    // Extra height goes to the main panel; the overview keeps its size.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setChildrenCollapsible(false);
    fullPanel_->setMinimumHeight(20);

    statusBar_ = new QWidget(this);
    auto* status = new QHBoxLayout(statusBar_);
    status->setContentsMargins(0, 2, 0, 2);
    status->setSpacing(2);
    for (QLabel*& panel : panels_) {
        panel = new QLabel(statusBar_);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(100);
        status->addWidget(panel);
    }
    scrollBar_ = new QScrollBar(Qt::Horizontal, statusBar_);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    status->addWidget(scrollBar_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter_, 1);
    layout->addWidget(statusBar_);

    // A click on either view gives the keyboard focus to this widget, whose keyPressEvent handles
    // the shortcuts.
    main_->onPressed = [this] { SetFocus(); };
    full_->onPressed = [this] { SetFocus(); };
    main_->onPlayBlock = [this] { PlayBlock(); };
    main_->onStopPlay = [this] { StopPlay(); };
    main_->onAfterPaint = [this] { updateStatus(); };
    full_->onPlayView = [this] { PlayView(); };
    main_->onVolumeChanged = [this](std::int64_t first, std::int64_t last) {
        if (!sound_) return;
        // After the envelope of the changed points is refreshed, setting each view to its own
        // bounds again makes its model read the new values.
        sound_->pyramid->Refresh(first, last);  // both views drawn anew from the changed file
        model_.Main().SetView(model_.Main().ViewStart(), model_.Main().ViewEnd());
        model_.Full().SetView(model_.Full().ViewStart(), model_.Full().ViewEnd());
    };
    model_.Full().onRepaint = [this] { full_->update(); };
    // The scroll bar and the status follow every change at once, not only the next painting:
    // a scroll step right after a zoom starts from the new view.
    model_.Main().onRepaint = [this] {
        main_->update();
        updateStatus();
    };
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &TWavOszi::scrolled);
    // Starts empty, so the status and the scroll bar show the state without a stream.
    SetSound(nullptr);
}

TWavOszi::~TWavOszi() {
    // These callbacks capture this, so they are cleared before members and child views are torn
    // down, and a late repaint request no longer reaches this widget.
    model_.Main().onRepaint = nullptr;
    model_.Full().onRepaint = nullptr;
}

QLabel* TWavOszi::StatusPanel(int i) const { return panels_[i]; }

void TWavOszi::SetSound(wavecompare::LoadedSound* sound) {
    sound_ = sound;
    // Without a sound the model gets null for both the stream and the pyramid.
    model_.SetStream(sound ? sound->stream.get() : nullptr, sound ? sound->pyramid.get() : nullptr);
    updateStatus();
}

void TWavOszi::SetShowStatus(bool show) { statusBar_->setVisible(show); }
void TWavOszi::SetShowMonitorShape(bool show) { fullPanel_->setVisible(show); }
// The main panel takes the room the overview leaves; both heights are where the splitter starts.
void TWavOszi::SetOsziMainHeight(int height) { splitter_->setSizes({height, splitter_->sizes().value(1, 41)}); }
// Keeps the main panel's current height, or 64 when the splitter has none yet.
void TWavOszi::SetOsziFullHeight(int height) { splitter_->setSizes({splitter_->sizes().value(0, 64), height}); }

void TWavOszi::SetFocus() { setFocus(Qt::MouseFocusReason); }

void TWavOszi::play(const std::optional<wavecompare::PlayRange>& range) {
    if (!waver_) return;
    // Any playback stops first, so a missing range or stream leaves only that stop.
    waver_->Stop();
    if (!range || !Stream()) return;
    audio::TPlaySeg segment;
    Stream()->PrepareSegment(range->first, range->last, segment);
    waver_->QueuePreparedSegment(segment);
}

void TWavOszi::PlayBlock() { play(model_.BlockToPlay()); }
void TWavOszi::PlayView() { play(model_.ViewToPlay()); }

void TWavOszi::StopPlay() {
    if (waver_) waver_->Stop();
}

void TWavOszi::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: PlayBlock(); break;
    case Qt::Key_Escape: StopPlay(); break;
    case Qt::Key_A: model_.Main().WholeSample(); break;
    case Qt::Key_D: model_.Main().SnapBlock(); break;
    case Qt::Key_Z: model_.Main().ZoomBlock(); break;
    // Other keys go to QWidget, and the return skips the accept below.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// The status panels widen to their text and never narrow; the scroll bar shows the view.
void TWavOszi::updateStatus() {
    const QString texts[2] = {QString::fromUtf8(model_.FormatText()), QString::fromUtf8(model_.BlockText())};
    for (int i = 0; i < 2; ++i) {
        panels_[i]->setText(texts[i]);
        // The wanted width is the text plus two x; the panel is only widened, never narrowed.
        const int wanted = panels_[i]->fontMetrics().horizontalAdvance(texts[i] + "xx");
        if (wanted > panels_[i]->minimumWidth()) panels_[i]->setMinimumWidth(wanted);
    }
    const wavecompare::ScrollRange range = model_.Scroll();
    // scrolled ignores whatever arrives while the bar is set from the model, so the model is not
    // sent back its own position.
    updatingScroll_ = true;
    scrollBar_->setRange(0, range.maximum);
    scrollBar_->setPageStep(range.largeChange);
    scrollBar_->setSingleStep(range.smallChange);
    scrollBar_->setValue(range.position);
    updatingScroll_ = false;
}

// Qt has moved the slider by the steps given when this runs; the view follows it.
void TWavOszi::scrolled(int action) {
    if (updatingScroll_ || action == QAbstractSlider::SliderNoAction) return;
    // Every action, page and step ones too, is sent as a thumb move to the slider position that Qt
    // has already moved by the bar's steps.
    model_.ScrollBy(wavecompare::ScrollKind::Thumb, scrollBar_->sliderPosition());
    updateStatus();
}

}  // namespace nerq::wavecompare::view
