#pragma once
// A host id owned for the length of a command, announced where scripts look for it.
#include <memory>

#include "platform/dde/host_window.h"
#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

// Takes --window or a fresh id; tells it on standard error and in --id-file (written once the
// id is owned, so a script may wait for the file). Throws NerqError when the id is taken.
std::unique_ptr<dde::HostWindow> ownWindow(const Options& options, dde::MessageHandler handler);

// Runs the event loop until something calls QCoreApplication::exit, or --timeout passes
// (then gives `codeOnTimeout`).
int runEventLoop(const Options& options, int codeOnTimeout);

}  // namespace nerq::quorelhost
