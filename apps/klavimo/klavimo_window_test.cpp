// The main window offscreen: the layouts on the picture, the menus and shortcuts, the own
// layout built by drops and saved into the file the typing controls read, closing, printing.
#include "apps/klavimo/klavimo_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include "apps/klavimo/character_grid.h"
#include "apps/klavimo/klavimo_instance.h"
#include "apps/klavimo/keyboard_picture.h"
#include "apps/klavimo/character_table_window.h"
#include "common/env/keyboard_layout.h"
#include "common/env/keyboard_layout_file.h"
#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/registry/registry_test_folder.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/cyrillic_letters.h"
#include "keyboard/layout_file_store.h"

namespace nerq::klavimo {
namespace {

// With NERQ_SCREENSHOT_DIR set, the printed page is kept there to be looked at.
void keepForLooking(const std::string& pdf) {
    // Copies only when the variable is set; the copy keeps the file's own name and replaces one
    // left by an earlier run.
    if (const char* dir = std::getenv("NERQ_SCREENSHOT_DIR"))
        std::filesystem::copy_file(pdf, std::string(dir) + "/" + std::filesystem::path(pdf).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}

using text::cyr;

// The fixture gives each test its own layout file, written from the bundled layouts, and a
// recorder for message boxes. The recorder keeps every box's text and hands out the answers a test
// pushes beforehand, so no dialog waits for a click.
class Klavimo : public ::testing::Test {
protected:
    // The file is written before any window is built, because each KlavimoWindow reads it in its
    // constructor.
    Klavimo() { files.write("klavimo.klo", keyboard::layoutFileBytes(keyboard::bundledLayouts())); }
    std::string path() const { return files.path("klavimo.klo"); }

    registry::testing::RegistryTestFolder registryFolder;
    stream::TestFolder files;
    env::RecordedMessages boxes;
};

// One row of the shortcut table: the key sequence pressed, the layout index expected, a key number
// counted from 1, the characters expected on that key's upper and lower plane, and the window
// title.
struct ShownKey {
    const char* shortcut;
    int layout;
    int key;
    char upper, lower;
    const char* caption;
    // Names the parameter in gtest's output by shortcut and key, so the two Ctrl+O rows are told
    // apart: "Ctrl+O key 14" and "Ctrl+O key 47".
    friend void PrintTo(const ShownKey& c, std::ostream* out) { *out << c.shortcut << " key " << c.key; }
};

class LayoutsOnThePicture : public Klavimo, public ::testing::WithParamInterface<ShownKey> {};

// Each row presses its shortcut on the shown window, then checks the layout, the planes, the title
// and the selection the typing controls read. A message box would mean the shortcut failed
// somewhere.
TEST_P(LayoutsOnThePicture, ShortcutShowsTheLayout) {
    const ShownKey& c = GetParam();
    KlavimoWindow window(path());
    window.show();
    // Key events only reach the menu shortcuts once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keySequence(&window, QKeySequence(c.shortcut));
    EXPECT_EQ(window.layout(), c.layout);
    EXPECT_EQ(window.view(), View::Layout);
    // Key numbers count from 1 and the planes from 0, so key 14 is read at index 13.
    EXPECT_EQ(window.planes().upper[c.key - 1], c.upper);
    EXPECT_EQ(window.planes().lower[c.key - 1], c.lower);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
    // The chosen layout is stored where the typing controls read it; the test reads it back
    // through env with -1 as the argument.
    EXPECT_EQ(env::readSelectedLayout(-1), c.layout);  // the typing controls follow
    EXPECT_TRUE(boxes.messages().empty());
}

// cyr turns a Cyrillic letter into the char value the planes hold. Layout 2 appears twice, so two
// keys of the same layout are checked.
INSTANTIATE_TEST_SUITE_P(Shortcuts, LayoutsOnThePicture, ::testing::Values(
    ShownKey{"Ctrl+K", 0, 14, cyr(U'Я'), cyr(U'я'), "Tastaturbelegung \"empfohlene Belegung\""},
    ShownKey{"Ctrl+A", 1, 19, cyr(U'З'), cyr(U'з'), "Tastaturbelegung \"Ähnlichkeit\""},
    ShownKey{"Ctrl+O", 2, 14, cyr(U'Й'), cyr(U'й'), "Tastaturbelegung \"russisches Original\""},
    ShownKey{"Ctrl+O", 2, 47, cyr(U'Ю'), cyr(U'ю'), "Tastaturbelegung \"russisches Original\""},
    ShownKey{"Ctrl+T", 3, 40, cyr(U'Ж'), cyr(U'ж'), "Tastaturbelegung \"Transliteration\""},
    ShownKey{"Ctrl+B", 4, 14, cyr(U'Я'), cyr(U'я'), "Tastaturbelegung \"benutzerdefiniert\""}));

// Ctrl+D switches to the German view, where key 14 shows 'q'. IPA is reached by triggering its
// action, since no shortcut is checked for it.
TEST_F(Klavimo, GermanAndIpaViewsShowTheGermanKeys) {
    KlavimoWindow window(path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keySequence(&window, QKeySequence("Ctrl+D"));
    EXPECT_EQ(window.view(), View::German);
    // Key 14, read at index 13.
    EXPECT_EQ(window.planes().lower[13], 'q');
    EXPECT_EQ(window.windowTitle(), "Tastaturbelegung \"Deutsch\"");
    window.action("IPA")->trigger();
    EXPECT_EQ(window.view(), View::Ipa);
    EXPECT_EQ(window.windowTitle(), "Tastaturbelegung \"IPA\"");
}

// The window is never shown here: the actions exist once the window is built and are found by
// object name. Texts with umlauts or ß need fromUtf8.
TEST_F(Klavimo, MenusCarryTheirShortcuts) {
    KlavimoWindow window(path());
    const std::pair<const char*, const char*> expected[] = {{"Speichern", "Ctrl+S"}, {"Drucken", "Ctrl+P"},
                                                            {"Deutsch", "Ctrl+D"}, {"Layout3", "Ctrl+T"}};
    for (const auto& [name, keys] : expected) {
        ASSERT_TRUE(window.action(name)) << name;
        EXPECT_EQ(window.action(name)->shortcut(), QKeySequence(keys)) << name;
    }
    EXPECT_EQ(window.action("Layout1")->text(), QString::fromUtf8("&Ähnlichkeit"));
    EXPECT_EQ(window.action("Schliessen")->text(), QString::fromUtf8("S&chließen"));
}

// The whole road: start from the original, drop ж on A and a sign on the lower half of 2, save,
// and the typing controls' reader types ж for a under the own layout.
TEST_F(Klavimo, OwnLayoutBuiltByDropsIsSavedForTheTypingControls) {
    // Layout 2, the original, is the one the own layout starts from.
    KlavimoWindow window(path());
    window.selectLayout(2);
    // editOwnLayout asks before replacing the own layout, so the Yes answer must be queued first.
    boxes.answers().push_back(env::BoxAnswer::Yes);
    window.editOwnLayout();
    ASSERT_EQ(boxes.messages().size(), 1u);
    // The question names the layout being copied.
    EXPECT_NE(boxes.texts()[0].find("Belegung \"russisches Original\" Ihre neue"), std::string::npos);
    EXPECT_EQ(window.layout(), 4);
    EXPECT_TRUE(window.modified());
    ASSERT_TRUE(window.specialCharWindow());
    // A lowercase letter dropped on the upper half fills both planes. The upper plane gets Ж, and
    // the typing check below finds ж for 'a'.
    window.dropCharacter(26, false, U'ж');
    // A drop on the lower half changes only the lower plane.
    window.dropCharacter(2, true, U'!');
    EXPECT_EQ(window.planes().upper[25], cyr(U'Ж'));
    EXPECT_EQ(window.planes().lower[1], '!');
    EXPECT_EQ(window.planes().upper[1], '!');  // the original's upper plane of 2 stays
    ASSERT_TRUE(window.save());
    EXPECT_FALSE(window.modified());

    // The typing reader gets the file's path through a callback and translates each typed
    // character by layout index. Here 4 is the own layout.
    env::KeyboardLayout typing([this] { return path(); });
    EXPECT_EQ(typing.translate('a', 4), cyr(U'ж'));
    EXPECT_EQ(typing.translate('A', 4), cyr(U'Ж'));
    EXPECT_EQ(typing.translate('1', 4), '!');
    EXPECT_EQ(typing.translate('q', 4), cyr(U'й'));  // from the original
    EXPECT_EQ(typing.translate('a', 2), cyr(U'ф'));  // the other layouts stay
}

// With No, the shown layout 3 stays, nothing is marked modified, and no character table opens.
TEST_F(Klavimo, AnsweringNoKeepsTheOwnLayout) {
    KlavimoWindow window(path());
    window.selectLayout(3);
    boxes.answers().push_back(env::BoxAnswer::No);
    window.editOwnLayout();
    EXPECT_EQ(window.layout(), 3);
    EXPECT_FALSE(window.modified());
    EXPECT_FALSE(window.specialCharWindow());
}

// One refused drop: a label for the test name, the key, the character, and a piece of the message
// expected.
struct RefusedDrop {
    const char* what;
    int key;
    char32_t character;
    const char* message;
    friend void PrintTo(const RefusedDrop& c, std::ostream* out) { *out << c.what; }
};

class RefusedDrops : public Klavimo, public ::testing::WithParamInterface<RefusedDrop> {};

// Layout 4 is already shown, so editOwnLayout asks nothing. The planes are copied and the recorder
// cleared, so the only box counted is the one the drop causes.
TEST_P(RefusedDrops, TellWhyAndChangeNothing) {
    KlavimoWindow window(path());
    window.selectLayout(4);
    window.editOwnLayout();
    const keyboard::KeyPlanes before = window.planes();
    boxes.clear();
    window.dropCharacter(GetParam().key, true, GetParam().character);
    EXPECT_EQ(window.planes(), before);
    EXPECT_FALSE(window.modified());
    ASSERT_EQ(boxes.messages().size(), 1u);
    // The recorded text is converted with displayText before searching, because the expected
    // pieces contain umlauts written in UTF-8.
    EXPECT_NE(env::displayText(boxes.texts()[0]).find(GetParam().message), std::string::npos) << boxes.texts()[0];
}

// Key 13 is kept for accents; č has no place in the Cyrillic code page.
INSTANTIATE_TEST_SUITE_P(Drops, RefusedDrops, ::testing::Values(
    RefusedDrop{"accent key", 13, U'ж', "Diese Taste ist für Akzente reserviert."},
    RefusedDrop{"not in the Cyrillic code page", 26, U'č', "gibt es im kyrillischen Zeichensatz"}));

// The IPA view: signs dropped on a key's half go into the IPA key list, with Shift appended;
// saving writes the list and remembers its place.
TEST_F(Klavimo, IpaViewEditsAndSavesTheIpaKeyList) {
    // Writes the IPA list file and stores its path in the settings before the window is built.
    const std::string list = files.write("IPAkey.txt", "a\xC9\x91\r\n");  // aɑ
    env::writeString("E\\_IPAKlavimo", "", list);
    KlavimoWindow window(path());
    window.showIpa();
    window.editOwnLayout();
    ASSERT_TRUE(window.specialCharWindow());
    EXPECT_EQ(window.specialCharWindow()->grid().character(0x83), U'ɓ');  // the IPA set is shown
    window.dropCharacter(26, false, U'ʌ');  // upper half of a: the line of A
    window.dropCharacter(26, true, U'a');   // lower half: replaces ɑ
    window.dropCharacter(13, true, U'ʌ');   // the accent key stays free
    // The upper-half drop added a line for 'A'; the lower-half drop replaced the sign on 'a'.
    EXPECT_EQ(window.ipaList().ipaFor(U'A'), U"ʌ");
    EXPECT_EQ(window.ipaList().ipaFor(U'a'), U"a");
    ASSERT_TRUE(window.save());
    // The saved file keeps the existing 'a' line and appends the 'A' line after it, each ending in
    // CR LF.
    EXPECT_EQ(files.read(list), "a\x61\r\nA\xCA\x8C\r\n");
    // Saving stores the list's path under its own settings entry.
    EXPECT_EQ(env::readStringSplit("R\\_IpaKlavimo", 4096), list);
    EXPECT_EQ(boxes.messages().size(), 1u);  // only the accent key's
}

// No editOwnLayout is needed: a drop while layout 4 is shown already marks it modified.
TEST_F(Klavimo, ClosingAModifiedLayoutAsks) {
    KlavimoWindow window(path());
    window.selectLayout(4);
    window.show();
    window.dropCharacter(26, false, U'ж');
    // Two answers, used in order by the two close attempts below.
    boxes.answers() = {env::BoxAnswer::Cancel, env::BoxAnswer::No};
    EXPECT_FALSE(window.close());  // Cancel keeps the window
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());   // No closes without saving
    // Answering No leaves the file exactly as the fixture wrote it.
    EXPECT_EQ(files.read(path()), keyboard::layoutFileBytes(keyboard::bundledLayouts()));
    EXPECT_NE(boxes.texts()[0].find("Wollen Sie die neue Belegung speichern?"), std::string::npos);
}

// A file of 7 bytes instead of 1280 is reported with its size, and the planes fall back to the
// German keys ('q' on key 14). A missing file gives a different message.
TEST_F(Klavimo, AnUnusableLayoutFileIsNamedAndLeavesTheCharactersAsTyped) {
    files.write("klavimo.klo", "zu kurz");
    KlavimoWindow window(path());
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_NE(boxes.texts()[0].find("hat nur 7 Bytes statt 1280"), std::string::npos);
    EXPECT_EQ(window.planes().lower[13], 'q');
    const auto missing = files.path("fehlt.klo");
    boxes.clear();
    KlavimoWindow without(missing);
    ASSERT_EQ(boxes.messages().size(), 1u);
    // rfind with position 0 checks that the text starts with this English phrase.
    EXPECT_EQ(boxes.texts()[0].rfind("Keyboard layout not found", 0), 0u);
}

// handleInstanceMessage returns 1 when it takes a message. The same name with other numbers is
// either taken but out of range, changing nothing, or refused with 0.
TEST_F(Klavimo, InstanceMessagesSelectAndCloseMacrosAreRecognised) {
    KlavimoWindow window(path());
    EXPECT_EQ(handleInstanceMessage(window, instanceMessage(3)), 1);
    EXPECT_EQ(window.layout(), 3);
    EXPECT_EQ(handleInstanceMessage(window, {"KlavimoPrevInst", 2, 7}), 1);  // out of range: no change
    EXPECT_EQ(window.layout(), 3);
    EXPECT_EQ(handleInstanceMessage(window, {"KlavimoPrevInst", 3, 1}), 0);
    EXPECT_EQ(window.layout(), 3);
    // Only a whole macro that closes counts: "[Close]" or "c". A batch with another command first,
    // an empty one, or empty brackets does not.
    for (const auto& [macro, closes] : std::vector<std::pair<std::string, bool>>{
             {"[Close]", true}, {"c", true}, {"[Zeigen]\r\nClose", false}, {"", false}, {"[]", false}})
        EXPECT_EQ(isCloseMacro(macro), closes) << macro;
}

TEST_F(Klavimo, ExportsTheShownLayoutForTheDesktop) {
    // Points the config directory into the test folder. It is unset again right after the export,
    // so later tests do not see it.
    setenv("XDG_CONFIG_HOME", files.path("config").c_str(), 1);
    KlavimoWindow window(path());
    window.showGerman();
    // The German view is refused, because only a Cyrillic layout can be exported.
    EXPECT_FALSE(window.exportToDesktop());  // only a Cyrillic layout
    window.selectLayout(4);
    window.dropCharacter(26, false, U'щ');
    boxes.clear();
    ASSERT_TRUE(window.exportToDesktop());
    unsetenv("XDG_CONFIG_HOME");
    const std::string symbols = files.read(files.path("config/xkb/symbols/nerq"));
    // AC01 is the key of 'a'. U0449 and U0429 are the code points of щ and Щ, lower then upper.
    // The export takes the planes as shown, without saving them first.
    EXPECT_NE(symbols.find("key <AC01> { [ U0449, U0429 ] };"), std::string::npos) << symbols;  // the edit, unsaved
    ASSERT_EQ(boxes.messages().size(), 1u);
    // The one message tells which setxkbmap line loads the layout from the written directory.
    EXPECT_NE(boxes.texts()[0].find("setxkbmap -I" + files.path("config/xkb") + " -layout de,nerq"), std::string::npos);
}

// Prints layout 2 into a PDF. The file must start with "%PDF" and be larger than an empty page,
// which shows the picture was drawn.
TEST_F(Klavimo, PrintsThePictureToPdf) {
    KlavimoWindow window(path());
    window.selectLayout(2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(files.path("belegung.pdf")));
    window.printTo(printer);
    const std::string pdf = files.read(files.path("belegung.pdf"));
    keepForLooking(files.path("belegung.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_GT(pdf.size(), 5000u);  // the picture is in it
}

}  // namespace
}  // namespace nerq::klavimo

namespace nerq::klavimo {
namespace {

// The red status line follows the desktop's keyboard, and the picture keeps its square keys.
TEST_F(Klavimo, WarnsWhileTheDesktopKeyboardIsNotGerman) {
    using keyboard::KeyboardState;
    // The probe returns whatever `state` holds at each call, so the loop below drives the warning
    // step by step.
    KlavimoWindow window(path());
    KeyboardState state = KeyboardState::German;
    window.setKeyboardProbe([&state] { return state; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The key size before any warning is the upper bound for every later step.
    const int keyWidth = window.picture().keySize();
    for (const auto& [now, warns] : std::vector<std::pair<KeyboardState, bool>>{
             {KeyboardState::NotGerman, true}, {KeyboardState::German, false},
             {KeyboardState::NotGerman, true}, {KeyboardState::Unknown, false}}) {
        state = now;
        window.checkKeyboard();
        // Lets the layouts settle after the status bar shows or hides, before sizes are measured.
        QApplication::processEvents();
        EXPECT_EQ(window.keyboardWarningShown(), warns) << int(now);
        EXPECT_EQ(window.statusBar()->isVisible(), warns);
        EXPECT_LE(window.picture().keySize(), keyWidth);
        // Fifteen keys plus 4 pixels is the widest the picture may be. The status bar takes
        // height, so the keys shrink rather than stretch.
        EXPECT_LE(window.picture().width(), 15 * window.picture().keySize() + 4) << "keys stay square";
    }
    state = KeyboardState::NotGerman;
    window.checkKeyboard();
    // The warning label is found by its object name.
    const auto* text = window.findChild<QLabel*>("KeyboardWarning");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(),
              QString::fromUtf8("Es ist nicht die deutsche Tastatur eingestellt! (Voraussetzung für das Funktionieren!)"));
    EXPECT_TRUE(boxes.messages().empty());
}

// Offscreen there is no X server to ask: no warning.
TEST_F(Klavimo, WithoutXTheKeyboardIsNotJudged) {
    // With no probe set, the window asks the desktop itself. Offscreen that gives no verdict, so
    // no warning is shown.
    KlavimoWindow window(path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.checkKeyboard();
    EXPECT_FALSE(window.keyboardWarningShown());
}

// The help action opens the page at the tool's part. Each later context scrolls further down, and
// an unknown context such as 4711 goes back to the top.
TEST_F(Klavimo, HelpShowsThePageAtItsContext) {
    KlavimoWindow window(path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.action("Hilfe")->trigger();
    ASSERT_TRUE(window.helpWindow());
    EXPECT_TRUE(window.helpWindow()->isVisible());
    const QString page = window.helpWindow()->browser().toPlainText();
    for (const char* part : {"Menü „Tastaturbelegung“", "Menü „Kyrillisch“", "Eine eigene Belegung bauen",
                             "Das Fenster „Zeichen“", "nicht die deutsche Tastatur", "setxkbmap -I"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
    // Each context further down the page; an unknown one shows the page from the top.
    const QScrollBar* scroll = window.helpWindow()->browser().verticalScrollBar();
    const int tool = scroll->value();
    window.showHelp(1010);
    const int layouts = scroll->value();
    window.showHelp(1020);
    EXPECT_LT(tool, layouts);
    EXPECT_LT(layouts, scroll->value());
    window.showHelp(4711);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(boxes.messages().empty());  // no message instead of the help
}

// The About box's help button leaves the box (which would keep the help from taking input).
TEST_F(Klavimo, AboutBoxHelpButtonOpensTheHelp) {
    KlavimoWindow window(path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool pressed = false;
    // A zero-delay single shot runs inside the About box's modal event loop, once the box is up.
    // It clicks the button named "help" there.
    QTimer::singleShot(0, [&pressed] {
        if (auto* box = QApplication::activeModalWidget())
            if (auto* help = box->findChild<QPushButton*>("help")) {
                help->click();
                pressed = true;
            }
    });
    // trigger() returns only after the box has closed, so `pressed` and the missing modal widget
    // can be checked at once.
    window.action("Info")->trigger();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(window.helpWindow());
    EXPECT_TRUE(window.helpWindow()->isVisible());
}

}  // namespace
}  // namespace nerq::klavimo
