#include "apps/vokara/protocol_pane.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace nerq::vokara {

ProtocolPane::ProtocolPane(QPlainTextEdit* box, bool keepStart) : box_(box), keepStart_(keepStart) {
    // The newest lines are the ones to read. The box's range grows after an append, once it is
    // laid out (a long line adds a horizontal bar later still), so the end is followed until
    // the reader scrolls away from it.
    QScrollBar* bar = box_->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, box_, [this, bar](int, int max) {
        if (followEnd_) bar->setValue(max);
    });
    QObject::connect(bar, &QScrollBar::valueChanged, box_,
                     [this, bar](int value) { followEnd_ = value == bar->maximum(); });
}

void ProtocolPane::append(const QString& lines) {
    if (!pending_.isEmpty()) pending_ += '\n';
    pending_ += lines;
    pendingLines_ += std::size_t(lines.count('\n')) + 1;
}

void ProtocolPane::clear() {
    cleared_ = true;
    pending_.clear();
    pendingLines_ = 0;
}

std::size_t ProtocolPane::lineCount() const {
    const bool shownEmpty = cleared_ || box_->document()->isEmpty();
    return (shownEmpty ? 0 : std::size_t(box_->document()->blockCount())) + pendingLines_;
}

void ProtocolPane::show() {
    if (cleared_) box_->clear();
    cleared_ = false;
    if (pending_.isEmpty()) return;
    box_->appendPlainText(pending_);
    pending_.clear();
    pendingLines_ = 0;
    followEnd_ = true;
    box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
    if (keepStart_) box_->horizontalScrollBar()->setValue(0);
}

}  // namespace nerq::vokara
