/*
 * Runs the viewer's three conversation calls. Each call builds a client from the first two
 * positionals on the session bus, waits for one reply and maps it onto the exit codes. Texts pass
 * through toPeer on the way out and toTerminal on the way back.
 */
#include "tools/quorel-host/conversation_commands.h"

#include "platform/dde/conversation_client.h"
#include "tools/quorel-host/exit_code.h"
#include "tools/quorel-host/terminal.h"

namespace nerq::quorelhost {
namespace {

dde::ConversationClient clientFor(const Options& options) {
    // Without --timeout, each call waits for dde::kDefaultTimeout.
    return dde::ConversationClient(options.positionals.at(0), options.positionals.at(1),
                                   dde::Bus::session(),
                                   options.timeout.value_or(dde::kDefaultTimeout));
}

// An accepted call gives 0, a call the program declined 1, a failure its own code.
int acceptance(const dde::CallResult<bool>& result, const char* call) {
    // A failed call reports its own error and status. Only a call that was answered with false
    // becomes kRefused, together with a message.
    if (!result.ok()) {
        printError(result.error);
        return exitCodeOf(result.status);
    }
    if (!result.value) printError(std::string("Das Programm hat ") + call + " abgelehnt.");
    return result.value ? kSuccess : kRefused;
}

}  // namespace

int runExec(const Options& options) {
    // With two positionals the batch is read from stdin. Any other count must be exactly three, so
    // "exec S T a b" is a usage error.
    if (options.positionals.size() != 2) requirePositionals(options, 3);
    const std::string batch =
        options.positionals.size() == 3 ? options.positionals[2] : readBatchFromStdin();
    const dde::ConversationClient client = clientFor(options);
    const int code = acceptance(client.executeAndWait(toPeer(options, batch)), "Execute");
    // The viewer closes its conversation after each macro; some programs act on that.
    if (code != kNoService && code != kTimeout && !options.keep) client.disconnectAndWait();
    return code;
}

int runPoke(const Options& options) {
    requirePositionals(options, 4);
    return acceptance(clientFor(options).pokeAndWait(options.positionals[2],
                                                     toPeer(options, options.positionals[3])),
                      "Poke");
}

int runRequest(const Options& options) {
    requirePositionals(options, 3);
    const auto result = clientFor(options).requestAndWait(options.positionals[2]);
    if (!result.ok()) {
        printError(result.error);
        return exitCodeOf(result.status);
    }
    printLine(toTerminal(options, result.value));
    return kSuccess;
}

}  // namespace nerq::quorelhost
