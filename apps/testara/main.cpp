// testara [KEY-DATEI] [/D] [/F:n] [/H:projekt] [/I:ini] [/M:n] [/P:n] [/S:n] [/T:ordner]
// [/V:ordner] [/Z:n]: the exercise player. It runs one KEY file without a window of its own,
// writes the exercise pages for the viewer and evaluates the answers that come back over the
// conversation testara/Key<tag>DDE.
#include <QApplication>
#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/testara/testara_program.h"
#include "apps/testara/wave_output.h"
#include "audio/sdl/sdl_wave_device.h"
#include "common/env/command_word.h"
#include "common/env/message_box.h"
#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "player/book/key_errors.h"
#include "player/results/log_file.h"
#include "player/settings/read_settings.h"
#include "tools/common/command_line.h"
#include "widgets/centred_message_sink.h"

namespace {

using namespace nerq;

constexpr const char* kHelp =
    "Aufruf: testara [KEY-DATEI] [/D] [/F:n] [/H:projekt] [/I:ini] [/M:n] [/P:n] [/S:n] [/T:ordner] [/V:ordner] [/Z:n]\n"
    "Der \xC3\x9C" "bungsspieler: f\xC3\xBChrt eine \xC3\x9C" "bung (KEY-Datei) ohne eigenes Fenster aus, schreibt ihre\n"
    "Seiten f\xC3\xBCr den Betrachter und wertet die Antworten aus, die \xC3\xBC" "ber die Unterhaltung\n"
    "testara/Key<Kennung>DDE auf dem Sitzungsbus zur\xC3\xBC" "ckkommen.\n"
    "  /D            Protokoll schreiben (testara.log)\n"
    "  /F:n          mit Frage n beginnen; negativ: nur diese Frage\n"
    "  /H:projekt    Projekt des Betrachters\n"
    "  /I:datei      Einstellungsdatei (Testara.ini)\n"
    "  /M:n          Modus 0..9\n"
    "  /P:n          nur Teil n; negativ: danach beenden\n"
    "  /S:n          Kl\xC3\xA4nge an (1) oder aus (0)\n"
    "  /T:ordner     Ordner f\xC3\xBCr die Seitendatei\n"
    "  /V:ordner     Ordner der KEY-Dateien\n"
    "  /Z:n          Zeitfaktor in Prozent\n"
    "  --help, -h    diese Hilfe\n"
    "  --version     die Version\n";

const tools::ToolInfo kTool{"testara", kHelp, 2};

std::atomic<bool> closeAsked{false};
extern "C" void askToClose(int) { closeAsked = true; }

// Help, version and a mistyped option are answered before the bus or a screen is needed; the
// player's own switches begin with "/".
std::optional<int> answerCommandLine(const std::vector<std::string>& args) {
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    for (const std::string& arg : args)
        if (tools::looksLikeOption(arg)) return tools::usageError(kTool, "unbekannte Angabe " + arg);
    return std::nullopt;
}

// Without a screen nobody can answer a box: its text goes to standard error and a question is
// answered with Yes, which for a test hands it in, so that no answer of the learner is lost.
class HeadlessSink final : public env::MessageSink {
public:
    env::BoxAnswer show(const env::BoxMessage& message) override {
        std::fprintf(stderr, "testara: %s\n", env::displayText(message.text).c_str());
        return message.buttons == env::BoxButtons::Ok ? env::BoxAnswer::Ok : env::BoxAnswer::Yes;
    }
};

bool hasScreen() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

int runPlayer(const std::vector<std::string>& args) {
    player::TLogFile log;
    audio::SdlWaveDevice device;
    player::SettingsHost host = player::systemSettingsHost();
    host.hasWaveOutput = [&device] { return testara::hasWaveOutput(device); };
    host.log = [&log](const std::vector<std::string>& lines) {
        if (!log.ready()) log.setFileName(player::defaultLogFilePath());
        log.logLines(lines);
    };
    player::TProgParams params = player::defaultProgParams(host);
    if (const int error = player::readSettings(args, params, host); error != 0) {
        env::messageBox("!Fehler " + std::to_string(error) + ": " + player::keyErrorMessage(error));
        return 1;
    }
    auto book = std::make_unique<player::TKeyBuch>();
    book->presetMode = params.mode;
    book->timeFactor = params.timeFactor;
    std::string path = params.workDir + params.file;
    if (params.logging) log.log("Start: KeyDatei einlesen und pr\xFC" "fen");
    const int code = book->load(path);
    if (params.logging) log.log("Ende: KeyDatei einlesen und pr\xFC" "fen");
    if (code != 0) {
        env::messageBox("!" + player::keyErrorReport(path, code));
        return 1;
    }
    loop::QtLoop loop;
    testara::TestaraProgram program(loop, device, params, std::move(book), params.logging ? &log : nullptr);
    std::signal(SIGTERM, askToClose);
    std::signal(SIGINT, askToClose);
    loop.startTimer(std::chrono::milliseconds(200), [&program] {
        if (closeAsked.exchange(false)) program.requestClose();
    }, true);
    return program.run();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = answerCommandLine(args)) return *done;
    std::unique_ptr<QCoreApplication> app;
    if (hasScreen()) {
        app = std::make_unique<QApplication>(argc, argv);
        env::setMessageSink(std::make_shared<widgets::CentredMessageSink>(nullptr));
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        env::setMessageSink(std::make_shared<HeadlessSink>());
    }
    QCoreApplication::setApplicationName("testara");
    env::setCommandLine(argc, argv);
    env::setProgramKey(env::programKeyForFile("Testara.exe"));
    env::CaptionScope caption("Testara");
    try {
        return runPlayer(args);
    } catch (const NerqError& error) {  // no bus: nobody could answer the pages
        std::fprintf(stderr, "testara: %s\n", text::toDisplayUtf8(error.what(), text::CodePage::Western1252).c_str());
        return 1;
    }
}
