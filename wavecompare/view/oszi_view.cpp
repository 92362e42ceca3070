/*
 * TOszi draws what its model gives and passes the mouse to it; the subclasses fill the shared
 * pop-up menu. A paint fills the background through a virtual hook, draws the zero line, draws the
 * columns in four colour batches and then calls AfterPaint. A right click without Shift opens the
 * menu and remembers its x for the boundary items. Left press, move and release go to the model's
 * Press, DragTo and Release, and a timer repeats DragTo while the model answers true. TWOszi also
 * asks its owner for volume changes of the block, and TFullOszi tints the block's share of the
 * width.
 */
#include "wavecompare/view/oszi_view.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <array>
#include <vector>

namespace nerq::wavecompare::view {

TOszi::TOszi(wavecompare::OsziModel& model, QWidget* parent)
    : QWidget(parent), model_(model), menu_(new QMenu(this)), dragTimer_(new QTimer(this)) {
    setMinimumSize(4, 4);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The model's repaint request becomes a Qt update here, but TWavOszi later replaces onRepaint
    // for both of its views with its own handlers.
    model_.onRepaint = [this] { update(); };
    dragTimer_->setInterval(30);
    connect(dragTimer_, &QTimer::timeout, this, &TOszi::dragRepeat);
}

QAction* TOszi::addItem(const QString& text, std::function<void()> action) {
    QAction* item = menu_->addAction(text);
    // The action is moved into the lambda; with this as the context object the connection ends
    // when the widget is destroyed.
    connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return item;
}

void TOszi::addBoundaryItems() {
    // popupX_ is the x where the menu was opened (or where a Shift release happened), so the
    // boundary goes there and not under the current mouse.
    addItem("linke Blockgrenze", [this] { model_.LeftBoundaryAt(popupX_); });
    addItem("rechte Blockgrenze", [this] { model_.RightBoundaryAt(popupX_); });
}

void TOszi::paintBackground(QPainter& painter) { painter.fillRect(rect(), palette().window()); }

void TOszi::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBackground(painter);
    const int mid = height() / 2;
    painter.setPen(QColor(0x80, 0xA0, 0xA0));
    painter.drawLine(0, mid, width(), mid);
    const std::array<QColor, 4> colours{ShapeColor, ShapeColorS, MarkedColor, MarkedBlockColor};
    std::array<std::vector<QLine>, 4> lines;
    const auto kinds = model_.ColumnKinds();
    // Painting stops at whichever is shorter, the model's width or its envelope, so a stale
    // envelope after a resize is not indexed past its end.
    const int columns = std::min<int>(model_.Width(), int(model_.Envelope().size()));
    for (int i = 0; i < columns; ++i) {
        const wavecompare::ColumnLine line = model_.LineOf(i, height());
        // The column's kind, 0 to 3, picks the batch and so the colour in the order ShapeColor,
        // ShapeColorS, MarkedColor, MarkedBlockColor.
        lines[kinds[std::size_t(i)]].emplace_back(i, line.top, i, line.bottom);
    }
    // One pen change and one drawLines call per colour instead of one per column.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        painter.setPen(colours[k]);
        painter.drawLines(lines[k].data(), int(lines[k].size()));
    }
    AfterPaint();
}

void TOszi::resizeEvent(QResizeEvent*) { model_.SetWidth(width()); }

void TOszi::mousePressEvent(QMouseEvent* event) {
    if (onPressed) onPressed();
    // onPressed has run already, so a click still takes the focus when no stream is loaded.
    if (!model_.Stream()) return;
    const int x = int(event->position().x());
    // A Shift right click does not open the menu and, not being a left click, does nothing more.
    if (event->button() == Qt::RightButton && !(event->modifiers() & Qt::ShiftModifier)) {
        popupX_ = x;
        menu_->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        lastX_ = x;
        model_.Press(x);
    }
}

void TOszi::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    lastX_ = int(event->position().x());
    // While DragTo answers true the timer keeps calling it with the last x every 30 ms, even when
    // the mouse does not move; false stops it.
    if (model_.DragTo(lastX_)) dragTimer_->start();
    else dragTimer_->stop();
}

void TOszi::dragRepeat() {
    if (!model_.DragTo(lastX_)) dragTimer_->stop();
}

void TOszi::mouseReleaseEvent(QMouseEvent* event) {
    // Any release stops the repeat, including one of another button.
    dragTimer_->stop();
    if (event->button() != Qt::LeftButton) return;
    const int x = int(event->position().x());
    // A Shift release also sets the position that the boundary menu items use.
    if (event->modifiers() & Qt::ShiftModifier) popupX_ = x;
    model_.Release(x, event->modifiers() & Qt::ShiftModifier);
}

TWOszi::TWOszi(wavecompare::OsziModel& model, QWidget* parent) : TOszi(model, parent) {
    setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
    addBoundaryItems();
    addItem("Blockgrenzen im Nulldurchgang\tD", [this] { model_.SnapBlock(); });
    menu_->addSeparator();
    addItem("Zoom Block\tZ", [this] { model_.ZoomBlock(); });
    addItem("ganzes Sample\tA", [this] { model_.WholeSample(); });
    volume_ = addItem("Lautst\u00e4rke im Block", [this] { changeVolume(VolumeMode::Change); });
    normalise_ = addItem("Block normalisieren", [this] { changeVolume(VolumeMode::Normalise); });
    menu_->addSeparator();
    addItem("Wiedergabe Block\tEnter", [this] {
        if (onPlayBlock) onPlayBlock();
    });
    addItem("Stop Play\tESC", [this] {
        if (onStopPlay) onStopPlay();
    });
}

void TWOszi::changeVolume(VolumeMode mode) {
    TSampleStreamWav* stream = model_.Stream();
    if (!onVolumeRequest || !stream) return;
    const std::int64_t first = model_.BlockStart(), last = model_.BlockEnd();
    const int peak = stream->PeakOfBlock(first, last);
    const std::optional<VolumeLevels> levels = onVolumeRequest(mode, peak);
    if (!levels) return;
    // Normalise passes the block's peak as the old level and 95 % of the asked level as the new
    // one: newLevel 30000 gives 28500. Change passes both asked levels as they are.
    if (mode == VolumeMode::Normalise) stream->ScaleBlock(first, last, peak, levels->newLevel * 95 / 100);
    else stream->ScaleBlock(first, last, levels->oldLevel, levels->newLevel);
    // The owner learns the changed range; TWavOszi refreshes the envelope and redraws both views.
    if (onVolumeChanged) onVolumeChanged(first, last);
}

void TWOszi::AfterPaint() {
    if (onAfterPaint) onAfterPaint();
}

TFullOszi::TFullOszi(wavecompare::OsziModel& model, QWidget* parent) : TOszi(model, parent) {
    // The overview draws the curve in white and marks in grey on its own grey background.
    ShapeColor = ShapeColorS = QColor(0xFF, 0xFF, 0xFF);
    MarkedColor = MarkedBlockColor = QColor(0x80, 0x80, 0x80);
    addBoundaryItems();
    menu_->addSeparator();
    addItem("ganzes Sample\tA", [this] { model_.WholeSample(); });
    addItem("Wiedergabe Ausschnitt", [this] {
        if (onPlayView) onPlayView();
    });
}

void TFullOszi::paintBackground(QPainter& painter) {
    painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    const std::int64_t count = model_.Count();
    if (count <= 0) return;
    // The block is placed by its share of the whole recording, not of the view: width 400, count
    // 44100 and BlockStart 11025 give x 100.
    const int from = int(std::int64_t(width()) * model_.BlockStart() / count);
    const int to = int(std::int64_t(width()) * model_.BlockEnd() / count);
    // At least one pixel wide, so a very short block stays visible.
    painter.fillRect(QRect(from, 0, std::max(to - from, 1), height()), QColor(0xC0, 0xD0, 0xD0));
}

}  // namespace nerq::wavecompare::view
