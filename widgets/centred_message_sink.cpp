/*
 * Shows env::BoxMessage values as modal QMessageBoxes. The message's icon and buttons map to Qt's,
 * the caption falls back to the window title, and the buttons get German texts. The box centres on
 * its window when shown, and the pressed button maps back to a BoxAnswer. The sink's show blocks
 * in exec until a button ends the box; newCentredBox returns a box that is not yet shown, for the
 * caller to show.
 */
#include "widgets/centred_message_sink.h"

#include <QAbstractButton>
#include <QGuiApplication>

#include <utility>

#include "widgets/centre_on.h"

namespace nerq::widgets {
namespace {

using env::BoxAnswer;
using env::BoxButtons;
using env::BoxIcon;

// Information, and any value not listed, gives a box without an icon.
QMessageBox::Icon iconOf(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error: return QMessageBox::Critical;
        case BoxIcon::Question: return QMessageBox::Question;
        case BoxIcon::Information: break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value not listed, gives a single OK button.
QMessageBox::StandardButtons buttonsOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case BoxButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case BoxButtons::YesCancel: return QMessageBox::Yes | QMessageBox::Cancel;
        case BoxButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case BoxButtons::YesNoCancelAll:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll;
        case BoxButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// A message that names no window ("???") belongs to the program's main window and takes its
// title, or the program's name when the window is gone.
QString captionOf(const env::BoxMessage& message, const QWidget* window) {
    if (!message.caption.empty() && message.caption != "???")
        return QString::fromStdString(env::displayText(message.caption));
    if (window && !window->windowTitle().isEmpty()) return window->windowTitle();
    return QGuiApplication::applicationDisplayName();
}

// Centred when shown: only then has the box its final size.
class CentredBox : public QMessageBox {
public:
    // window is also the box's parent; when it is null, the box is a top-level window.
    CentredBox(const env::BoxMessage& message, QWidget* window)
        : QMessageBox(iconOf(message.icon), captionOf(message, window),
                      QString::fromStdString(env::displayText(message.text)), buttonsOf(message.buttons), window),
          window_(window) {
        // The base constructor has already added the standard buttons, so button() finds them
        // here.
        nameButtonsInGerman();
    }

protected:
    void showEvent(QShowEvent* event) override {
        // The base handles the event first, so the box is laid out at its final size before
        // centreOn measures it.
        QMessageBox::showEvent(event);
        centreOn(*this, window_);
    }

private:
    // The boxes' texts are German, so are their buttons, whatever the desktop's language.
    void nameButtonsInGerman() {
        // Buttons that the box lacks give null from button() and are skipped.
        static const std::pair<StandardButton, const char*> names[] = {
            {Ok, "OK"}, {Yes, "&Ja"}, {No, "&Nein"}, {Cancel, "Abbrechen"}, {YesToAll, "&Alle"}};
        for (const auto& [which, name] : names)
            if (QAbstractButton* shown = button(which)) shown->setText(QString::fromUtf8(name));
    }

    // Also the box's parent, so it lives at least as long as the box.
    QWidget* window_;
};

// exec returns the standard button pressed; OK and any other value become Ok.
BoxAnswer answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes: return BoxAnswer::Yes;
        case QMessageBox::No: return BoxAnswer::No;
        case QMessageBox::Cancel: return BoxAnswer::Cancel;
        case QMessageBox::YesToAll: return BoxAnswer::All;
        default: return BoxAnswer::Ok;
    }
}

}  // namespace

// The box is created on the heap with window as its parent.
QMessageBox* newCentredBox(const env::BoxMessage& message, QWidget* window) { return new CentredBox(message, window); }

BoxAnswer CentredMessageSink::show(const env::BoxMessage& message) {
    // The QPointer gives null once the window is gone, and the box is then centred on the screen.
    CentredBox box(message, window_);
    return answerOf(box.exec());
}

}  // namespace nerq::widgets
