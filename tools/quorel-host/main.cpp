// quorel-host: plays the viewer's side of every conversation, for scripts, course authors and
// tests. One command per call; see --help.
#include <QCoreApplication>
#include <functional>
#include <iostream>
#include <map>

#include "common/text/nerq_error.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/quorel-host/conversation_commands.h"
#include "tools/quorel-host/exit_code.h"
#include "tools/quorel-host/terminal.h"
#include "tools/quorel-host/viewer.h"
#include "tools/quorel-host/window_commands.h"

namespace nerq::quorelhost {
namespace {

// Reached both through the "help" command word and through parseOptions, which turns "--help"
// anywhere before "--" into this command.
int runHelp(const Options&) {
    std::cout << kHelpText;
    return kSuccess;
}

int run(const std::vector<std::string>& arguments) {
    // Every command takes the parsed Options. The table is static, so it is built on the first
    // call.
    static const std::map<std::string, std::function<int(const Options&)>> commands{
        {"exec", runExec},     {"poke", runPoke},     {"request", runRequest},
        {"post", runPost},     {"send", runSend},     {"listen", runListen},
        {"wait", runWait},     {"serve", runServe},   {"help", runHelp},
    };
    try {
        const Options options = parseOptions(arguments);
        const auto command = commands.find(options.command);
        // The command is checked before the bus, so a mistyped command gives usage code 4 even
        // when there is no bus.
        if (command == commands.end()) throw UsageError("Unbekannter Befehl " + options.command);
        if (!dde::Bus::session().isConnected()) {
            printError("Keine Verbindung zum D-Bus-Sitzungsbus (DBUS_SESSION_BUS_ADDRESS).");
            return kBusFailure;
        }
        return command->second(options);
    } catch (const UsageError& error) {
        printError(error.what());
        std::cerr << tools::usageHint("quorel-host") << std::endl;
        return kUsage;
    } catch (const NerqError& error) {
        printError(errorText(error));
        return kBusFailure;
    }
}

}  // namespace
}  // namespace nerq::quorelhost

int main(int argc, char** argv) {
    return nerq::tools::runGuarded("quorel-host", nerq::quorelhost::kBusFailure, [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // Help and version need no bus.
        const nerq::tools::ToolInfo tool{"quorel-host", nerq::quorelhost::kHelpText, nerq::quorelhost::kUsage};
        // Help and version are answered before QCoreApplication is created, so they need neither
        // Qt nor the bus.
        if (const auto done = nerq::tools::answerHelpOrVersion(tool, args)) return *done;
        QCoreApplication app(argc, argv);
        return nerq::quorelhost::run(args);
    });
}
