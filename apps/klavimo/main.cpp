// klavimo [E|A|O|T|B]: the keyboard layout tool. Shows the Cyrillic layouts on the German
// keyboard, builds and saves the own layout, prints it; one instance per session.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "apps/klavimo/klavimo_instance.h"
#include "apps/klavimo/klavimo_window.h"
#include "common/env/command_word.h"
#include "common/env/keyboard_layout_file.h"
#include "common/env/message_box.h"
#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "keyboard/layout_file_store.h"
#include "keyboard/layout_names.h"
#include "platform/dde/conversation_server.h"
#include "platform/dde/single_instance.h"
#include "tools/common/command_line.h"
#include "widgets/centred_message_sink.h"

namespace {

using namespace nerq;

// Usage text printed for --help and shown after a usage error.
constexpr const char* kHelp =
    "Aufruf: klavimo [E|A|O|T|B]\n"
    "       klavimo --belegungen-schreiben DATEI\n"
    "Das kyrillische Tastaturlayout: zeigt die fünf Belegungen auf der deutschen Tastatur, baut eine\n"
    "eigene Belegung auf und speichert sie in der Belegungsdatei, die alle Eingabefelder des Kurses nutzen.\n"
    "  E, A, O, T, B   die Belegung beim Start: empfohlen, Ähnlichkeit, Original, Transliteration,\n"
    "                  benutzerdefiniert (läuft Klavimo schon, wechselt das laufende Fenster dorthin)\n"
    "  --belegungen-schreiben DATEI\n"
    "                  schreibt die mitgelieferten fünf Belegungen als Belegungsdatei (1280 Bytes)\n"
    "  --help, -h      diese Hilfe\n"
    "  --version       die Version\n";

const tools::ToolInfo kTool{"klavimo", kHelp, 2};

// Converts text kept in the Western code page to UTF-8 for the terminal.
std::string utf8(const std::string& western) { return env::displayText(western); }

// saveLayoutFile returns a message only on failure. The message is printed and the exit code is 1;
// success returns 0.
int writeBundled(const std::string& path) {
    if (const auto message = keyboard::saveLayoutFile(path, keyboard::bundledLayouts())) {
        std::fprintf(stderr, "klavimo: %s\n", utf8(*message).c_str());
        return 1;
    }
    return 0;
}

// Help, version, a mistyped option and the file writer are answered without a screen or bus.
std::optional<int> answerCommandLine(const std::vector<std::string>& args) {
    // A returned value is the exit code of an answered --help or --version.
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    if (!args.empty() && args[0] == "--belegungen-schreiben") {
        // The writer takes exactly one file; anything else is a usage error.
        if (args.size() != 2) return tools::usageError(kTool, "--belegungen-schreiben braucht genau eine DATEI");
        return writeBundled(args[1]);
    }
    // A plain word such as E or A passes through, so the window starts. Anything that looks like
    // an option is rejected before Qt starts.
    for (const std::string& arg : args)
        if (tools::looksLikeOption(arg)) return tools::usageError(kTool, "unbekannte Angabe " + arg);
    return std::nullopt;
}

// `shown` stays null until the window exists. Messages arriving earlier are answered 0.
int run(std::optional<int> startLayout) {
    klavimo::KlavimoWindow* shown = nullptr;
    dde::SingleInstance instance(klavimo::kProgram, [&shown](const dde::WindowMessage& message) -> std::int64_t {
        return shown ? klavimo::handleInstanceMessage(*shown, message) : 0;
    });
    // When another instance already runs, the start layout goes to it and this process exits with
    // 0 or 1. Only when no service answers does it go on to open its own window.
    if (!instance.isRunningInstance()) {
        const auto result = instance.handOverAndWait(klavimo::instanceMessage(startLayout));
        if (result.status != dde::CallStatus::NoService) return result.ok() ? 0 : 1;
    }
    klavimo::KlavimoWindow window(env::keyboardLayoutFile());
    shown = &window;
    // From here on, message boxes are centred on the window.
    env::setMessageSink(std::make_shared<widgets::CentredMessageSink>(&window));
    dde::ConversationHandlers handlers;
    // A close macro only sets a flag, and every batch is reported as executed. The window closes
    // when the conversation ends, through the disconnect handler.
    handlers.execute = [&window](const std::string& batch) {
        if (klavimo::isCloseMacro(batch)) window.requestClose();
        return true;
    };
    handlers.disconnect = [&window] { window.conversationEnded(); };
    dde::ConversationServer server(klavimo::kProgram, klavimo::kTopic, handlers);
    window.show();
    // The start layout takes the same path as a second instance's message, so an unusable layout
    // changes nothing.
    if (startLayout) klavimo::handleInstanceMessage(window, klavimo::instanceMessage(startLayout));
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Answered before QApplication is built, so help and the file writer work without a display.
    if (const auto done = answerCommandLine(args)) return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName("klavimo");
    QApplication::setApplicationDisplayName("Klavimo");
    // The command line and the program's key are set before the window reads its settings.
    env::setCommandLine(argc, argv);
    env::setProgramKey(env::programKeyForFile("Klavimo.exe"));
    try {
        // A missing argument means the stored layout; the first argument is turned into a layout
        // index.
        return run(args.empty() ? std::nullopt : keyboard::layoutFromParameter(args[0]));
    } catch (const NerqError& error) {  // no bus: no single instance and no conversation
        std::fprintf(stderr, "klavimo: %s\n", utf8(error.what()).c_str());
        return 1;
    }
}
