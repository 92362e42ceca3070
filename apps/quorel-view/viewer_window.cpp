/*
 * Shows one course page at a time in a main window. showRequest and reloadPage read the page file
 * named by the player, and showPage parses it and replaces the session, the view, the tool bar and
 * the error banner in one go. The window implements PageActions, so the session's macros call back
 * into it to send executes through the Executor, set the status, show a solution dialog, start
 * programs or log what it cannot do. The player's messages arrive as timeOver, countdown and
 * closeForPlayer. The size and place are stored on close and restored by showAsBefore.
 */
#include "apps/quorel-view/viewer_window.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "apps/quorel-view/page_view.h"
#include "common/env/course_file.h"
#include "common/env/program_path.h"
#include "common/env/settings.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "platform/ui/window_settings.h"
#include "viewer/page_parser.h"

namespace nerq::quorelview {
namespace {

constexpr std::size_t kReadLimit = 16 * viewer::kMaxPageBytes;
constexpr std::size_t kCoursePathLimit = 260;
// Below the program's own key, where the window keeps its size and place.
constexpr const char* kSettingsPlace = "_Kursseiten";

std::string courseFolder(const std::string& project) {
    // An empty project falls back to "Vosk_Tal". For example, "VOSK_TAL" reads the value
    // R\Quorel.exe\Projects\VOSK_TAL\Dir.
    const std::string name = project.empty() ? "Vosk_Tal" : project;
    return env::readStringSplit("R\\Quorel.exe\\Projects\\" + name + "\\Dir", kCoursePathLimit);
}

// The page file as the player names it: Windows separators and a case that need not match.
std::string localPageFile(const std::string& named) {
    const std::string local = env::windowsPathToLocal(named);
    // Empty or relative paths are returned unchanged; only absolute ones are searched for from the
    // root, with the leading slash stripped.
    if (local.empty() || local.front() != '/') return local;
    return env::findCourseFile("/", local.substr(1));
}

// A page that says why the named page cannot be shown.
viewer::Page missingPage(const std::string& file, int error) {
    viewer::Page page;
    page.title = "Seite fehlt";
    // Both the file name and the system's error text are converted from Western1252 for display.
    page.errors.push_back("Die Seite „" + text::toDisplayUtf8(file, text::CodePage::Western1252) +
                          "“ kann nicht gelesen werden: " +
                          text::toUtf8(stream::fileErrorText(error), text::CodePage::Western1252) + ".");
    return page;
}

// How a key press is named on the pages ("Enter", "Shift Esc", "Bild+").
QString pageKeyName(const QKeyEvent* event) {
    // Shift only changes the name of Esc; every other key gets an empty name, and keyPressEvent
    // then passes it on.
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Escape: return shift ? "Shift Esc" : "Esc";
    case Qt::Key_PageDown: return "Bild+";
    case Qt::Key_PageUp: return "Bild-";
    default: return {};
    }
}

QString shownKey(const std::string& key) {
    QString shown = QString::fromStdString(key);
    // For example, "Shift Esc" becomes "Umschalt Esc" and "Bild+" becomes "Bild ↓".
    shown.replace("Bild+", "Bild ↓").replace("Bild-", "Bild ↑").replace("Shift", "Umschalt");
    return shown;
}

// The page's text when it is short ("Weiter"), else the short name of the player's picture, so
// that a whole bar fits the window; the full text is the tooltip.
QString barLabel(const viewer::ToolButton& button) {
    constexpr qsizetype kShortLabel = 14;
    const QString tip = QString::fromStdString(button.tooltip);
    // For example, a tooltip of "Weiter" (6 characters) is the label. A 20-character tooltip falls
    // back to the player's label, then to the tooltip itself, and to the picture name only when
    // the tooltip is empty.
    if (!tip.isEmpty() && tip.size() <= kShortLabel) return tip;
    const QString label = playerLabel(button.picture);
    if (!label.isEmpty()) return label;
    return tip.isEmpty() ? QString::fromStdString(button.picture) : tip;
}

std::string findProgram(const std::string& name) {
    const QString here = QString::fromStdString(env::programDir());
    // The program's own folder is searched first, then the usual search path.
    QString path = QStandardPaths::findExecutable(QString::fromStdString(name), {here});
    if (path.isEmpty()) path = QStandardPaths::findExecutable(QString::fromStdString(name));
    return path.toStdString();
}

}  // namespace

ViewerWindow::ViewerWindow(Executor executor, ViewLog& log) : executor_(std::move(executor)), log_(log) {
    setWindowTitle("Kursseite");
    resize(900, 600);
    toolBar_ = addToolBar("Werkzeugleiste");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The bar's labels in the desktop's own size, so that a full bar fits the window.
    QFont barFont = font();
    // For example, a 10 pt desktop font gives about 8.7 pt on the bar.
    barFont.setPointSizeF(barFont.pointSizeF() / 1.15);
    toolBar_->setFont(barFont);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    errors_ = new QLabel;
    errors_->setWordWrap(true);
    errors_->setStyleSheet(
        "QLabel { background: #fdecea; color: #8a1c1c; border-bottom: 1px solid #e3b3ad; padding: 6px 12px; }");
    // Stays hidden until showPage gives it text.
    errors_->hide();
    layout->addWidget(errors_);
    area_ = new QScrollArea;
    area_->setWidgetResizable(true);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }");
    layout->addWidget(area_, 1);
    setCentralWidget(central);

    status_ = new QLabel;
    // A long message must not widen the window; the whole text stays readable as a tooltip.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_, 1);
    countdownBar_ = new QProgressBar;
    countdownBar_->setFixedWidth(180);
    countdownBar_->setTextVisible(true);
    countdownBar_->hide();
    statusBar()->addPermanentWidget(countdownBar_);
    // Pictures for the default project exist from the start, so picture() works before the first
    // request.
    pictures_ = std::make_unique<CoursePictures>(courseFolder({}));
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::showAsBefore() {
    const int state = ui::loadWindowSettings(*this, kSettingsPlace);
    show();
    ui::applyWindowState(*this, state);
}

void ViewerWindow::showRequest(const viewer::ViewRequest& request) {
    pageFile_ = request.pageFile;
    // Pictures are rebuilt only when the project changes, so repeated pages of one project reuse
    // the same CoursePictures.
    if (request.project != project_ || !pictures_) {
        project_ = request.project;
        pictures_ = std::make_unique<CoursePictures>(courseFolder(project_));
    }
    // The result is not needed here: an unreadable file still shows missingPage.
    reloadPage();
}

void ViewerWindow::showArticle(viewer::Page page) {
    // With no page file, a later reloadPage (QuorelCmd 3) answers false for an article.
    pageFile_.clear();
    showPage(std::move(page));
}

bool ViewerWindow::reloadPage() {
    if (pageFile_.empty()) return false;
    const std::string local = localPageFile(pageFile_);
    int error = 0;
    // On failure the optional is empty and error holds the reason; the returned true means only
    // that the file was read, even if the parser reports errors on the page.
    const std::optional<std::string> markup = stream::readRegularFile(local, error, kReadLimit);
    showPage(markup ? viewer::parsePage(*markup) : missingPage(pageFile_, error));
    // The window comes forward even for a missing page, so the learner sees why.
    raise();
    activateWindow();
    return markup.has_value();
}

void ViewerWindow::showPage(viewer::Page page) {
    // The countdown and the status belong to the previous page and are reset.
    countdown_ = {};
    countdownBar_->hide();
    showStatus({});
    // The old view holds a reference to the old session, so it is deleted before session_ is
    // replaced below.
    if (session_) {
        view_ = nullptr;
        delete area_->takeWidget();
    }
    setWindowTitle(page.title.empty() ? QString("Kursseite") : QString::fromStdString(page.title));
    QString errors;
    // The page's errors are joined one per line in the banner.
    for (const std::string& line : page.errors) errors += (errors.isEmpty() ? "" : "\n") + QString::fromStdString(line);
    errors_->setText(errors);
    errors_->setVisible(!errors.isEmpty());
    session_ = std::make_unique<viewer::PageSession>(std::move(page), hostId_, *this);
    buildToolBar();
    view_ = new PageView(*session_, [this](const std::string& name) { return picture(name); });
    area_->setWidget(view_);
    // The first field gets the focus only when the page has fields.
    if (session_->page().fieldCount() > 0) view_->focusField(0);
    // Called last, so the page's show-time macros, such as Activate(0), find the new view and bar
    // in place.
    session_->shown();
}

// The buttons in the page's order; the one that ends the exercise stands apart at the right end,
// where a learner does not press it by mistake.
void ViewerWindow::buildToolBar() {
    toolBar_->clear();
    std::vector<viewer::ToolButton> buttons = session_->page().toolBar;
    // stable_partition keeps the page's order and moves every "vp_ende" button to the end. For
    // example, [A, vp_ende, B] becomes [A, B, vp_ende], spacerAt is 2, and the spacer goes before
    // the third button; with no ending button spacerAt equals the size and no spacer is added.
    const auto ending = std::stable_partition(buttons.begin(), buttons.end(),
                                              [](const viewer::ToolButton& b) { return b.picture != "vp_ende"; });
    const std::ptrdiff_t spacerAt = ending - buttons.begin();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const viewer::ToolButton& button = buttons[i];
        if (std::ptrdiff_t(i) == spacerAt) {
            auto* spacer = new QWidget;
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            toolBar_->addWidget(spacer);
        }
        QIcon icon = playerIcon(button.picture);
        // The player's own icon comes first; the course picture of that name is used only when
        // there is none.
        if (icon.isNull()) icon = QIcon(picture(button.picture));
        const QString tip = QString::fromStdString(button.tooltip);
        QAction* action = toolBar_->addAction(icon, barLabel(button));
        action->setToolTip(button.key.empty() ? tip : tip + " (" + shownKey(button.key) + ")");
        // A button without macros stays visible but cannot be pressed.
        action->setEnabled(!button.macros.empty());
        // The macros are copied into the slot, so it does not depend on the page the session later
        // drops.
        const viewer::MacroList macros = button.macros;
        connect(action, &QAction::triggered, this, [this, macros] {
            if (session_) session_->run(macros);
        });
    }
}

QPixmap ViewerWindow::picture(const std::string& name) const { return pictures_->picture(name); }

void ViewerWindow::timeOver() {
    countdown_ = {};
    countdownBar_->hide();
    showStatus("Die Zeit für diese Frage ist abgelaufen.");
}

void ViewerWindow::countdown(std::int64_t lParam) {
    // The new state is derived from lParam and the previous one; the bar is hidden as soon as it
    // is not running.
    countdown_ = viewer::nextCountdown(lParam, countdown_);
    countdownBar_->setVisible(countdown_.running());
    if (!countdown_.running()) return;
    countdownBar_->setRange(0, countdown_.totalTenths);
    countdownBar_->setValue(countdown_.remainingTenths);
    // For example, 99 tenths give "9,9", with a German decimal comma.
    const QString seconds = QString::number(countdown_.remainingTenths / 10.0, 'f', 1).replace('.', ',');
    countdownBar_->setFormat("Zeit: noch " + seconds + " s");
}

void ViewerWindow::closeForPlayer() {
    // closeEvent reads this flag and does not run the session's closing macros, so the player is
    // not sent an end it started itself.
    playerGone_ = true;
    close();
}

QString ViewerWindow::statusText() const { return status_->text(); }

void ViewerWindow::closeEvent(QCloseEvent* event) {
    // Only a close from the learner or a page runs the session's closing macros.
    if (session_ && !playerGone_) session_->closing();
    if (isMinimized() || isMaximized()) setWindowState(Qt::WindowNoState);
    ui::storeWindowSettings(*this, kSettingsPlace);
    event->accept();
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
    if (session_) {
        const QString key = pageKeyName(event);
        // Keys the page names go to the session first. Unmodified keys may then choose an answer
        // on the view, and everything else goes to QMainWindow.
        if (!key.isEmpty() && session_->pressKey(key.toStdString())) return;
        if (view_ && event->modifiers() == Qt::NoModifier && view_->pressChoiceKey(event->text())) return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- what the page's macros ask

void ViewerWindow::execute(const std::string& service, const std::string& topic, const std::string& text) {
    // The result may come back later; an empty failure means success and changes nothing,
    // otherwise the short text goes in the status line and the reason in its tooltip.
    executor_(service, topic, text, [this](const std::string& failure) {
        if (failure.empty()) return;
        showStatus("Das Übungsprogramm antwortet nicht.", QString::fromStdString(failure));
    });
}

// The close waits for the event loop, so the macros that asked for it finish before closeEvent
// runs the session's closing macros.
void ViewerWindow::closeWindow() { QTimer::singleShot(0, this, &QWidget::close); }

void ViewerWindow::openKeyboardTool() {
    const std::string path = findProgram("klavimo");
    // A program that is missing or fails to start leaves a hint with the typing shortcuts.
    if (path.empty() || !QProcess::startDetached(QString::fromStdString(path), {}))
        showStatus(
            "Das Tastaturlayout-Programm ist nicht installiert. Russisch tippen: Strg+K, "
            "lateinisch: Strg+L, Betonung: Taste ´.");
}

void ViewerWindow::startProgram(const std::string& program) {
    const std::string path = findProgram(program);
    if (path.empty() || !QProcess::startDetached(QString::fromStdString(path), {}))
        showStatus("Das Programm „" + QString::fromStdString(program) + "“ ist nicht installiert.");
}

void ViewerWindow::setStatus(const std::string& utf8) { showStatus(QString::fromStdString(utf8)); }

void ViewerWindow::showStatus(const QString& text, const QString& details) {
    status_->setText(text);
    status_->setToolTip(details.isEmpty() ? text : text + "\n" + details);
}

void ViewerWindow::activateField(std::size_t index) {
    if (view_) view_->focusField(index);
}

void ViewerWindow::showChoices(const std::vector<bool>& states) {
    if (view_) view_->showChoices(states);
}

void ViewerWindow::showSolution(const viewer::Page& solution) {
    auto* dialog = new QDialog(this);
    // The dialog deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The solution's session lives as long as the dialog that shows it.
    auto session = std::make_shared<viewer::PageSession>(solution, hostId_, *this);
    connect(dialog, &QObject::destroyed, this, [session] {});
    dialog->setWindowTitle("Lösung");
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new PageView(*session, [this](const std::string& name) { return picture(name); }));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText("Schließen");  // Qt's own text is English
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->resize(420, 220);
    dialog->show();
}

// Each distinct text reaches the log once per ViewLog.
void ViewerWindow::unsupported(const std::string& utf8) { log_.writeOnce(utf8); }

}  // namespace nerq::quorelview
