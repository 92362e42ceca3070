#pragma once
// T_Vokara: the speech engine's main window. It shows which dictionary is open, the protocol
// of incoming commands and of the words said, and a test bar for trying a dictionary by hand.
// Mostly the viewer drives it and the learner never sees it.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/vokara/protocol_pane.h"
#include "speech/engine/engine_ports.h"
#include "widgets/queued_message_sink.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QPlainTextEdit;
class QSplitter;
class QWidget;

namespace nerq::speech::engine {
class SpeechEngine;
}
namespace nerq::widgets {
class TDirDlg;
class THistEditKyr;
}

namespace nerq::vokara {

class VokaraWindow : public QMainWindow, public speech::engine::EngineWindow {
    Q_OBJECT
public:
    // Loads the window's settings; the first protocol line is the command line.
    explicit VokaraWindow(const std::string& commandLine);

    // Every box of the program: shown one at a time after the call that raised it has been
    // answered. Install it as the program's message sink.
    const std::shared_ptr<widgets::QueuedMessageSink>& messageBoxes() const { return boxes_; }

    // The engine the test bar and the menu drive.
    void setEngine(speech::engine::SpeechEngine* engine) { engine_ = engine; }
    void loadHistory();
    // Minimised and without a taskbar button ("/m").
    void startMinimised();
    // F3: shows or hides the "&Ansicht" menu.
    void toggleViewMenu();
    // A second start of the program asks the running one to come to the front.
    void bringToFront();
    // Asks for an index file of a talking dictionary; empty when the learner cancels. A file
    // dialog unless a test puts something else in its place.
    void setDictionaryChooser(std::function<std::string()> chooser) { chooseDictionaryFile_ = std::move(chooser); }
    // The folder chooser of the recordings' import and export, in front of the window; nothing
    // when the learner cancels. Its size stays as the learner left it.
    std::optional<std::string> chooseFolder(const std::string& caption, const std::string& startFolder);

    void setDictionaryLabel(const std::string& utf8) override;
    void addCommandLine(const std::string& line) override;
    std::size_t commandLineCount() const override;
    void clearCommandLines() override;
    void addSpokenWords(const std::vector<std::string>& lines) override;
    void clearSpokenWords() override;
    bool shiftHeld() const override;
    void showWindow(bool visible) override;
    void showMessage(const std::string& utf8) override;
    void startQuitTimer() override;
    void closeProgram() override;

    // The protocols are shown after the call that changed them has been answered, at most every
    // 50 ms, and only while they can be seen (shown, window not minimised); this shows what is
    // pending now.
    void updateProtocols();

    // For tests and the screenshot: the parts as they stand.
    QLabel* dictionaryLabel() const { return label_; }
    QPlainTextEdit* commandProtocol() const { return memo1_; }
    QPlainTextEdit* spokenProtocol() const { return memo2_; }
    QWidget* testBar() const { return panelTest_; }
    QAction* testBarAction() const { return testBarAction_; }
    QAction* protocolAction() const { return protocolAction_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QAction* openDictionaryAction() const { return openAction_; }
    QPushButton* openDictionaryButton() const { return openButton_; }
    widgets::THistEditKyr* historyEdit() const { return histEdit_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopPanel(QWidget* parent);
    QWidget* buildTestBar();
    void buildMenu();
    void loadSettings();
    void storeSettings();
    void applyLayout();
    void toggleTestBar();
    void toggleProtocol();
    void showProperties();
    void runMacroTest();
    void runTypedLine();
    void openChosenDictionary();
    void protocolChanged();
    bool protocolsSeen() const;
    void showPendingProtocols();

    std::shared_ptr<widgets::QueuedMessageSink> boxes_;
    speech::engine::SpeechEngine* engine_ = nullptr;
    QLabel* label_ = nullptr;
    QWidget* panel2_ = nullptr;
    QWidget* panelTest_ = nullptr;
    widgets::THistEditKyr* histEdit_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QPlainTextEdit* memo2_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* testBarAction_ = nullptr;
    QAction* protocolAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QPushButton* openButton_ = nullptr;
    std::unique_ptr<ProtocolPane> commands_;
    std::unique_ptr<ProtocolPane> spoken_;
    QTimer protocolTimer_;
    QElapsedTimer sinceProtocolUpdate_;
    std::function<std::string()> chooseDictionaryFile_;
    widgets::TDirDlg* folderDialog_ = nullptr;
    int protocolHeight_ = 100;
};

// Where the window keeps its settings, relative to the program key.
inline constexpr const char* kSettingsPlace = "_Vokara";
// The window's title; message boxes without a caption of their own show it too.
inline constexpr const char* kWindowTitle = "Speech Engine";

}  // namespace nerq::vokara
