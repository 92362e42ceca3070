/*
 * Tests CentredMessageSink with real modal boxes. A zero-delay timer callback runs inside exec's
 * loop, records what the box shows and presses a button. The tests cover centring on the window
 * and on the screen, the mapping of icons, buttons and answers, the caption fallbacks and a window
 * that is already destroyed.
 */
#include "widgets/centred_message_sink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace nerq::widgets {
namespace {

using env::BoxAnswer;
using env::BoxButtons;
using env::BoxIcon;

// What the box showed: its title, text, icon, frame centre and button texts.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint centre;
    QStringList buttons;
};

// Shows the message and presses `press` in the box as soon as it is up.
BoxAnswer showAndPress(CentredMessageSink& sink, const env::BoxMessage& message, QMessageBox::StandardButton press,
                       Seen& seen) {
    // The callback runs once exec's event loop is running; seen is captured by reference, which
    // holds because sink.show blocks until the click.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        // Sorted, so the expectation does not depend on the order in which Qt places the buttons.
        buttons.sort();
        seen = {box->windowTitle(), box->text(), box->icon(), box->frameGeometry().center(), buttons};
        // The click ends exec with that button as its result.
        box->button(press)->click();
    });
    return sink.show(message);
}

TEST(CentredMessageSink, TheBoxIsCentredOnTheWindow) {
    QWidget window;
    window.setGeometry(130, 90, 700, 500);
    window.show();
    CentredMessageSink sink(&window);
    Seen seen;
    const BoxAnswer answer = showAndPress(
        sink, {"Sprachausgabe", "Datei gr\xF6\xDF" "er als erwartet\rzweite Zeile"}, QMessageBox::Ok, seen);
    EXPECT_EQ(answer, BoxAnswer::Ok);
    EXPECT_EQ(seen.title, "Sprachausgabe");
    EXPECT_EQ(seen.text, QString::fromUtf8("Datei größer als erwartet\nzweite Zeile"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    // Within 2 pixels, to allow for the rounding of odd differences in the integer halving.
    EXPECT_LE((seen.centre - window.frameGeometry().center()).manhattanLength(), 2);
}

TEST(CentredMessageSink, IconsAndAnswers) {
    QWidget window;
    window.setGeometry(10, 10, 400, 300);
    window.show();
    CentredMessageSink sink(&window);
    struct Case {
        BoxIcon icon;
        BoxButtons buttons;
        QMessageBox::StandardButton press;
        QMessageBox::Icon shownIcon;
        BoxAnswer answer;
        QStringList shownButtons;  // sorted; German whatever the desktop's language
    };
    for (const auto& [icon, buttons, press, shownIcon, answer, shownButtons] : std::initializer_list<Case>{
             {BoxIcon::Error, BoxButtons::Ok, QMessageBox::Ok, QMessageBox::Critical, BoxAnswer::Ok, {"OK"}},
             {BoxIcon::Question, BoxButtons::YesNo, QMessageBox::Yes, QMessageBox::Question, BoxAnswer::Yes,
              {"&Ja", "&Nein"}},
             {BoxIcon::Question, BoxButtons::YesNo, QMessageBox::No, QMessageBox::Question, BoxAnswer::No,
              {"&Ja", "&Nein"}},
             {BoxIcon::Question, BoxButtons::YesNoCancel, QMessageBox::Cancel, QMessageBox::Question,
              BoxAnswer::Cancel, {"&Ja", "&Nein", "Abbrechen"}},
             {BoxIcon::Question, BoxButtons::YesCancel, QMessageBox::Cancel, QMessageBox::Question,
              BoxAnswer::Cancel, {"&Ja", "Abbrechen"}},
             {BoxIcon::Question, BoxButtons::OkCancel, QMessageBox::Ok, QMessageBox::Question, BoxAnswer::Ok,
              {"Abbrechen", "OK"}},
             {BoxIcon::Question, BoxButtons::YesNoCancelAll, QMessageBox::YesToAll, QMessageBox::Question,
              BoxAnswer::All, {"&Alle", "&Ja", "&Nein", "Abbrechen"}},
             {BoxIcon::Question, BoxButtons::YesNoCancelAll, QMessageBox::No, QMessageBox::Question, BoxAnswer::No,
              {"&Alle", "&Ja", "&Nein", "Abbrechen"}}}) {
        Seen seen;
        // The message is built as caption, text, icon, buttons.
        EXPECT_EQ(showAndPress(sink, {"T", "x", icon, buttons}, press, seen), answer);
        EXPECT_EQ(seen.icon, shownIcon);
        EXPECT_EQ(seen.buttons, shownButtons);
    }
}

// Messages of units that know no window come with the caption "???"; the learner sees the
// program's name instead.
TEST(CentredMessageSink, AMessageWithoutCaptionShowsTheWindowTitle) {
    QWidget window;
    window.setWindowTitle("Speech Engine");
    window.show();
    CentredMessageSink sink(&window);
    Seen seen;
    showAndPress(sink, {"???", "x"}, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.title, "Speech Engine");
    showAndPress(sink, {"", "x"}, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.title, "Speech Engine");

    const QString name = QGuiApplication::applicationDisplayName();
    // Without a window, the caption falls back to the application's display name.
    CentredMessageSink windowless(nullptr);
    showAndPress(windowless, {"???", "x"}, QMessageBox::Ok, seen);
    EXPECT_EQ(seen.title, name);
    EXPECT_NE(seen.title, "???");
}

// A message at start comes before the window is shown, when it has no place yet.
TEST(CentredMessageSink, BeforeItsWindowIsShownTheBoxIsCentredOnTheScreen) {
    QWidget window;
    // The window is never shown, so the box centres on the screen's available area.
    window.setGeometry(0, 0, 300, 200);
    CentredMessageSink sink(&window);
    Seen seen;
    showAndPress(sink, {"T", "x"}, QMessageBox::Ok, seen);
    // The check assumes that the box opens on the primary screen.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2);
}

TEST(CentredMessageSink, WithoutItsWindowTheBoxStillShows) {
    auto window = std::make_unique<QWidget>();
    CentredMessageSink sink(window.get());
    // Destroying the window turns the sink's QPointer to null before show is called.
    window.reset();
    Seen seen;
    EXPECT_EQ(showAndPress(sink, {"T", "x"}, QMessageBox::Ok, seen), BoxAnswer::Ok);
    EXPECT_EQ(seen.text, "x");
}

}  // namespace
}  // namespace nerq::widgets
