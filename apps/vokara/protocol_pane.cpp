#include "apps/vokara/protocol_pane.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace nerq::vokara {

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
    if (keepStart_) box_->horizontalScrollBar()->setValue(0);
}

}  // namespace nerq::vokara
