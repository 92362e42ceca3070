// vokara [DIR/WBNAME??.AIX] [/cchsN] [/m]: the speech engine. It opens the talking dictionary,
// serves the conversation Vokara/CONVSPEAK on the session bus and speaks the batches the
// viewer sends, notifying the viewer's window as the sound goes.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/vokara/vokara_animation.h"
#include "apps/vokara/vokara_bus.h"
#include "apps/vokara/vokara_instance.h"
#include "apps/vokara/vokara_window.h"
#include "audio/sdl/sdl_capture_device.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "common/env/command_word.h"
#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/single_instance.h"
#include "platform/loop/qt/qt_loop.h"
#include "speech/engine/engine_command_line.h"
#include "speech/pron_dict.h"
#include "speech/reading/dictionary_reading.h"
#include "speech/recording/file_recordings.h"
#include "tools/common/command_line.h"

namespace {

using namespace nerq;

constexpr const char* kHelp =
    "Aufruf: vokara [ORDNER/WBNAME??.AIX] [/cchsN] [/m]\n"
    "Die Sprachausgabe: öffnet das sprechende Wörterbuch, bedient die Unterhaltung Vokara/CONVSPEAK\n"
    "auf dem Sitzungsbus und spricht, was der Betrachter schickt.\n"
    "  /cchsN        Zeichensatz der Einträge ohne eigene Angabe (0 lateinisch, 204 kyrillisch)\n"
    "  /m            minimiert starten (nur mit einem Wörterbuch)\n"
    "  --help, -h    diese Hilfe\n"
    "  --version     die Version\n";

const tools::ToolInfo kTool{"vokara", kHelp, 2};

// Help, version and a mistyped option are answered before a window or the bus is needed.
std::optional<int> answerCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    for (const std::string& arg : args)
        if (arg.starts_with("-")) return tools::usageError(kTool, "unbekannte Angabe " + arg);
    return std::nullopt;
}

// The messages that reach the running engine by its single-instance name: a later start asks
// it to come to the front; the rest only with a dictionary opened at start, as the viewer
// knows it.
class InstanceMessages {
public:
    dde::MessageHandler handler() {
        return [this](const dde::WindowMessage& message) -> std::int64_t {
            if (message.name == vokara::kComeToFrontMessage) {
                if (window_) window_->bringToFront();
                return 1;
            }
            return hook_ ? hook_(message) : 0;
        };
    }
    void setWindow(vokara::VokaraWindow* window) { window_ = window; }
    void setHook(dde::MessageHandler hook) { hook_ = std::move(hook); }

private:
    vokara::VokaraWindow* window_ = nullptr;
    dde::MessageHandler hook_;
};

int runEngine(vokara::VokaraWindow& window, InstanceMessages& messages,
              const speech::engine::EngineCommandLine& options) {
    loop::QtLoop loop;
    audio::SdlWaveDevice device;
    audio::TWaver waver(loop, device);
    speech::TPronDict dictionary;
    speech::reading::DictionaryReading reading(dictionary);
    dictionary.setTextReading(&reading);
    vokara::BusHostNotifier host;
    speech::engine::SpeechEngine* enginePointer = nullptr;
    // Code 7 when an animation stops; its "P" lines speak with charset 255 and no protocol.
    vokara::VokaraAnimation animation(
        loop,
        [&] {
            if (const auto hostWindow = enginePointer->hostWindow()) host.notify(*hostWindow, vokara::kAnimationStoppedCode);
        },
        [&](const std::string& text) {
            int speaker = 255;
            dictionary.Speak(text, 255, nullptr, speaker);
        },
        &window);
    audio::SdlCaptureDevice capture;
    speech::recording::FileRecordings recordings(
        capture, loop, [&window](const std::string& caption, const std::string& startFolder) {
            return window.chooseFolder(caption, startFolder);
        });
    speech::engine::SpeechEngine engine(dictionary, waver, {window, host, animation, recordings});
    enginePointer = &engine;
    window.setEngine(&engine);
    engine.setDefaultCharset(options.charset.value_or(0));
    engine.setSoundAvailable(waver.CheckDevice());

    const bool hooked = !options.dictionary.empty();
    if (hooked) {
        if (!engine.openStartDictionary(options.dictionary)) return 1;
        messages.setHook(vokara::messageHook(engine, window));
        window.loadHistory();
    }
    dde::ConversationServer server(vokara::kService, vokara::kTopic, vokara::conversationHandlers(engine));
    if (options.minimised && hooked) window.startMinimised();
    else window.show();
    const int code = QApplication::exec();
    waver.Stop();
    dde::Bus::session().flush();  // the last notifications reach the viewer
    return code;
}

// Whatever escapes the engine is shown in the window's box before the program ends.
int runGuarded(vokara::VokaraWindow& window, InstanceMessages& messages,
               const speech::engine::EngineCommandLine& options) {
    int code = 1;
    try {
        code = runEngine(window, messages, options);
    } catch (const std::exception& error) {
        window.showMessage(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
    } catch (...) {
        window.showMessage("Unbekannter Fehler");
    }
    window.setEngine(nullptr);  // gone with runEngine
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto done = answerCommandLine(argc, argv)) return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName("vokara");
    QApplication::setApplicationDisplayName("Vokara");
    QGuiApplication::setDesktopFileName("org.nerq.Vokara");
    env::setCommandLine(argc, argv);
    env::setProgramKey(env::programKeyForFile("Vokara.exe"));
    const auto options = speech::engine::parseEngineCommandLine(env::commandLine());
    try {
        InstanceMessages messages;
        dde::SingleInstance instance(vokara::kService, messages.handler());
        if (!instance.isRunningInstance() && vokara::handedToRunningEngine(instance)) return 0;
        vokara::VokaraWindow window(env::commandLine());
        messages.setWindow(&window);
        env::setMessageSink(window.messageBoxes());
        const int code = runGuarded(window, messages, options);
        // A program that ends because of an error ends with its message read.
        if (code != 0) window.messageBoxes()->showRemaining();
        return code;
    } catch (const NerqError& error) {  // no bus: the engine cannot serve anybody
        std::fprintf(stderr, "vokara: %s\n", text::toDisplayUtf8(error.what(), text::CodePage::Western1252).c_str());
        return 1;
    }
}
