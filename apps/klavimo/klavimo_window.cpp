/*
 * Runs the layout tool's main window. The window holds the tables loaded from the layout file, a
 * working copy of key planes shown in the picture, and a view (a Cyrillic layout, German or IPA)
 * that decides what dropping, saving, editing and exporting act on. Selecting a layout translates
 * its table into planes. Drops change the planes only for the own layout, or change the IPA list.
 * Saving writes the tables back, with the own layout rebuilt from the edited planes. A timer and
 * window activation poll the desktop keyboard to show a warning line, and each resize keeps the
 * width at fifteen square keys.
 */
#include "apps/klavimo/klavimo_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>

#include "apps/klavimo/keyboard_picture.h"
#include "apps/klavimo/character_table_window.h"
#include "apps/klavimo/desktop_keyboard_probe.h"
#include "common/env/keyboard_layout_file.h"
#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "keyboard/german_keyboard.h"
#include "keyboard/key_geometry.h"
#include "keyboard/layout_file_store.h"
#include "keyboard/layout_names.h"
#include "keyboard/xkb_symbols.h"
#include "widgets/about.h"

namespace nerq::klavimo {
namespace {

// Settings section for the window's position, height and on-top flag.
constexpr const char* kPlace = "Form";
constexpr int kInitialWidth = 608;
constexpr int kInitialHeight = 210;
// Picture height in pixels used for printing, whatever size the window has.
constexpr int kPrintHeight = 400;
// Help contexts, used as anchors of the help page.
constexpr int kHelpTool = 1000;
constexpr int kHelpLayouts = 1010;
constexpr int kHelpOwnLayout = 1020;
// As often as the desktop may have switched its layout while the learner looked elsewhere.
constexpr int kKeyboardCheckMs = 1000;

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string de(std::string_view utf8Text) { return text::de(utf8Text); }

// Used as the file name under symbols and passed to xkbSymbols and the install hint.
constexpr const char* kXkbName = "nerq";

// Where the desktop's keymap compiler looks for the user's own layouts.
std::string xkbConfigFolder() {
    // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise $HOME/.config is used,
    // and an unset HOME gives /.config/xkb.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return std::string(config) + "/xkb";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/xkb";
}

}  // namespace

// The menus must exist before loadSettings sets onTop_, and the tables must be loaded before
// selectLayout translates one of them; without a stored choice, layout 0 is shown.
KlavimoWindow::KlavimoWindow(std::string layoutPath) : layoutPath_(std::move(layoutPath)) {
    setObjectName("_KbdKyr");
    setWindowTitle("Tastaturlayout");
    setMinimumHeight(150);
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    picture_ = new KeyboardPicture;
    layout->addWidget(picture_);
    setCentralWidget(panel);
    connect(picture_, &KeyboardPicture::characterDropped, this, &KlavimoWindow::dropCharacter);
    buildMenus();
    buildKeyboardWarning();
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { showHelp(kHelpTool); });
    resize(kInitialWidth, kInitialHeight);
    loadSettings();
    loadLayoutFile();
    selectLayout(env::readSelectedLayout(0));
}

KlavimoWindow::~KlavimoWindow() = default;

// Finds an action by the object name buildMenus gave it; returns null for an unknown name.
QAction* KlavimoWindow::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void KlavimoWindow::buildMenus() {
    const auto add = [this](QMenu* menu, const char* name, const QString& text, const QString& shortcut = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
        return a;
    };
    QMenu* file = menuBar()->addMenu("&Tastaturbelegung");
    connect(add(file, "Speichern", "&Speichern", "Ctrl+S"), &QAction::triggered, this, &KlavimoWindow::save);
    // When loadSettings checks this action, toggled fires and setOnTop runs.
    onTop_ = add(file, "ImmerImVordergrund", "&Immer im Vordergrund");
    onTop_->setCheckable(true);
    connect(onTop_, &QAction::toggled, this, &KlavimoWindow::setOnTop);
    connect(add(file, "Exportieren", QString::fromUtf8("Als Tastaturbelegung des Systems exportieren…")),
            &QAction::triggered, this, &KlavimoWindow::exportToDesktop);
    file->addSeparator();
    connect(add(file, "Drucken", "&Drucken", "Ctrl+P"), &QAction::triggered, this, &KlavimoWindow::print);
    file->addSeparator();
    connect(add(file, "Schliessen", QString::fromUtf8("S&chließen")), &QAction::triggered, this, &QWidget::close);

    QMenu* cyrillic = menuBar()->addMenu("&Kyrillisch");
    cyrillicMenu_ = cyrillic;
    cyrillic->installEventFilter(this);  // F1 on an open menu: the help on the layouts
    layoutGroup_ = new QActionGroup(this);
    // Each layout gets a checkable action named Layout0, Layout1 and so on, with a separator
    // before the own layout. Deutsch joins the same exclusive group after them, so group index k
    // is layout k, which selectLayout relies on.
    for (int k = 0; k < int(keyboard::kLayoutNames.size()); ++k) {
        const auto& name = keyboard::kLayoutNames[k];
        if (k == keyboard::kOwnLayout) cyrillic->addSeparator();
        QAction* a = add(cyrillic, ("Layout" + std::to_string(k)).c_str(), utf8(name.menuItem), utf8(name.shortcut));
        a->setCheckable(true);
        layoutGroup_->addAction(a);
        connect(a, &QAction::triggered, this, [this, k] { selectLayout(k); });
    }
    QMenu* latin = menuBar()->addMenu("&Lateinisch");
    QAction* german = add(latin, "Deutsch", "&Deutsch", "Ctrl+D");
    german->setCheckable(true);
    layoutGroup_->addAction(german);
    connect(german, &QAction::triggered, this, &KlavimoWindow::showGerman);
    // IPA and Bearbeiten are menu bar entries without submenus.
    QAction* ipa = menuBar()->addAction("&IPA");
    ipa->setObjectName("IPA");
    connect(ipa, &QAction::triggered, this, &KlavimoWindow::showIpa);
    QAction* edit = menuBar()->addAction("&Bearbeiten");
    edit->setObjectName("Bearbeiten");
    connect(edit, &QAction::triggered, this, &KlavimoWindow::editOwnLayout);
    QMenu* help = menuBar()->addMenu("&?");
    connect(add(help, "Hilfe", "&Hilfe"), &QAction::triggered, this, [this] { showHelp(kHelpTool); });
    connect(add(help, "Info", "&Info"), &QAction::triggered, this, &KlavimoWindow::showAbout);
}

// The help button closes the box first: while it is open, no other window takes input.
void KlavimoWindow::showAbout() {
    widgets::TAbout about(this);
    about.properties.caption = "Info";
    about.properties.head1 = "Klavimo - kyrillisches Tastaturlayout";
    about.properties.helpBtnText = "&Hilfe";
    about.properties.helpContext = kHelpTool;
    const auto box = about.createBox();
    // Zero means the box closed without a help request. The lambda only records the context and
    // rejects the box, and the help opens after exec returns.
    int helpContext = 0;
    connect(&about, &widgets::TAbout::helpRequested, box.get(), [&helpContext, &box](int context) {
        helpContext = context;
        box->reject();
    });
    box->exec();
    if (helpContext != 0) showHelp(helpContext);
}

void KlavimoWindow::showHelp(int context) {
    // The help window is created once with this window as parent and then reused; later calls only
    // scroll and raise it.
    if (!help_) help_ = new HelpWindow(this);
    help_->showContext(context);
}

bool KlavimoWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only F1 pressed while the Kyrillisch menu is open is taken here; every other event goes on
    // to the base filter.
    if (watched == cyrillicMenu_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        cyrillicMenu_->close();
        showHelp(kHelpLayouts);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The status line stays hidden while the desktop types German (or does not tell).
void KlavimoWindow::buildKeyboardWarning() {
    // The probe is stored as a callable and called on each check.
    keyboardProbe_ = desktopKeyboardState;
    keyboardWarning_ = new QLabel(QString::fromUtf8(
        "Es ist nicht die deutsche Tastatur eingestellt! (Voraussetzung für das Funktionieren!)"));
    keyboardWarning_->setObjectName("KeyboardWarning");
    keyboardWarning_->setMinimumWidth(50);
    QStatusBar* status = statusBar();
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    status->addWidget(keyboardWarning_, 1);
    status->setStyleSheet("QStatusBar { background-color: #FFA0A0; }");
    // The status line stays hidden until a check finds a reason to warn.
    status->hide();
    keyboardTimer_ = new QTimer(this);
    connect(keyboardTimer_, &QTimer::timeout, this, &KlavimoWindow::checkKeyboard);
    keyboardTimer_->start(kKeyboardCheckMs);
}

void KlavimoWindow::checkKeyboard() {
    // Nothing happens while the answer stays the same, so the window is resized only when the
    // warning appears or disappears.
    const bool warn = keyboard::warnsOfKeyboard(keyboardProbe_());
    if (warn == keyboardWarningShown()) return;
    statusBar()->setVisible(warn);
    resize(fittingWidth(height()), height());  // the picture lost or gained the status line's height
}

// isHidden, unlike isVisible, does not depend on whether the window itself is shown yet.
bool KlavimoWindow::keyboardWarningShown() const { return !statusBar()->isHidden(); }

void KlavimoWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The keyboard is also checked on each activation, so coming back to the window shows the
    // current state without waiting for the timer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) checkKeyboard();
}

void KlavimoWindow::loadSettings() {
    const int height = env::readInteger(kPlace, "Height", kInitialHeight);
    // The stored height is raised to the 150-pixel minimum; the width is left to resizeEvent,
    // which derives it from the height.
    resize(width(), std::max(minimumHeight(), height));
    const int left = env::readInteger(kPlace, "Left", -1), top = env::readInteger(kPlace, "Top", -1);
    // A stored position is used only when both coordinates are 0 or more; -1 stands for none.
    if (left >= 0 && top >= 0) move(left, top);
    onTop_->setChecked(env::readBool(kPlace, "onTop", false));
}

void KlavimoWindow::loadLayoutFile() {
    auto loaded = keyboard::loadLayoutFile(layoutPath_);
    if (auto* message = std::get_if<std::string>(&loaded)) {
        // The window still opens after a failed load; the error is only reported.
        tables_ = {};  // every character stays as typed
        env::messageBox("!" + *message);
        return;
    }
    tables_ = std::get<keyboard::LayoutTables>(loaded);
}

void KlavimoWindow::showPlanes(const keyboard::KeyPlanes& planes, bool cyrillic, bool markGerman, const QString& name) {
    planes_ = planes;
    picture_->show(planes_, cyrillic, markGerman);
    setWindowTitle("Tastaturbelegung \"" + name + "\"");
}

void KlavimoWindow::selectLayout(int layout) {
    // Values outside 0..kOwnLayout are ignored. Choosing the own layout again while it is shown
    // and modified keeps the edited planes; any other case translates the planes anew from the
    // table.
    if (layout < 0 || layout > keyboard::kOwnLayout) return;
    // The own layout being edited is shown as edited, not as last saved.
    if (!(layout == keyboard::kOwnLayout && view_ == View::Layout && layout_ == layout && modified_))
        planes_ = keyboard::translatedPlanes(tables_[layout]);
    layout_ = layout;
    view_ = View::Layout;
    // Clears the IPA labels so the picture draws planes again.
    showPlanesOnly();
    // The choice is stored at once, so the next start opens this layout.
    env::writeSelectedLayout(layout);
    layoutGroup_->actions().at(layout)->setChecked(true);
    // Cyrillic layouts always show in CP1251 with the German reminder.
    showPlanes(planes_, true, true, utf8(keyboard::kLayoutNames[layout].caption));
}

void KlavimoWindow::showPlanesOnly() { picture_->setIpaLabels({}); }

void KlavimoWindow::showGerman() {
    view_ = View::German;
    showPlanesOnly();
    action("Deutsch")->setChecked(true);
    showPlanes(keyboard::germanPlanes(), false, false, "Deutsch");
}

void KlavimoWindow::showIpa() {
    view_ = View::Ipa;
    loadIpaList();
    // The German planes stay underneath; the IPA labels set right after this replace their
    // characters in the picture.
    showPlanes(keyboard::germanPlanes(), false, true, "IPA");
    showIpaLabels();
}

// Read on the first visit of the IPA view; a list that does not exist yet starts empty.
void KlavimoWindow::loadIpaList() {
    // A set ipaPath_ means the list was read already. It is set before the existence check, so a
    // missing file is not looked for again, and save writes to that path.
    if (ipaPath_) return;
    ipaPath_ = keyboard::ipaKeyListFile();
    std::error_code error;
    if (!std::filesystem::exists(*ipaPath_, error)) return;
    if (const auto message = ipaList_.load(*ipaPath_)) env::messageBox("!" + *message);
}

void KlavimoWindow::showIpaLabels() {
    std::vector<std::pair<QString, QString>> labels;
    // Labels are built in germanKeys order, which the picture indexes as key - 1; each German
    // character is converted to Unicode and looked up in the IPA list.
    for (const keyboard::GermanKey& key : keyboard::germanKeys()) {
        const auto ipa = [this](char german) {
            const std::u32string signs =
                ipaList_.ipaFor(text::toUnicode(static_cast<unsigned char>(german), text::CodePage::Western1252));
            return QString::fromUcs4(signs.data(), qsizetype(signs.size()));
        };
        labels.emplace_back(ipa(key.shifted), ipa(key.unshifted));
    }
    picture_->setIpaLabels(std::move(labels));
}

void KlavimoWindow::dropIpaSign(int key, bool lowerHalf, char32_t sign) {
    const keyboard::GermanKey& german = keyboard::germanKey(key);
    // The sign is tied to the German character typed by the half of the key that was hit.
    const char typed = lowerHalf ? german.unshifted : german.shifted;
    // Holding Shift while dropping passes append as true to the list.
    const bool append = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    ipaList_.drop(text::toUnicode(static_cast<unsigned char>(typed), text::CodePage::Western1252), sign, append);
    // The same flag marks layout edits, so askToSave saves whichever view is current.
    modified_ = true;
    showIpaLabels();
}

void KlavimoWindow::editOwnLayout() {
    // Starting from another Cyrillic layout copies its table over the own layout after a yes, only
    // in memory until saved, and shows the own layout as modified.
    if (view_ == View::Layout && layout_ != keyboard::kOwnLayout) {
        const std::string name = text::de(keyboard::kLayoutNames[layout_].caption);
        const std::string question = "Wollen Sie aufbauend auf der Belegung \"" + name +
                                     de("\" Ihre neue Tastaturbelegung gestalten?\r(Bei \"Ja\" wird Ihre "
                                        "bisherige benutzerdefinierte Belegung überschrieben!)");
        if (env::messageBox(question, env::BoxButtons::YesNo) != env::BoxAnswer::Yes) return;
        tables_[keyboard::kOwnLayout] = tables_[layout_];
        planes_ = keyboard::translatedPlanes(tables_[keyboard::kOwnLayout]);
        layout_ = keyboard::kOwnLayout;
        modified_ = true;
        // Because layout_ is already the own layout and modified_ is set, selectLayout keeps the
        // planes just translated instead of translating them again.
        selectLayout(keyboard::kOwnLayout);
    } else if (view_ == View::German) {
        env::messageBox(de("Eine eigene Belegung wird auf einer kyrillischen Belegung aufgebaut; "
                           "wählen Sie zuerst eine im Menü \u201EKyrillisch\u201C."));
        return;
    }
    // From the own layout or the IPA view the special-character table opens directly; it is
    // created the first time it is needed.
    if (!specialChars_) {
        specialChars_ = new SpecialCharWindow(this);
        connect(specialChars_, &SpecialCharWindow::helpRequested, this, [this] { showHelp(kHelpOwnLayout); });
    }
    specialChars_->setAttribute(Qt::WA_DeleteOnClose);
    // The table opens on the IPA charset in the IPA view and on Cyrillic otherwise.
    specialChars_->chooseCharset(view_ == View::Ipa ? "IPAa" : "Kyrillisch");
    specialChars_->show();
    specialChars_->raise();
}

void KlavimoWindow::dropCharacter(int key, bool lowerHalf, char32_t character) {
    // The accent key is refused in every view before anything else is checked.
    if (key == keyboard::kAccentKey) {
        env::messageBox(de("Diese Taste ist für Akzente reserviert.\rEine Neubelegung durch den Anwender ist nicht erlaubt."));
        return;
    }
    if (view_ == View::Ipa) {
        dropIpaSign(key, lowerHalf, character);
        return;
    }
    // Outside the IPA view, only the own layout shown as a layout takes characters.
    if (view_ != View::Layout || layout_ != keyboard::kOwnLayout) {
        env::messageBox(de("Zeichen lassen sich nur auf die benutzerdefinierte Belegung legen "
                           "(Menü \u201EBearbeiten\u201C)."));
        return;
    }
    // The dropped code point must map to a CP1251 byte; a negative result means it has none.
    const int byte = text::fromUnicode(character, text::CodePage::Cyrillic1251);
    if (byte < 0) {
        std::string shown;
        text::appendUtf8(shown, character);
        env::messageBox("!" + de("Das Zeichen \u201E") + shown +
                        de("\u201C gibt es im kyrillischen Zeichensatz der Belegungsdatei nicht;\r"
                           "es kann auf keine Taste gelegt werden."));
        return;
    }
    keyboard::dropCharacter(planes_, key, lowerHalf, static_cast<char>(byte));  // the accent key was refused above
    modified_ = true;
    // Only the picture is redrawn; the title keeps the own layout's name.
    picture_->show(planes_, true, true);
}

bool KlavimoWindow::save() {
    // In the IPA view saving writes only the IPA list, to the path set when the view was entered,
    // and records that path.
    if (view_ == View::Ipa) {
        if (const auto message = ipaList_.save(*ipaPath_)) {
            env::messageBox("!" + *message);
            return false;
        }
        keyboard::rememberIpaKeyListFile(*ipaPath_);
        modified_ = false;
        return true;
    }
    // The work is done on a copy, so tables_ stays as it was if writing fails.
    keyboard::LayoutTables changed = tables_;
    if (view_ == View::Layout && layout_ == keyboard::kOwnLayout)
        changed[keyboard::kOwnLayout] = keyboard::tableFromPlanes(planes_, tables_[keyboard::kOwnLayout]);
    if (const auto message = keyboard::saveLayoutFile(layoutPath_, changed)) {
        env::messageBox("!" + *message);
        return false;
    }
    tables_ = changed;
    modified_ = false;
    return true;
}

bool KlavimoWindow::exportToDesktop() {
    if (view_ != View::Layout) {
        env::messageBox(de("Exportiert wird eine kyrillische Belegung; wählen Sie zuerst eine im Menü \u201EKyrillisch\u201C."));
        return false;
    }
    // The own layout exports with its unsaved edits; other layouts export their table as loaded.
    const keyboard::Table table = layout_ == keyboard::kOwnLayout
                                      ? keyboard::tableFromPlanes(planes_, tables_[keyboard::kOwnLayout])
                                      : tables_[layout_];
    const std::string folder = xkbConfigFolder();
    const std::string description =
        "Russisch (" + std::string(keyboard::kLayoutNames[layout_].caption) + ", Klavimo)";
    std::error_code error;
    // The symbols folder is created first; a creation error and a failed write give the same
    // message.
    std::filesystem::create_directories(folder + "/symbols", error);
    if (error || !stream::replaceFileContent(folder + "/symbols/" + kXkbName,
                                             keyboard::xkbSymbols(table, kXkbName, description), stream::userFileMode())) {
        env::messageBox("!" + de("Die Tastaturbelegung konnte nicht nach \u201E") + folder + "/symbols/" + kXkbName +
                        de("\u201C geschrieben werden."));
        return false;
    }
    env::messageBox(de("Die Belegung steht jetzt in ") + folder + "/symbols/" + kXkbName + ".\r" +
                    de(keyboard::xkbInstallHint(folder, kXkbName)));
    return true;
}

bool KlavimoWindow::askToSave() {
    // With no edits, nothing is asked.
    if (!modified_) return true;
    switch (env::messageBox(de("Die benutzerdefinierte Tastaturbelegung wurde geändert.\r"
                               "Wollen Sie die neue Belegung speichern?"),
                            env::BoxButtons::YesNoCancel)) {
        // Yes lets the window close only if saving succeeded; Cancel and any other answer keep it
        // open.
        case env::BoxAnswer::Yes: return save();
        case env::BoxAnswer::No: return true;
        default: return false;
    }
}

void KlavimoWindow::closeEvent(QCloseEvent* event) {
    // Every close attempt clears the DDE close request, whether or not the close goes through.
    closeRequested_ = false;
    if (!askToSave()) {
        event->ignore();
        return;
    }
    // Only the position is stored here; the height is stored on every resize.
    env::writeInteger(kPlace, "Left", x());
    env::writeInteger(kPlace, "Top", y());
    if (specialChars_) specialChars_->close();
    event->accept();
}

void KlavimoWindow::conversationEnded() {
    // The close is queued with a zero timer, so it runs after the current handler returns.
    if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

// The picture keeps keys square: the window is fifteen keys wide, as the screen allows.
void KlavimoWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The resize this causes comes back here with a matching width and stops there.
    const int wanted = fittingWidth(event->size().height());
    if (wanted != event->size().width()) resize(wanted, height());
    env::writeInteger(kPlace, "Height", height());
}

// From the window height alone: the picture's own size is not laid out yet while resizing.
int KlavimoWindow::fittingWidth(int windowHeight) const {
    // The frame width on both sides plus the 2 pixels of the panel layout's 1-pixel margins.
    const int frame = 2 * static_cast<QFrame*>(centralWidget())->frameWidth() + 2;
    const int status = keyboardWarningShown() ? statusBar()->sizeHint().height() : 0;
    const int pictureHeight = windowHeight - menuBar()->sizeHint().height() - status - frame;
    int u = keyboard::keySize(pictureHeight);
    // Room is the distance from the window's left edge to the right edge of the available screen;
    // without a screen the key size is kept.
    const int room = screen() ? screen()->availableGeometry().right() - x() - frame : 15 * u;
    // Example: a height giving u = 60 needs 900 pixels, so with 750 of room u becomes 50; a lack
    // of room never takes u below 10.
    if (room < 15 * u) u = std::max(10, room / 15);
    // Fifteen keys plus 4 pixels, as in the picture's minimum width, plus the frame.
    return 15 * u + 4 + frame;
}

void KlavimoWindow::setOnTop(bool on) {
    // Changing window flags hides a shown window, so it is shown again; at start-up it is also
    // shown when the stored flag differs from the new one.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (isVisible() || on != env::readBool(kPlace, "onTop", false)) show();
    env::writeBool(kPlace, "onTop", on);
}

void KlavimoWindow::bringToFront() {
    // A minimized window is restored before it is raised.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void KlavimoWindow::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) printTo(printer);
}

// The caption, and below it the picture as it shows at a height of 400 pixels, across the page.
void KlavimoWindow::printTo(QPrinter& printer) {
    // The image is fifteen keys plus 4 pixels wide at the print height, painted by the same
    // routine the screen uses.
    const int u = keyboard::keySize(kPrintHeight);
    QImage image(15 * u + 4, kPrintHeight, QImage::Format_RGB32);
    {
        QPainter onImage(&image);
        // The inner scope ends the image painter before the image is drawn on the printer.
        picture_->paintKeyboard(onImage, image.size());
    }
    QPainter painter(&printer);
    // Dots per inch times 100/254 gives the dots in one centimetre, for example 236 at 600 dpi;
    // the caption starts 2 c from the left and 1 c down.
    const int c = printer.resolution() * 100 / 254;
    QFont caption("DejaVu Sans");
    caption.setPointSize(10);
    painter.setFont(caption);
    painter.drawText(2 * c, c, windowTitle());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The picture starts one and a half caption lines below the caption's top.
    const int top = c + QFontMetrics(caption, &printer).height() * 3 / 2;
    const int width = page.width() - 2 * c;
    // Scaled to the page width less 2 c, with the height kept in proportion.
    painter.drawImage(QRect(2 * c, top, width, width * image.height() / image.width()), image);
}

}  // namespace nerq::klavimo
