/*
 * The engine's main window: a top panel with the dictionary label and an open button, a test bar
 * that can be hidden, and two protocol panes, incoming commands and spoken words, side by side in
 * a splitter. The engine, once set through setEngine, writes into the panes through ProtocolPane
 * buffers; protocolChanged arms a single-shot timer whose updateProtocols redraws both boxes at
 * most every 50 ms and only while they can be seen. Visibility, protocol height, splitter width
 * and window geometry are read in the constructor and written back as the user changes them and on
 * close. Each action that reaches the engine checks engine_ first, as it stays null until set.
 */
#include "apps/vokara/vokara_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/env/settings.h"
#include "platform/ui/window_settings.h"
#include "speech/engine/speech_engine.h"
#include "speech/key_text.h"
#include "widgets/about.h"
#include "widgets/dir_dlg.h"
#include "widgets/hist_edit_kyr.h"
#include "widgets/qt_text.h"

namespace nerq::vokara {
namespace {

// These heights make up the window height computed in applyLayout, next to the menu and status
// bars.
constexpr int kTopPanelHeight = 33;
constexpr int kTestBarHeight = 65;
constexpr int kSpokenWidth = 97;
constexpr int kStatusPanelWidth = 50;
constexpr int kDefaultProtocolHeight = 100;
constexpr int kQuitDelayMs = 1000;
constexpr int kCyrillicCharset = 204;
constexpr auto kCyrillic = text::CodePage::Cyrillic1251;

// A cancelled dialog yields an empty string, which openChosenDictionary takes as no choice.
std::string fileDialogChoice(QWidget* parent) {
    const QString file = QFileDialog::getOpenFileName(
        parent, QString::fromUtf8("Sprechendes Wörterbuch öffnen"), QString(),
        QString::fromUtf8("Indexdateien sprechender Wörterbücher (*.AIX *.aix);;Alle Dateien (*)"));
    return file.toStdString();
}

QFont arial(int pixels) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

VokaraWindow::VokaraWindow(const std::string& commandLine)
    : boxes_(std::make_shared<widgets::QueuedMessageSink>(this)),
      chooseDictionaryFile_([this] { return fileDialogChoice(this); }) {
    setWindowTitle(kWindowTitle);
    setFont(arial(13));
    setProperty(ui::kCharsetProperty, 0);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildTopPanel(central);
    panel2_ = new QWidget(central);
    auto* inner = new QVBoxLayout(panel2_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(buildTestBar());
    splitter_ = new QSplitter(Qt::Horizontal, panel2_);
    // memo1_ is editable and unwrapped: runMacroTest sends its whole text as a batch. memo2_ only
    // shows spoken words; stretch factors give any extra width to memo1_.
    memo1_ = new QPlainTextEdit(splitter_);
    memo1_->setFont(arial(19));
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo2_ = new QPlainTextEdit(splitter_);
    memo2_->setFont(arial(13));
    memo2_->setReadOnly(true);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    inner->addWidget(splitter_, 1);
    column->addWidget(panel2_, 1);
    setCentralWidget(central);
    auto* statusPanel = new QLabel(this);
    statusPanel->setFixedWidth(kStatusPanelWidth);
    statusBar()->addWidget(statusPanel);
    buildMenu();
    new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { toggleViewMenu(); });
    // The commands pane keeps the start of long lines in view after an append; the spoken pane
    // does not.
    commands_ = std::make_unique<ProtocolPane>(memo1_, true);
    spoken_ = std::make_unique<ProtocolPane>(memo2_, false);
    // loadSettings uses the menu actions and the splitter, so it must follow buildMenu and the
    // panes.
    loadSettings();
    protocolTimer_.setSingleShot(true);
    connect(&protocolTimer_, &QTimer::timeout, this, [this] { updateProtocols(); });
    // The command line goes straight into the box, not through the pane, so it is already a
    // counted line before anything is pending.
    memo1_->appendPlainText(QString::fromUtf8(commandLine.c_str()));
    // The stored Split1 value is the spoken pane's width, which loadSettings reads back.
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { env::writeInteger(kSettingsPlace, "Split1", memo2_->width()); });
}

void VokaraWindow::buildTopPanel(QWidget* parent) {
    auto* top = new QWidget(parent);
    top->setFixedHeight(kTopPanelHeight);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(8, 0, 8, 0);
    label_ = new QLabel(QString::fromUtf8("kein Wörterbuch geladen"), top);
    row->addWidget(label_, 1);
    // Until a dictionary is open the window offers to open one.
    openButton_ = new QPushButton(QString::fromUtf8("Wörterbuch öffnen …"), top);
    connect(openButton_, &QPushButton::clicked, this, [this] { openChosenDictionary(); });
    row->addWidget(openButton_);
    // The parent's layout is the column from the constructor; the top panel comes first because
    // this runs before panel2_ is added.
    parent->layout()->addWidget(top);
}

QWidget* VokaraWindow::buildTestBar() {
    panelTest_ = new QWidget(this);
    panelTest_->setFixedHeight(kTestBarHeight);
    auto* row = new QHBoxLayout(panelTest_);
    row->setContentsMargins(6, 4, 6, 4);
    const auto button = [this, row](const char* caption, const char* hint, auto action) {
        auto* b = new QPushButton(QString::fromUtf8(caption), panelTest_);
        if (hint) b->setToolTip(QString::fromUtf8(hint));
        connect(b, &QPushButton::clicked, this, action);
        row->addWidget(b);
    };
    button("Test: %%fehlt", "muss piepen.", [this] { if (engine_) engine_->testMissingWordSound(); });
    button("Test: фита", "muss das Wort vorlesen", [this] { if (engine_) engine_->testFitaKey(); });
    button("Makrotest", nullptr, [this] { runMacroTest(); });
    histEdit_ = new widgets::THistEditKyr(panelTest_);
    histEdit_->setHistName("_Vokara\\HistEditKyr1");
    histEdit_->setKeyTrans0(widgets::TKeyTransform::ktNone);
    histEdit_->setCyrillicFont(true);
    histEdit_->setFont(arial(16));
    histEdit_->setMinimumWidth(220);
    // The filter lets Return in the history edit run the typed line instead of reaching the edit.
    histEdit_->installEventFilter(this);
    row->addWidget(histEdit_, 1);
    return panelTest_;
}

void VokaraWindow::buildMenu() {
    menuBar()->addAction("&Beenden", this, &QWidget::close);
    openAction_ = menuBar()->addAction(QString::fromUtf8("&Wörterbuch öffnen …"), this, [this] { openChosenDictionary(); });
    viewMenu_ = menuBar()->addMenu("&Ansicht");
    testBarAction_ = viewMenu_->addAction("&TestLeiste", this, [this] { toggleTestBar(); });
    testBarAction_->setCheckable(true);
    protocolAction_ = viewMenu_->addAction("&eingehende Kommandos", this, [this] { toggleProtocol(); });
    protocolAction_->setCheckable(true);
    viewMenu_->addAction("Eigenschaften", this, [this] { showProperties(); });
    viewMenu_->addAction("WatchMem")->setVisible(false);  // kept hidden, as they do nothing
    viewMenu_->addAction("MemToList")->setVisible(false);
    // The whole view menu starts hidden; F3 toggles it through toggleViewMenu.
    viewMenu_->menuAction()->setVisible(false);
    QMenu* help = menuBar()->addMenu("&?");
    help->addAction("&Info", this, [this] {
        widgets::TAbout about(this);
        about.properties.caption = "Info";
        about.properties.head1 = "Speech Engine";
        about.properties.helpContext = 0;
        about.Execute();
    });
}

void VokaraWindow::toggleViewMenu() { viewMenu_->menuAction()->setVisible(!viewMenu_->menuAction()->isVisible()); }

void VokaraWindow::loadSettings() {
    // The returned state is applied last, after applyLayout has set the height.
    const int state = ui::loadWindowSettings(*this, kSettingsPlace);
    protocolHeight_ = env::readInteger(kSettingsPlace, "ProtHeight", kDefaultProtocolHeight);
    protocolAction_->setChecked(env::readBool(kSettingsPlace, "ProtVisible", false));
    testBarAction_->setChecked(env::readBool(kSettingsPlace, "TestVisible", false));
    const int spokenWidth = env::readInteger(kSettingsPlace, "Split1", kSpokenWidth);
    // The left pane gets the rest of the width, at least 1: a width of 400 with Split1 97 gives
    // 303 and 97.
    splitter_->setSizes({std::max(1, width() - spokenWidth), spokenWidth});
    applyLayout();
    ui::applyWindowState(*this, state);
}

void VokaraWindow::storeSettings() {
    // A minimised or maximised window is set back to normal before its settings are stored.
    if (isMinimized() || isMaximized()) setWindowState(Qt::WindowNoState);
    ui::storeWindowSettings(*this, kSettingsPlace);
}

void VokaraWindow::applyLayout() {
    const bool testShown = testBarAction_->isChecked();
    const bool protocolShown = protocolAction_->isChecked();
    // With both shown and protocolHeight_ 100: 65 + 100 = 165, so the window becomes menu and
    // status bar height + 33 + 165; with neither, panel2_ is hidden and only the top panel
    // remains.
    const int panelHeight = (testShown ? kTestBarHeight : 0) + (protocolShown ? protocolHeight_ : 0);
    panelTest_->setVisible(testShown);
    splitter_->setVisible(protocolShown);
    panel2_->setVisible(panelHeight > 0);
    const int chrome = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    resize(width(), chrome + kTopPanelHeight + panelHeight);
    // A pane that has just become visible gets the changes that waited while it was hidden.
    showPendingProtocols();
}

void VokaraWindow::toggleTestBar() {
    env::writeBool(kSettingsPlace, "TestVisible", testBarAction_->isChecked());
    applyLayout();
}

void VokaraWindow::toggleProtocol() {
    const bool nowShown = protocolAction_->isChecked();
    // The height is taken only from a splitter still visible as it is being hidden, so a hidden
    // one's height is never stored.
    if (!nowShown && splitter_->isVisible()) {
        protocolHeight_ = splitter_->height();
        env::writeInteger(kSettingsPlace, "ProtHeight", protocolHeight_);
    }
    env::writeBool(kSettingsPlace, "ProtVisible", nowShown);
    applyLayout();
}

// Properties replace the commands protocol and are shown at once rather than after the timer.
void VokaraWindow::showProperties() {
    commands_->clear();
    if (engine_)
        for (const std::string& line : engine_->propertyLines()) commands_->append(QString::fromUtf8(line.c_str()));
    updateProtocols();
}

void VokaraWindow::runMacroTest() {
    // Pending lines are put into the box first, so the macro read from memo1_ holds all of them;
    // newlines become CR LF and the text is converted with the Cyrillic code page.
    updateProtocols();
    if (engine_) engine_->executeBatch(widgets::fromQt(memo1_->toPlainText().replace('\n', "\r\n"), kCyrillic));
}

void VokaraWindow::runTypedLine() {
    if (!engine_) return;
    // The line goes into the history only after the engine has run it.
    engine_->executeBatch(histEdit_->text8());
    histEdit_->histAdd();
}

void VokaraWindow::loadHistory() { histEdit_->histLoad(); }

// As the viewer would open it, with a "[D…]" line; a Russian course's dictionary is read with
// the Cyrillic charset unless the command line chose another.
void VokaraWindow::openChosenDictionary() {
    const std::string file = chooseDictionaryFile_();
    if (file.empty() || !engine_) return;
    // With no charset from the command line (0) the line reads "[D204 " followed by the file and
    // "]"; any other default is used as it stands.
    const int charset = engine_->defaultCharset() != 0 ? engine_->defaultCharset() : kCyrillicCharset;
    engine_->executeBatch("[D" + std::to_string(charset) + " " + file + "]");
}

std::optional<std::string> VokaraWindow::chooseFolder(const std::string& caption, const std::string& startFolder) {
    // The dialog is made once, owned by this window and reused; a cancelled dialog yields nullopt.
    if (!folderDialog_) folderDialog_ = new widgets::TDirDlg(this);
    folderDialog_->setCaption(caption);
    folderDialog_->setDirectory(startFolder);
    if (!folderDialog_->Execute()) return std::nullopt;
    return folderDialog_->directory();
}

void VokaraWindow::bringToFront() {
    showWindow(true);
    activateWindow();
}

void VokaraWindow::startMinimised() {
    // Minimised as a tool window; showWindow(true) clears that flag again.
    setWindowFlag(Qt::Tool, true);
    showMinimized();
}

bool VokaraWindow::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter in the history edit are consumed; every other key and widget goes on to the
    // base filter.
    if (watched == histEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runTypedLine();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void VokaraWindow::setDictionaryLabel(const std::string& utf8) {
    label_->setText(QString::fromUtf8(utf8.c_str()));
    // Once a dictionary is named, the button is hidden; the menu action stays.
    openButton_->hide();
}

void VokaraWindow::addCommandLine(const std::string& line) {
    commands_->append(widgets::toQt(line, kCyrillic));
    protocolChanged();
}

std::size_t VokaraWindow::commandLineCount() const { return commands_->lineCount(); }

void VokaraWindow::clearCommandLines() {
    commands_->clear();
    protocolChanged();
}

void VokaraWindow::addSpokenWords(const std::vector<std::string>& lines) {
    // Stressed words as the learner reads them ("э́то"), not in the stored notation.
    if (lines.empty()) return;
    std::string text;
    // Each line is converted with charset 204 and the lines are joined by "\n", so the pane counts
    // one line for each.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + speech::keyToUtf8(line, 204);
    spoken_->append(QString::fromStdString(text));
    protocolChanged();
}

void VokaraWindow::clearSpokenWords() {
    spoken_->clear();
    protocolChanged();
}

// The update runs from the event loop, so after the reply to the call that changed the
// protocol; and no sooner than 50 ms after the last one. Panes nobody can see are not laid out
// at all: the changes wait until they are shown.
void VokaraWindow::protocolChanged() {
    // A running timer already covers this change. Hidden panes only collect; showPendingProtocols
    // arms the timer once they can be seen.
    if (protocolTimer_.isActive() || !protocolsSeen()) return;
    constexpr qint64 kMinInterval = 50;
    // Last update 20 ms ago gives a 30 ms timer; 80 ms ago, or none yet, gives 0 ms, which still
    // runs from the event loop.
    const qint64 since = sinceProtocolUpdate_.isValid() ? sinceProtocolUpdate_.elapsed() : kMinInterval;
    protocolTimer_.start(int(std::max<qint64>(0, kMinInterval - since)));
}

bool VokaraWindow::protocolsSeen() const { return splitter_->isVisible() && !isMinimized(); }

void VokaraWindow::showPendingProtocols() {
    // Called on show, on window state changes and after each layout, the moments a pane may become
    // visible.
    if (protocolsSeen() && (commands_->hasPending() || spoken_->hasPending())) protocolChanged();
}

void VokaraWindow::updateProtocols() {
    // Stopped because showProperties and runMacroTest call this directly while a timer may be
    // pending.
    protocolTimer_.stop();
    commands_->show();
    spoken_->show();
    // Restarted here so the next 50 ms interval counts from this update.
    sinceProtocolUpdate_.restart();
}

bool VokaraWindow::shiftHeld() const { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

void VokaraWindow::showWindow(bool visible) {
    // The Tool flag is set while the window is hidden and cleared when it is shown; raise puts it
    // above other windows.
    setWindowFlag(Qt::Tool, !visible);
    if (visible) {
        showNormal();
        raise();
    } else {
        hide();
    }
}

// Queued: a box raised while serving a call must not hold up the answer.
void VokaraWindow::showMessage(const std::string& utf8) {
    // Each box gets the window title as its caption.
    boxes_->post({windowTitle().toStdString(), utf8});
}

void VokaraWindow::startQuitTimer() {
    // Bound to this window, so the engine's quit step is dropped if the window is gone first.
    QTimer::singleShot(kQuitDelayMs, this, [this] {
        if (engine_) engine_->onQuitTimer();
    });
}

// Queued, so the message handler answers before the window closes.
void VokaraWindow::closeProgram() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void VokaraWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    showPendingProtocols();
}

void VokaraWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) showPendingProtocols();
}

void VokaraWindow::closeEvent(QCloseEvent* event) {
    // Closing stores the settings and quits the application, which ends exec in runEngine.
    storeSettings();
    event->accept();
    QCoreApplication::quit();
}

}  // namespace nerq::vokara
