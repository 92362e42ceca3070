#pragma once
// Helpers for tests that talk over the private bus dbus-run-session gives them.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/dde/window_message.h"

namespace nerq::dde {
void PrintTo(const WindowMessage& message, std::ostream* out);
}

namespace nerq::dde::testing {

// Runs the event loop until `done` holds or the time is up; returns `done()`.
bool spinUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

// Runs the event loop for a while, for checks that something does NOT happen.
void spinFor(std::chrono::milliseconds duration);

std::string contractFile(const std::string& name);  // an XML file beside the sources

// The test binary started again as a client of a conversation, in a process of its own, so
// that a test can end a peer the hard way. Modes: "execute-and-hang" executes
// "opened by <pid>" and then waits to be killed; "execute-and-close" executes the same, calls
// Disconnect and exits (status 0 when both calls succeeded).
inline constexpr std::string_view kClientProcessFlag = "--as-conversation-client";
pid_t startClientProcess(const std::string& mode, const std::string& service,
                         const std::string& topic);  // -1 when it cannot be started
int runClientProcess(int argc, char** argv);         // main of that process

}  // namespace nerq::dde::testing
