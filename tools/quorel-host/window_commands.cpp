/*
 * Implements the window message commands. post and send build a message from three positionals and
 * deliver it to a host id, or with --program to that program's running instance by a send that
 * waits for an answer. listen and wait own a host id and print incoming messages until a count, a
 * match or the timeout ends the event loop. A failure prints its error text and turns its status
 * into the exit code.
 */
#include "tools/quorel-host/window_commands.h"

#include <QCoreApplication>

#include "platform/dde/messenger.h"
#include "tools/quorel-host/exit_code.h"
#include "tools/quorel-host/owned_window.h"
#include "tools/quorel-host/terminal.h"

namespace nerq::quorelhost {
namespace {

// MESSAGE WPARAM LPARAM of post and send.
dde::WindowMessage messageFrom(const Options& options) {
    // For example, "QuorelCmd 3 0" gives the name QuorelCmd with wParam 3 and lParam 0. Either
    // target option is enough here.
    requirePositionals(options, 3);
    if (!options.window && !options.program) throw UsageError(options.command + " braucht --window ID oder --program NAME");
    return {options.positionals[0], parseInteger("WPARAM", options.positionals[1]),
            parseInteger("LPARAM", options.positionals[2])};
}

// An unset wParam or lParam matches any value. options.message must be set; runWait checks that
// before any message can arrive.
bool matches(const Options& options, const dde::WindowMessage& message) {
    return message.name == *options.message &&
           (!options.wParam || *options.wParam == message.wParam) &&
           (!options.lParam || *options.lParam == message.lParam);
}

// A program is addressed by its single instance, which only takes messages that are sent; a
// post to it is a send whose answer nobody waits for beyond the timeout.
int sendToProgram(const Options& options, const dde::WindowMessage& message, bool printResult) {
    // Without --timeout, the wait lasts dde::kDefaultTimeout.
    const auto result = dde::Messenger(dde::Bus::session(), options.timeout.value_or(dde::kDefaultTimeout))
                            .sendToInstanceAndWait(*options.program, message);
    if (!result.ok()) {
        printError(result.error);
        return exitCodeOf(result.status);
    }
    if (printResult) printLine(std::to_string(result.value));
    return kSuccess;
}

}  // namespace

int runPost(const Options& options) {
    const dde::WindowMessage message = messageFrom(options);
    // When both options are given, --program is used rather than --window.
    if (options.program) return sendToProgram(options, message, false);
    const dde::Bus bus = dde::Bus::session();
    dde::Messenger(bus).post(*options.window, message);
    // A post waits for no answer. The flush pushes the queued message out before the command
    // returns and the process ends.
    bus.flush();
    return kSuccess;
}

int runSend(const Options& options) {
    const dde::WindowMessage message = messageFrom(options);
    if (options.program) return sendToProgram(options, message, true);
    const auto result = dde::Messenger(dde::Bus::session(),
                                       options.timeout.value_or(dde::kDefaultTimeout))
                            .sendAndWait(*options.window, message);
    if (!result.ok()) {
        printError(result.error);
        return exitCodeOf(result.status);
    }
    printLine(std::to_string(result.value));
    return kSuccess;
}

int runListen(const Options& options) {
    long seen = 0;
    // Each message is answered with --result. Reaching the count ends the loop with success.
    const auto window = ownWindow(options, [&](const dde::WindowMessage& message) {
        printLine(dde::toString(message));
        if (options.count && ++seen == *options.count) QCoreApplication::exit(kSuccess);
        return options.result;
    });
    // A count of zero or less could never equal ++seen, so the command ends at once after
    // announcing its id.
    if (options.count && *options.count <= 0) return kSuccess;
    // Listening for a while is a success; waiting in vain for --count messages is not.
    return runEventLoop(options, options.count ? kTimeout : kSuccess);
}

int runWait(const Options& options) {
    if (!options.message) throw UsageError("wait braucht --message NAME");
    bool found = false;
    const auto window = ownWindow(options, [&](const dde::WindowMessage& message) {
        // found keeps a second match from being printed before the loop actually returns.
        if (!found && matches(options, message)) {
            found = true;
            printLine(dde::toString(message));
            QCoreApplication::exit(kSuccess);
        }
        return options.result;
    });
    // Without --timeout, this waits until a matching message arrives.
    return runEventLoop(options, kTimeout);
}

}  // namespace nerq::quorelhost
