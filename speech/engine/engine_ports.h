#pragma once
// What the speech engine's command interpreter needs around it: the program's window, the
// viewer's window it notifies, and the animation and recordings it drives. The window and the
// bus stand behind these, so the interpreter runs headless in tests.
#include <cstdint>
#include <string>
#include <vector>

namespace nerq::speech::engine {

// The engine's window. Protocol lines are 8-bit text (CP1251, the protocols' font is Cyrillic);
// the label and messages are UTF-8.
class EngineWindow {
public:
    virtual ~EngineWindow() = default;
    virtual void setDictionaryLabel(const std::string& utf8) = 0;
    virtual void addCommandLine(const std::string& line) = 0;  // the protocol of incoming commands
    virtual std::size_t commandLineCount() const = 0;
    virtual void clearCommandLines() = 0;
    virtual void addSpokenWords(const std::vector<std::string>& lines) = 0;  // the protocol of words said
    virtual void clearSpokenWords() = 0;
    virtual bool shiftHeld() const = 0;
    virtual void showWindow(bool visible) = 0;
    // A message box centred on the window.
    virtual void showMessage(const std::string& utf8) = 0;
    // Starts the one-second timer after which a clean-up command ends the program.
    virtual void startQuitTimer() = 0;
    // Ends the program now (the "&Beenden" command).
    virtual void closeProgram() = 0;
};

// WM_COMMAND 3000 with lParam `code` to the viewer's window.
class HostNotifier {
public:
    virtual ~HostNotifier() = default;
    virtual void notify(std::int64_t hostWindow, std::int64_t code) = 0;
};

// The articulation animation. Implementations say in their reply what they did; the reply
// goes to the protocol of incoming commands when it is not empty.
class AnimationPort {
public:
    virtual ~AnimationPort() = default;
    // "[A<letter><text>]": A description file, C script section, P and S stored texts, * stop,
    // ! with N and the window, place and mode: start.
    virtual std::string command(char letter, const std::string& text) = 0;
    virtual void stop() = 0;
};

// The learner's recordings.
class RecordingPort {
public:
    virtual ~RecordingPort() = default;
    // Stops a running recording, keeping it when more than 500 ms were recorded.
    virtual void stopRecording() = 0;
    virtual std::string startRecording(const std::string& file) = 0;
    // "[C<count> <folder>]": deletes old recordings in the folder.
    virtual std::string deleteOld(const std::string& argument) = 0;
    // 'E' export, 'I' import, 'X' delete the recordings of a page.
    virtual std::string pageCommand(char letter, const std::string& path) = 0;
};

// Until the animation and the recordings arrive: every command is answered with a protocol
// line that says so, and nothing else happens.
class AbsentAnimation : public AnimationPort {
public:
    std::string command(char letter, const std::string&) override {
        return std::string("Animation (A") + letter + "): in dieser Version nicht vorhanden";
    }
    void stop() override {}
};

class AbsentRecordings : public RecordingPort {
public:
    void stopRecording() override {}
    std::string startRecording(const std::string&) override { return absent('R'); }
    std::string deleteOld(const std::string&) override { return absent('C'); }
    std::string pageCommand(char letter, const std::string&) override { return absent(letter); }

private:
    static std::string absent(char letter) {
        return std::string("Aufnahmen (") + letter + "): in dieser Version nicht vorhanden";
    }
};

}  // namespace nerq::speech::engine
