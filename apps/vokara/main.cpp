// vokara [DIR/WBNAME??.AIX] [/cchsN] [/m]: the speech engine. It opens the talking dictionary,
// serves the conversation Vokara/CONVSPEAK on the session bus and speaks the batches the
// viewer sends, notifying the viewer's window as the sound goes.
#include <QApplication>
#include <memory>

#include "apps/vokara/vokara_bus.h"
#include "apps/vokara/vokara_window.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "common/env/command_word.h"
#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "platform/dde/single_instance.h"
#include "platform/loop/qt/qt_loop.h"
#include "speech/engine/engine_command_line.h"
#include "speech/pron_dict.h"

namespace {

using namespace nerq;

int runEngine(vokara::VokaraWindow& window, const speech::engine::EngineCommandLine& options) {
    loop::QtLoop loop;
    audio::SdlWaveDevice device;
    audio::TWaver waver(loop, device);
    speech::TPronDict dictionary;
    vokara::BusHostNotifier host;
    speech::engine::AbsentAnimation animation;
    speech::engine::AbsentRecordings recordings;
    speech::engine::SpeechEngine engine(dictionary, waver, {window, host, animation, recordings});
    window.setEngine(&engine);
    engine.setDefaultCharset(options.charset.value_or(0));
    engine.setSoundAvailable(waver.CheckDevice());

    std::unique_ptr<dde::SingleInstance> hook;
    if (!options.dictionary.empty()) {
        if (!engine.openStartDictionary(options.dictionary)) return 1;
        hook = std::make_unique<dde::SingleInstance>(vokara::kService, vokara::messageHook(engine, window));
        window.loadHistory();
    }
    dde::ConversationServer server(vokara::kService, vokara::kTopic, vokara::conversationHandlers(engine));
    if (options.minimised && hook) window.startMinimised();
    else window.show();
    const int code = QApplication::exec();
    waver.Stop();
    dde::Bus::session().flush();  // the last notifications reach the viewer
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Speech Engine zu Quorel");
    env::setCommandLine(argc, argv);
    env::setProgramKey(env::programKeyForFile("Vokara.exe"));
    const auto options = speech::engine::parseEngineCommandLine(env::commandLine());
    vokara::VokaraWindow window(env::commandLine());
    env::setMessageSink(window.messageBoxes());
    int code = 1;
    try {
        code = runEngine(window, options);
    } catch (const std::exception& error) {
        window.showMessage(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
    } catch (...) {
        window.showMessage("Unbekannter Fehler");
    }
    window.setEngine(nullptr);  // gone with runEngine
    // A program that ends because of an error ends with its message read.
    if (code != 0) window.messageBoxes()->showRemaining();
    return code;
}
