#pragma once
// Message boxes that never hold up the code that raises them. A program serving calls over the
// bus must answer at once, and a box's own event loop would run the next call inside the one
// that raised it. Information boxes therefore wait in a queue and are shown one at a time,
// window-modal but without a loop of their own; a question needs its answer before the caller
// can go on and is asked at once, as CentredMessageSink asks it.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>

#include "common/env/message_box.h"

namespace nerq::widgets {

class QueuedMessageSink : public env::MessageSink {
public:
    explicit QueuedMessageSink(QWidget* window) : window_(window) {}
    ~QueuedMessageSink() override;
    QueuedMessageSink(const QueuedMessageSink&) = delete;
    QueuedMessageSink& operator=(const QueuedMessageSink&) = delete;

    // Information: queued, answered Ok at once. Questions: asked now.
    env::BoxAnswer show(const env::BoxMessage& message) override;
    // Queues an information box. A text that already waits is not queued again: a flood of
    // calls that fail alike gives one box, not thousands.
    void post(const env::BoxMessage& message);

    // The box on screen, if any, and how many wait behind it.
    QMessageBox* current() const { return current_; }
    std::size_t waiting() const { return queue_.size(); }

    // Shows every box still to come and returns when the last is closed; for a program that
    // ends with a message, outside any handler.
    void showRemaining();

private:
    void showNext();

    QPointer<QWidget> window_;
    std::deque<env::BoxMessage> queue_;
    QPointer<QMessageBox> current_;
    std::function<void()> onEmpty_;
};

}  // namespace nerq::widgets
