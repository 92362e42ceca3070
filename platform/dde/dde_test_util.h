#pragma once
// Helpers for tests that talk over the private bus dbus-run-session gives them.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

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

}  // namespace nerq::dde::testing
