#pragma once
// The exit codes of quorel-host, for scripts; --help and README.md list them.
#include "platform/dde/call_result.h"

namespace nerq::quorelhost {

enum ExitCode : int {
    kSuccess = 0,
    kRefused = 1,     // the peer answered "no" (Execute/Poke false, unknown item, an error reply)
    kTimeout = 2,     // no answer, or the awaited message, in time
    kNoService = 3,   // nobody serves the conversation, window id or program
    kUsage = 4,       // bad command line
    kBusFailure = 5,  // no session bus, the id/name to own is taken, or any other failure
};

inline int exitCodeOf(dde::CallStatus status) {
    switch (status) {
        case dde::CallStatus::Ok: return kSuccess;
        case dde::CallStatus::Refused: return kRefused;
        case dde::CallStatus::Timeout: return kTimeout;
        case dde::CallStatus::NoService: return kNoService;
        case dde::CallStatus::Failed: break;
    }
    return kBusFailure;
}

}  // namespace nerq::quorelhost
