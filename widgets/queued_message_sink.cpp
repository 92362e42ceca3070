/*
 * Information boxes wait in a queue and are opened window-modal one at a time, while questions are
 * asked at once through CentredMessageSink. Each box's finished signal clears current_ and shows
 * the next, and an empty queue calls onEmpty_, which showRemaining sets to quit its own loop.
 */
#include "widgets/queued_message_sink.h"

#include <QEventLoop>
#include <QMessageBox>
#include <algorithm>

#include "widgets/centred_message_sink.h"

namespace nerq::widgets {

// A box still open is deleted with the sink; current_ is a QPointer, so one already closed gives
// null here.
QueuedMessageSink::~QueuedMessageSink() { delete current_.data(); }

env::BoxAnswer QueuedMessageSink::show(const env::BoxMessage& message) {
    if (message.buttons != env::BoxButtons::Ok) return CentredMessageSink(window_).show(message);
    post(message);
    return env::BoxAnswer::Ok;
}

void QueuedMessageSink::post(const env::BoxMessage& message) {
    // Only waiting boxes are compared, not the one on screen, so a text being shown can be queued
    // again.
    const bool alreadyWaiting = std::any_of(queue_.begin(), queue_.end(), [&](const env::BoxMessage& waiting) {
        return waiting.text == message.text && waiting.caption == message.caption;
    });
    if (alreadyWaiting) return;
    queue_.push_back(message);
    if (!current_) showNext();
}

// open(), not exec(): the box is modal to its window while the program's loop goes on.
void QueuedMessageSink::showNext() {
    if (queue_.empty()) {
        if (onEmpty_) onEmpty_();
        return;
    }
    QMessageBox* box = newCentredBox(queue_.front(), window_);
    queue_.pop_front();
    box->setAttribute(Qt::WA_DeleteOnClose);
    current_ = box;
    QObject::connect(box, &QDialog::finished, box, [this] {
        current_ = nullptr;
        showNext();
    });
    box->open();
}

void QueuedMessageSink::showRemaining() {
    if (!current_ && queue_.empty()) return;
    QEventLoop loop;
    onEmpty_ = [&loop] { loop.quit(); };
    if (!current_) showNext();
    loop.exec();
    onEmpty_ = nullptr;
}

}  // namespace nerq::widgets
