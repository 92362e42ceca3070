#pragma once
// T_KbdKyr, the main window of the layout tool: the keyboard picture of the shown layout, the
// menus to switch among the layouts and the German and IPA views, the own layout built by
// dropping characters on keys, saving it into the shared layout file, and printing.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "apps/klavimo/character_table_window.h"
#include "apps/klavimo/help_window.h"
#include "keyboard/desktop_keyboard.h"
#include "keyboard/ipa_key_list.h"
#include "keyboard/key_planes.h"
#include "keyboard/layout_tables.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPrinter;
class QTimer;

namespace nerq::klavimo {

class KeyboardPicture;

// What the picture shows: one of the five layouts, or a comparison view.
enum class View { Layout, German, Ipa };

class KlavimoWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings and the layout file at `layoutPath` and shows the stored layout.
    explicit KlavimoWindow(std::string layoutPath);
    ~KlavimoWindow() override;

    void selectLayout(int layout);
    void showGerman();
    void showIpa();
    // "&Bearbeiten": starts the own layout (asking first unless it is shown) and opens the table.
    void editOwnLayout();
    // A character dropped on a key (half: the unshifted one when `lowerHalf`).
    void dropCharacter(int key, bool lowerHalf, char32_t character);
    // "&Speichern": false when the file could not be written (the learner was told why).
    bool save();
    // "Als Tastaturbelegung des Systems exportieren…": the shown layout as the desktop layout
    // "nerq" in $XDG_CONFIG_HOME/xkb/symbols, with the lines that install it. False when it
    // could not be written or no Cyrillic layout is shown (the learner was told).
    bool exportToDesktop();
    void printTo(QPrinter& printer);
    void bringToFront();
    // The DDE macro "C…" asks the window to close once its conversation ends.
    void requestClose() { closeRequested_ = true; }
    void conversationEnded();
    // The help page at one of its parts: 1000 the tool, 1010 the layouts, 1020 the own layout.
    void showHelp(int context);
    // Asks the desktop for its keyboard (as the window does when it becomes active and once a
    // second) and shows the warning in the status line when the layout is not German.
    void checkKeyboard();
    // Where the desktop's keyboard state comes from (tests give their own).
    void setKeyboardProbe(std::function<keyboard::KeyboardState()> probe) { keyboardProbe_ = std::move(probe); }
    bool keyboardWarningShown() const;
    HelpWindow* helpWindow() { return help_; }

    View view() const { return view_; }
    const keyboard::IpaKeyList& ipaList() const { return ipaList_; }
    int layout() const { return layout_; }
    bool modified() const { return modified_; }
    const keyboard::KeyPlanes& planes() const { return planes_; }
    KeyboardPicture& picture() { return *picture_; }
    SpecialCharWindow* specialCharWindow() { return specialChars_; }
    QAction* action(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildKeyboardWarning();
    void showAbout();
    int fittingWidth(int windowHeight) const;
    void loadSettings();
    void loadLayoutFile();
    void showPlanes(const keyboard::KeyPlanes& planes, bool cyrillic, bool markGerman, const QString& name);
    bool askToSave();
    void print();
    void setOnTop(bool on);
    void loadIpaList();
    void showPlanesOnly();
    void showIpaLabels();
    void dropIpaSign(int key, bool lowerHalf, char32_t sign);

    std::string layoutPath_;
    keyboard::LayoutTables tables_{};
    keyboard::KeyPlanes planes_;
    View view_ = View::Layout;
    int layout_ = 0;
    bool modified_ = false;
    bool closeRequested_ = false;
    KeyboardPicture* picture_ = nullptr;
    QActionGroup* layoutGroup_ = nullptr;
    QAction* onTop_ = nullptr;
    QPointer<SpecialCharWindow> specialChars_;
    QPointer<HelpWindow> help_;
    QMenu* cyrillicMenu_ = nullptr;
    QLabel* keyboardWarning_ = nullptr;
    QTimer* keyboardTimer_ = nullptr;
    std::function<keyboard::KeyboardState()> keyboardProbe_;
    keyboard::IpaKeyList ipaList_;
    std::optional<std::string> ipaPath_;  // set once the list was read
};

}  // namespace nerq::klavimo
