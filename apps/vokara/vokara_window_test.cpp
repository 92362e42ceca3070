#include "apps/vokara/vokara_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "common/env/settings.h"
#include "common/stream/test_folder.h"

namespace nerq::vokara {
namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override { setenv("NERQ_REGISTRY_DIR", folder.path("").c_str(), 1); }
    void TearDown() override { unsetenv("NERQ_REGISTRY_DIR"); }
    static int chrome(VokaraWindow& w) { return w.menuBar()->sizeHint().height() + w.statusBar()->sizeHint().height(); }
    stream::TestFolder folder;
};

TEST_F(Window, HeightIsTheTopPanelPlusTheShownParts) {
    VokaraWindow w("vokara");
    const int base = chrome(w) + 33;
    EXPECT_EQ(w.height(), base);  // nothing shown at first
    w.testBarAction()->trigger();
    EXPECT_EQ(w.height(), base + 65);
    w.protocolAction()->trigger();
    EXPECT_EQ(w.height(), base + 65 + 100);
    w.testBarAction()->trigger();
    EXPECT_EQ(w.height(), base + 100);
    EXPECT_FALSE(env::readBool(kSettingsPlace, "TestVisible", true));
    EXPECT_TRUE(env::readBool(kSettingsPlace, "ProtVisible", false));

    VokaraWindow again("vokara");  // the choices survive a restart
    EXPECT_TRUE(again.protocolAction()->isChecked());
    EXPECT_FALSE(again.testBarAction()->isChecked());
    EXPECT_EQ(again.height(), chrome(again) + 33 + 100);
}

TEST_F(Window, F3ShowsAndHidesTheViewMenu) {
    VokaraWindow w("vokara");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.viewMenu()->menuAction()->isVisible());
    QTest::keyClick(&w, Qt::Key_F3);
    EXPECT_TRUE(w.viewMenu()->menuAction()->isVisible());
    w.toggleViewMenu();
    EXPECT_FALSE(w.viewMenu()->menuAction()->isVisible());
}

TEST_F(Window, ProtocolsShowCyrillicAndCountTheirLines) {
    VokaraWindow w("vokara /kurs/RUSSWB??.AIX");
    EXPECT_EQ(w.commandLineCount(), 1u);  // the command line
    w.addCommandLine("\xE4\xEE\xEC");      // дом in CP1251
    EXPECT_EQ(w.commandLineCount(), 2u);
    w.updateProtocols();
    EXPECT_EQ(w.commandProtocol()->toPlainText(), QString::fromUtf8("vokara /kurs/RUSSWB??.AIX\nдом"));
    w.clearCommandLines();
    EXPECT_EQ(w.commandLineCount(), 0u);
    w.addSpokenWords({"\xE4\xEE\xEC ???", "\\acu \xFD\xF2\xEE", "<end>"});  // \acu это
    w.updateProtocols();
    EXPECT_EQ(w.spokenProtocol()->toPlainText(), QString::fromUtf8("дом ???\nэ́то\n<end>"));
    // A long incoming line does not leave the protocol scrolled to its end.
    w.resize(400, 300);
    w.addCommandLine(std::string(500, 'x'));
    w.updateProtocols();
    EXPECT_EQ(w.commandProtocol()->horizontalScrollBar()->value(), 0);
}

// Lines that came while the protocol was hidden, and every line after them, are shown with the
// newest in view, also when a long line has given the box a horizontal scroll bar.
TEST_F(Window, ProtocolShowsItsNewestLine) {
    const auto waitForEnd = [](QPlainTextEdit* box, const QString& end) {
        for (int i = 0; i < 500 && !box->toPlainText().endsWith(end); ++i) QTest::qWait(10);
    };
    VokaraWindow w("vokara");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 4; ++i) w.addCommandLine("Zeile " + std::to_string(i) + std::string(200, 'x'));
    w.protocolAction()->trigger();
    const QScrollBar* bar = w.commandProtocol()->verticalScrollBar();
    waitForEnd(w.commandProtocol(), "xxx");
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    for (const char* line : {"neu", "und noch eine"}) {
        w.addCommandLine(line);
        waitForEnd(w.commandProtocol(), line);
        EXPECT_EQ(bar->value(), bar->maximum()) << line;
    }
}

// The engine changes the protocols while it answers a call; the boxes show the changes only
// afterwards, from the event loop, all of them and in order.
TEST_F(Window, ProtocolChangesAreShownLaterFromTheEventLoop) {
    VokaraWindow w("vokara");
    w.protocolAction()->trigger();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 3; ++i) w.addCommandLine("Zeile " + std::to_string(i));
    w.clearSpokenWords();
    w.addSpokenWords({"a", "b"});
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "vokara");  // nothing redrawn during the call
    EXPECT_EQ(w.commandLineCount(), 4u);
    for (int i = 0; i < 500 && w.spokenProtocol()->toPlainText().isEmpty(); ++i) QTest::qWait(10);
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "vokara\nZeile 0\nZeile 1\nZeile 2");
    EXPECT_EQ(w.spokenProtocol()->toPlainText(), "a\nb");
    w.clearCommandLines();
    w.addCommandLine("neu");
    for (int i = 0; i < 500 && w.commandProtocol()->toPlainText() != "neu"; ++i) QTest::qWait(10);
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "neu");
}

// Protocols nobody can see are not laid out: their changes wait, and appear in full once the
// protocol is shown, the window is shown or it is no longer minimised.
TEST_F(Window, HiddenProtocolsShowTheirChangesWhenTheyAppear) {
    const auto waitFor = [](QPlainTextEdit* box, const QString& text) {
        for (int i = 0; i < 500 && box->toPlainText() != text; ++i) QTest::qWait(10);
        return box->toPlainText();
    };
    VokaraWindow w("vokara");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.addCommandLine("verborgen");
    w.addSpokenWords({"a"});
    QTest::qWait(100);
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "vokara");
    w.protocolAction()->trigger();
    EXPECT_EQ(waitFor(w.commandProtocol(), "vokara\nverborgen"), "vokara\nverborgen");
    EXPECT_EQ(w.spokenProtocol()->toPlainText(), "a");

    w.hide();
    w.clearCommandLines();
    w.addCommandLine("beim Zeigen");
    QTest::qWait(100);
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "vokara\nverborgen");
    EXPECT_EQ(w.commandLineCount(), 1u);
    w.show();
    EXPECT_EQ(waitFor(w.commandProtocol(), "beim Zeigen"), "beim Zeigen");

    w.showMinimized();
    w.addCommandLine("wieder da");
    QTest::qWait(100);
    EXPECT_EQ(w.commandProtocol()->toPlainText(), "beim Zeigen");
    w.showNormal();
    EXPECT_EQ(waitFor(w.commandProtocol(), "beim Zeigen\nwieder da"), "beim Zeigen\nwieder da");
}

// Without a dictionary the window offers to open one; the chosen file is not opened without an
// engine, and a dictionary once shown takes the offer away.
TEST_F(Window, WithoutADictionaryItOffersToOpenOne) {
    VokaraWindow w("vokara");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int asked = 0;
    w.setDictionaryChooser([&asked] {
        ++asked;
        return std::string();
    });
    EXPECT_TRUE(w.openDictionaryButton()->isVisible());
    EXPECT_TRUE(w.openDictionaryAction()->isVisible());
    w.openDictionaryAction()->trigger();
    w.openDictionaryButton()->click();
    EXPECT_EQ(asked, 2);
    w.setDictionaryLabel("Wörterbuch: /kurs/WB/RUSSWB??.AIX defaultCchs=204");
    EXPECT_FALSE(w.openDictionaryButton()->isVisible());
    EXPECT_TRUE(w.openDictionaryAction()->isVisible());  // another one can still be opened
}

// The place is the frame's (title bar included), so the window comes back where it was.
TEST_F(Window, PlaceAndSizeAreStoredOnClosingAndComeBack) {
    {
        VokaraWindow w("vokara");
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.resize(500, w.height());
        w.move(120, 80);
        w.close();
    }
    EXPECT_EQ(env::readInteger(kSettingsPlace, "Width", 0), 500);
    EXPECT_EQ(env::readInteger(kSettingsPlace, "Left", 0), 120);
    EXPECT_EQ(env::readInteger(kSettingsPlace, "Top", 0), 80);
    VokaraWindow again("vokara");
    EXPECT_EQ(again.width(), 500);
    EXPECT_EQ(again.pos(), QPoint(120, 80));
}

// A box raised while the engine serves a call waits until the call is answered: it runs no
// event loop inside the call (which ran the next calls nested inside it until the stack ran out).
TEST_F(Window, MessagesAreShownAfterTheCallWithoutALoopOfTheirOwn) {
    VokaraWindow w("vokara");
    w.show();
    int ranInside = 0;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ranInside;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    });
    watch.start(0);
    w.showMessage("Eintrag %%fehlt nicht gef.");
    w.showMessage("zweite Meldung");
    EXPECT_EQ(ranInside, 0);
    QMessageBox* box = w.messageBoxes()->current();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "Eintrag %%fehlt nicht gef.");
    EXPECT_EQ(box->windowTitle(), w.windowTitle());
    EXPECT_EQ(w.messageBoxes()->waiting(), 1u);
    box->done(0);
    ASSERT_NE(w.messageBoxes()->current(), nullptr);
    EXPECT_EQ(w.messageBoxes()->current()->text(), "zweite Meldung");
}

}  // namespace
}  // namespace nerq::vokara
