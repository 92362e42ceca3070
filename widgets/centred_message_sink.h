#pragma once
// The message boxes of a program with windows: modal, centred on the program's main window.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "common/env/message_box.h"

namespace nerq::widgets {

// Install with env::setMessageSink(std::make_shared<CentredMessageSink>(mainWindow)).
// Information comes without an icon, errors and questions with theirs. A message without a
// window of its own (caption "???") shows the main window's title.
class CentredMessageSink : public env::MessageSink {
public:
    explicit CentredMessageSink(QWidget* window) : window_(window) {}
    env::BoxAnswer show(const env::BoxMessage& message) override;

private:
    QPointer<QWidget> window_;  // gone with its window: the boxes then centre on the screen
};

// A new box for `message`, centred on `window` (or the screen) when it is shown. Information
// comes without an icon, errors and questions with theirs. The caller owns it.
QMessageBox* newCentredBox(const env::BoxMessage& message, QWidget* window);

}  // namespace nerq::widgets
