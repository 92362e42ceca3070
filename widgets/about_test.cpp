/*
 * Tests TAbout and the AboutBox it creates, finding widgets by object name. The tests cover the
 * help and OK buttons, placement from aboutGeometry, each line's text after its rules, tool tips,
 * pictures, link clicks and the result of Execute. The fixture gives TAbout's properties fixed
 * values so that the texts can be predicted. UrlRecorder catches the URLs the box hands to
 * QDesktopServices, so no browser or mail program opens. The last test checks the defaults that
 * come from the program file.
 */
#include "widgets/about.h"
#include "widgets/about_texts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/env/program_path.h"
#include "common/text/codepage.h"
#include "widgets/about_box.h"

namespace nerq::widgets {
namespace {

using text::de;

// Takes the web and mail links that the desktop would open, while it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls this object's slot named "open" for these schemes, instead of the
    // desktop's handler.
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregisters the schemes so that later tests fall back to the desktop handlers.
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    // The handlers are registered for this one object; a copy would unset the same schemes a
    // second time.
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    // The URLs in the order they were opened.
    std::vector<QUrl> urls;

public slots:
    // Must be a slot: QDesktopServices calls it by name through the meta-object system.
    void open(const QUrl& url) { urls.push_back(url); }
};

class AboutTest : public ::testing::Test {
protected:
    TAbout about;
    AboutTest() {
        about.properties.head1 = "Sprachausgabe";
        about.properties.fileYear = 2026;
        about.properties.fileVersion = "1.2.0";
        about.properties.versionDate = "01.02.26 10:11:12,345";
    }
    // createBox hands over ownership through a base-class pointer; the cast to AboutBox gives
    // access to aboutGeometry.
    std::unique_ptr<AboutBox> box() {
        return std::unique_ptr<AboutBox>(static_cast<AboutBox*>(about.createBox().release()));
    }
    static QString textOf(const QWidget& box, const char* name) { return box.findChild<QLabel*>(name)->text(); }
};

TEST_F(AboutTest, WithoutHelpContextTheOkButtonSitsTwentyFromTheRightEdge) {
    // A help context of 0 means the box has no help button.
    about.properties.helpContext = 0;
    const auto shown = box();
    EXPECT_EQ(shown->findChild<QPushButton*>("help"), nullptr);
    const QPushButton* ok = shown->findChild<QPushButton*>("ok");
    // QRect::right() is the last column inside the widget, so adding 1 gives the edge that the
    // layout's right() names.
    EXPECT_EQ(ok->geometry().right() + 1, shown->width() - 20);
}

TEST_F(AboutTest, TheHelpButtonSitsAtTheEdgeAndAsksForHelp) {
    about.properties.helpContext = 1299;
    about.properties.helpBtnText = "&Hilfe";
    const auto shown = box();
    QPushButton* help = shown->findChild<QPushButton*>("help");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Hilfe");
    EXPECT_EQ(help->geometry().right() + 1, shown->width() - 10);
    EXPECT_EQ(shown->findChild<QPushButton*>("ok")->geometry().right() + 1, help->geometry().left() - 20);
    // QSignalSpy records each helpRequested emission with its arguments; the first argument is the
    // help context.
    QSignalSpy asked(&about, &TAbout::helpRequested);
    help->click();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.front().front().toInt(), 1299);
}

TEST_F(AboutTest, TheWidgetsSitWhereTheLayoutPutsThem) {
    const auto shown = box();
    const AboutGeometry& g = shown->aboutGeometry();
    EXPECT_EQ(shown->size(), QSize(g.clientWidth, g.clientHeight));
    const QRect copyright = shown->findChild<QLabel*>("copyright")->geometry();
    EXPECT_EQ(copyright, QRect(g.copyright.left, g.copyright.top, g.copyright.width, g.copyright.height));
    EXPECT_GE(g.clientWidth, 380);
}

TEST_F(AboutTest, TheLinesShowTheirRules) {
    // de gives the literal in the 8-bit form the properties hold. The trailing degree sign asks
    // for head2 without the version.
    about.properties.head2 = de("Übungen°");
    about.properties.copyright = de("© Nerq-Projekt 2003, %yyyy%");
    about.properties.eMail = "kontakt@nerq.example.org?subject=vokara";
    // A caption of 100 characters is shown cut to 80 as the window title.
    about.properties.caption = std::string(100, 'c');
    auto shown = box();
    EXPECT_EQ(textOf(*shown, "head1"), "Sprachausgabe");
    EXPECT_EQ(textOf(*shown, "head2"), QString::fromUtf8("Übungen"));
    EXPECT_EQ(textOf(*shown, "copyright"), QString::fromUtf8("© Nerq-Projekt 2003, 2026"));
    EXPECT_EQ(textOf(*shown, "email"), "kontakt@nerq.example.org");
    EXPECT_EQ(textOf(*shown, "versionDate"), "01.02.26 10:11:12,345");
    EXPECT_EQ(textOf(*shown, "systemLine"), QString::fromStdString(runningSystemLine()));
    EXPECT_EQ(shown->windowTitle(), QString(80, 'c'));

    // Without the degree sign, head2 is followed by a blank and the file version.
    about.properties.head2 = "Sprachausgabe";
    shown = box();
    EXPECT_EQ(textOf(*shown, "head2"), "Sprachausgabe 1.2.0");
}

TEST_F(AboutTest, TheLinksHaveHintsAndAnEmptyInstitutionNoLine) {
    // An empty institution gets no label at all, so findChild finds nothing.
    about.properties.instit = "";
    auto shown = box();
    EXPECT_EQ(shown->findChild<QLabel*>("instit"), nullptr);
    // With hintWWW and hintEmail unset, the default German hints are the tool tips.
    EXPECT_EQ(shown->findChild<QLabel*>("www")->toolTip(), "Hier finden Sie weitere Informationen im Internet.");
    EXPECT_EQ(shown->findChild<QLabel*>("email")->toolTip(), "Eine Email an den Programmautor senden...");
    about.properties.hintWWW = "Netz";
    about.properties.hintEmail = "Post";
    shown = box();
    EXPECT_EQ(shown->findChild<QLabel*>("www")->toolTip(), "Netz");
    EXPECT_EQ(shown->findChild<QLabel*>("email")->toolTip(), "Post");
}

TEST_F(AboutTest, Pictures) {
    struct Case {
        const char* name;
        QSize size;
    };
    // A name like NerqLogo gives its 240 by 48 picture. KeinBild gives an empty pixmap. A .bmp
    // name in either case that cannot be loaded gives a 280 by 5 picture.
    for (const auto& [name, size] : std::initializer_list<Case>{
             {"NerqLogo", {240, 48}}, {"KeinBild", {0, 0}}, {"fehlt.BMP", {280, 5}}, {"fehlt.bmp", {280, 5}}}) {
        about.properties.imageName = name;
        const auto shown = box();
        EXPECT_EQ(shown->findChild<QLabel*>("picture")->pixmap().size(), size) << name;
        // The layout's picture width follows whatever pixmap the label ends up with.
        EXPECT_EQ(shown->aboutGeometry().picture.width, size.width()) << name;
    }
}

TEST_F(AboutTest, ClickingALinkOpensItAndClosesTheBox) {
    // The recorder must outlive every click, because it unregisters the schemes only when it is
    // destroyed.
    UrlRecorder recorder;
    about.properties.www = "https://nerq.example.org/kurs";
    about.properties.eMail = "kontakt@nerq.example.org?subject=vokara";
    struct Case {
        const char* label;
        const char* url;
    };
    for (const auto& [label, url] : std::initializer_list<Case>{
             {"www", "https://nerq.example.org/kurs"}, {"email", "mailto:kontakt@nerq.example.org?subject=vokara"}}) {
        recorder.urls.clear();
        const auto shown = box();
        // The box is shown so that the click reaches the label and isVisible can later turn false.
        shown->show();
        QTest::mouseClick(shown->findChild<QLabel*>(label), Qt::LeftButton);
        ASSERT_EQ(recorder.urls.size(), 1u) << label;
        EXPECT_EQ(recorder.urls.front(), QUrl(url));
        EXPECT_FALSE(shown->isVisible());
        // A link click closes the box as rejected, not accepted.
        EXPECT_EQ(shown->result(), QDialog::Rejected);
    }
}

TEST_F(AboutTest, ExecuteIsTrueForOk) {
    // A zero-delay timer fires only once Execute's modal loop is running; by then the box is the
    // active modal widget.
    QTimer::singleShot(0, [] {
        if (auto* box = QApplication::activeModalWidget()) box->findChild<QPushButton*>("ok")->click();
    });
    EXPECT_TRUE(about.Execute());
    QTimer::singleShot(0, [] {
        // Rejecting stands for closing the box without OK, and Execute then returns false.
        if (auto* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->reject();
    });
    EXPECT_FALSE(about.Execute());
}

// The year of the program file's date completes the copyright line; the version date comes
// from the same file, and the mail subject names the program.
TEST(AboutDefaults, TheProgramFileGivesTheYearAndTheMailSubject) {
    // stat gives the program file's modification time, and localtime_r turns it into a local
    // calendar year.
    struct stat info {};
    ASSERT_EQ(stat(env::programFile().c_str(), &info), 0);
    std::tm local{};
    ASSERT_NE(localtime_r(&info.st_mtime, &local), nullptr);
    // tm_year counts from 1900.
    const int year = local.tm_year + 1900;

    TAbout about;
    EXPECT_EQ(about.properties.fileYear, year);
    const auto shown = about.createBox();
    // The default line names 2026 already; in that year only the placeholder and its comma go.
    const std::string copyright =
        year == 2026 ? "© Nerq-Projekt 2026 " : "© Nerq-Projekt 2026, " + std::to_string(year);
    EXPECT_EQ(shown->findChild<QLabel*>("copyright")->text(), QString::fromStdString(copyright));
    // Adding 100 always gives three digits, so the leading zero is kept: 2026 gives 126 and "26",
    // and 2005 gives 105 and "05".
    const std::string yy = std::to_string(year % 100 + 100).substr(1);  // two digits
    // The version date has the form "dd.mm.yy ...", so its year sits at offset 6.
    EXPECT_EQ(about.properties.versionDate.substr(6, 2), yy) << about.properties.versionDate;
    // The default subject names the test program itself.
    EXPECT_TRUE(about.properties.eMail.ends_with("?subject=nerq_widgets_test")) << about.properties.eMail;
}

}  // namespace
}  // namespace nerq::widgets

#include "about_test.moc"
