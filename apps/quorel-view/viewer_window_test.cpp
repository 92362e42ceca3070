/*
 * Tests ViewerWindow with a recording Executor that stores each execute as "service topic text"
 * and acknowledges it at once. The show helper loads a page from the test pages and then clears
 * what showing sent, so each test sees only the executes its own input causes. Pages are either
 * fixture files or written into the fixture's files folder. A separate window with a delayed,
 * failing executor checks how an unreachable player is reported.
 */
#include "apps/quorel-view/viewer_window.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <fstream>
#include <sstream>

#include "common/env/settings.h"
#include "common/text/codepage.h"
#include "viewer/article_page.h"
#include "widgets/kyr_layout_fixture.h"

namespace nerq::quorelview {
namespace {

const std::string kPages = QUOREL_VIEW_TEST_PAGES;

class ViewerWindowTest : public widgets::testing::KyrLayoutFixture {
protected:
    ViewerWindowTest() {
        env::writeString("E\\_KyrKlavimo", "", files.path("klavimo.klo"));
        // The host id 77 appears in the handle request, as "Hnd_77".
        window.setHostId(77);
    }

    // The texts sent to the player, as "service topic text" (text as UTF-8 of the page bytes).
    std::vector<std::string> sent;
    ViewLog log{files.path("quorel-view.log")};
    ViewerWindow window{
        [this](const std::string& service, const std::string& topic, const std::string& text,
               std::function<void(const std::string&)> done) {
            // The bytes are read as Cyrillic1251, so the expected strings can be written as
            // readable Cyrillic.
            sent.push_back(service + " " + topic + " " + text::toDisplayUtf8(text, text::CodePage::Cyrillic1251));
            // Acknowledging at once with an empty failure means no status message is set.
            done({});
        },
        log};

    void show(const std::string& page) {
        window.show();
        window.showRequest({kPages + "/" + page, "VOSK_TAL"});
        QApplication::processEvents();
        // Drops the executes sent while showing, so each test checks only what its own input
        // sends.
        sent.clear();
    }

    // Returns the first button whose text matches exactly, or nullptr when there is none.
    QAbstractButton* buttonLabelled(const QString& text) {
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
};

TEST_F(ViewerWindowTest, ShowingAPageAsksForTheHandleAndNamesItsTitle) {
    window.show();
    window.showRequest({kPages + "/eingabe.rrt", ""});
    // The helper is not used here, so the handle request that showing sends is still recorded.
    EXPECT_EQ(sent, std::vector<std::string>{"testara Key04D2DDE [Hnd_77]"});
    EXPECT_EQ(window.windowTitle(), "Lektion lektion1");
}

TEST_F(ViewerWindowTest, TypingRussianAndEnterSendTheAnswerInTheLearnersNotation) {
    show("kyrillisch.rrt");
    auto* field = window.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromUtf8("ма\u0301м"));  // the stored answer, stress shown
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "w");
    // The accent key of a German keyboard: a dead key, no text of its own.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Dead_Acute, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
    // The dead acute key followed by "a" is expected to give a stressed "а".
    QTest::keyClicks(field, "a");
    EXPECT_EQ(field->text(), QString::fromUtf8("ва\u0301"));
    QTest::keyClick(field, Qt::Key_Return);
    // The answer is expected in the learner's notation, with the stress written as a slash before
    // the stressed vowel.
    EXPECT_EQ(sent, std::vector<std::string>{"testara Key04D2DDE [Inp:0\r\nв/а]"});
}

// The page after a wrong answer holds the solution box and the answer given in its field, as
// the player writes it (the stress as a control word, braces escaped); Enter unchanged sends
// it back in the learner's notation.
TEST_F(ViewerWindowTest, TheAnswerGivenComesBackIntoItsField) {
    struct Case {
        std::string field;  // the field's group as the page holds it
        const char* shown;  // UTF-8
        std::string sent;   // after "[Inp:0\r\n", UTF-8
    };
    const Case cases[] = {
        {"{\\cchs204{\\se{\\inp DDESendInp(\"testara\",\"Key37B1DDE\") \\plain}haus\\absw360}}", "haus", "haus"},
        {"{\\cchs204{\\se{\\inp DDESendInp(\"testara\",\"Key37B1DDE\") \\plain}\xEC\\acu \xE0\xEC\xE0\\absw960}}",
         "ма\u0301ма", "м/ама"},
        {"{\\cchs204{\\se{\\inp DDESendInp(\"testara\",\"Key37B1DDE\") \\plain}\xE4\\gra \xEE\\{\\}\\absw960}}",
         "до\u0300{}", "д\\о{}"},
        // The recorder reads all bytes sent as Cyrillic: "ьЯ" are the bytes of "üß".
        {"{\\cchs0{\\se{\\inp DDESendInp(\"testara\",\"Key37B1DDE\") \\plain}Gr\xFC\xDF" "e\\absw960}}", "Grüße",
         "GrьЯe"},
    };
    // Each case rewrites the same page file; showRequest rereads it and replaces the session, so
    // the cases do not affect each other.
    for (const Case& c : cases) {
        const std::string page = files.path("falsch.rrt");
        std::ofstream(page, std::ios::binary)
            << "\xA7\r\n{\\pgtitle Lektion lektion1}\r\n"
               "{\\pageevent Activate(0); StatusText(\"\")}\r\n"
               "\\s1\\s41 Frage\\\r\n\\box0\\brdrbtw\\box\\shading10000\\cfpat13\\brdrcf6  falsch\\\r\n"
               "{\\se{\\m ShowSol(136,\"L\xF6sung\")\\c\"solpr2\"}}\\\r\n\\box0 \\\r\n\\s1\\ql "
            << c.field << "\\\r\n";
        window.show();
        window.showRequest({page, "VOSK_TAL"});
        QApplication::processEvents();
        auto* field = window.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr) << c.shown;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        // Cleared so that only the answer sent by Enter is checked.
        sent.clear();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(sent, std::vector<std::string>{"testara Key37B1DDE [Inp:0\r\n" + c.sent + "]"}) << c.shown;
    }
}

TEST_F(ViewerWindowTest, AVowelComposedWithTheDeadAccentKeyIsAStressedVowel) {
    show("kyrillisch.rrt");
    auto* field = window.findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "w");
    QKeyEvent composed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8("á"));
    QApplication::sendEvent(field, &composed);
    // A precomposed á is expected to give the same stressed vowel as the dead-key sequence.
    EXPECT_EQ(field->text(), QString::fromUtf8("ва\u0301"));
}

TEST_F(ViewerWindowTest, AMemoFieldSendsItsLinesWithCtrlEnter) {
    show("satz.rrt");
    auto* memo = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClicks(memo, "aw");
    // In a memo a plain Return only breaks the line; Ctrl+Return sends all lines joined by CR LF.
    QTest::keyClick(memo, Qt::Key_Return);  // a new line, no answer yet
    QTest::keyClicks(memo, "qa");
    EXPECT_TRUE(sent.empty());
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sent, std::vector<std::string>{"testara Key04D2DDE [Inp:0\r\nав\r\nяа]"});
}

TEST_F(ViewerWindowTest, ChoicesByKeyAndEnter) {
    show("auswahl.rrt");
    // The key goes to the window, not a field, so it reaches the view's choice keys and picks the
    // third choice, as "--+" shows.
    QTest::keyClick(&window, Qt::Key_3);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(sent, std::vector<std::string>{"testara Key04D2DDE [Btn_--+]"});
}

TEST_F(ViewerWindowTest, TheToolBarKeysAndTheCloseEvent) {
    show("eingabe.rrt");
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    // Page Down and Esc reach the session through their page key names; the close sends $End$
    // because the player did not ask for it.
    EXPECT_EQ(sent, (std::vector<std::string>{"testara Key04D2DDE [$Skip$]", "testara Key04D2DDE [$Break$]",
                                              "testara Key04D2DDE [$End$]"}));
}

TEST_F(ViewerWindowTest, StatisticsButtons) {
    show("statistik.rrt");
    QAbstractButton* exit = buttonLabelled(QString::fromUtf8("diese Übung beenden"));
    ASSERT_NE(exit, nullptr);
    exit->click();
    EXPECT_EQ(sent, std::vector<std::string>{"testara Key04D2DDE [$Exit$]"});
}

// Every icon of the bar is as high as the bar's icon size, or its label stands out of line.
TEST_F(ViewerWindowTest, ToolBarIconsAreAllOfOneHeight) {
    show("kyrillisch.rrt");
    auto* bar = window.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    int icons = 0;
    for (QAction* action : bar->actions()) {
        if (action->icon().isNull()) continue;
        ++icons;
        EXPECT_EQ(action->icon().actualSize(bar->iconSize()).height(), bar->iconSize().height())
            << action->toolTip().toStdString();
    }
    // Requires at least six icons, so the check does not pass on a bar without any.
    EXPECT_GE(icons, 6);
}

TEST_F(ViewerWindowTest, TheSolutionOpensInAGermanDialog) {
    show("kyrillisch.rrt");
    QAbstractButton* solution = buttonLabelled(QString::fromUtf8("Lösung zeigen"));
    ASSERT_NE(solution, nullptr);
    solution->click();
    // The dialog is a child of the window, so findChild reaches it.
    auto* dialog = window.findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    QStringList labels;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) labels << b->text();
    EXPECT_EQ(labels, QStringList{QString::fromUtf8("Schließen")});
    const auto texts = dialog->findChildren<QLabel*>();
    const bool solutionShown = std::any_of(texts.begin(), texts.end(), [](QLabel* l) {
        return l->text().contains(QString::fromUtf8("ма\u0301ма"));
    });
    EXPECT_TRUE(solutionShown);
}

TEST_F(ViewerWindowTest, ThePlayerClosingTheWindowIsNotToldAgain) {
    show("eingabe.rrt");
    window.closeForPlayer();
    // The same close as in the tool bar test, but after closeForPlayer the $End$ is not sent.
    EXPECT_TRUE(sent.empty());
}

TEST_F(ViewerWindowTest, AMissingPageSaysWhy) {
    window.show();
    window.showRequest({files.path("fehlt.rrt"), ""});
    const auto labels = window.findChildren<QLabel*>();
    const bool said = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->isVisible() && l->text().contains("kann nicht gelesen werden");
    });
    EXPECT_TRUE(said);
    // pageFile_ still names the missing file, so reloading reads it again and fails again.
    EXPECT_FALSE(window.reloadPage());
}

TEST_F(ViewerWindowTest, AnArticleIsShownUnderItsHeadwordWithoutAPageFile) {
    show("eingabe.rrt");
    const std::string rich = text::fromUtf8("{\\b\\cchs204 кн\\acu ига}\\cchs0  Substantiv\\par {\\&(\"том\").VS(d)}",
                                            text::CodePage::Cyrillic1251);
    // The headword becomes the window title, and showArticle clears the page file.
    window.showArticle(viewer::articlePage(rich, "кни́га", text::CodePage::Western1252));
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("кни́га"));
    const auto labels = window.findChildren<QLabel*>();
    const bool shown = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->isVisible() && l->text().contains(QString::fromUtf8("том"));
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.reloadPage());  // no file behind it
    EXPECT_TRUE(sent.empty());
}

TEST_F(ViewerWindowTest, CountdownAndTimeOver) {
    show("eingabe.rrt");
    auto* bar = window.findChild<QProgressBar*>();
    window.countdown(10);
    window.countdown(0x00630064);
    EXPECT_TRUE(bar->isVisible());
    // Checks the bar after the second countdown message.
    EXPECT_EQ(bar->value(), 99);
    EXPECT_EQ(bar->maximum(), 100);
    window.timeOver();
    // timeOver hides the bar and reports the end in the status line.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(window.statusText().contains("abgelaufen"));
}

TEST_F(ViewerWindowTest, WhatTheWindowCannotDoIsLoggedOnce) {
    show("eingabe.rrt");
    for (QAction* action : window.findChildren<QAction*>())
        if (action->toolTip() == QString::fromUtf8("Hilfe/Übungsschwerpunkt")) {
            // Triggered twice, but the text is expected in the log only once.
            action->trigger();
            action->trigger();
        }
    std::ifstream in(log.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string logged = text.str();
    EXPECT_NE(logged.find("ShowPage(LEKTION1H,n)"), std::string::npos) << logged;
    // The first and last positions are equal only when "ShowPage" occurs exactly once.
    EXPECT_EQ(logged.find("ShowPage"), logged.rfind("ShowPage")) << logged;
}

TEST_F(ViewerWindowTest, AnUnreachablePlayerIsNamedInOneLineWithTheReasonAsTooltip) {
    const std::string reason(400, 'x');
    ViewerWindow lonely{[&](const std::string&, const std::string&, const std::string&,
                            std::function<void(const std::string&)> done) {
                            // The bus answers later, as a failed call does.
                            QTimer::singleShot(0, [done, &reason] { done(reason); });
                        },
                        log};
    lonely.show();
    lonely.showRequest({kPages + "/eingabe.rrt", ""});
    QApplication::processEvents();
    EXPECT_EQ(lonely.statusText(), "Das Übungsprogramm antwortet nicht.");
    bool tooltipHoldsReason = false;
    for (QLabel* label : lonely.findChildren<QLabel*>())
        if (label->text() == lonely.statusText()) tooltipHoldsReason = label->toolTip().contains(QString::fromStdString(reason));
    EXPECT_TRUE(tooltipHoldsReason);
}

}  // namespace
}  // namespace nerq::quorelview
