#pragma once
// The outcome of a call to another peer, told apart the way a caller must act on it.
#include <functional>
#include <string>

namespace nerq::dde {

enum class CallStatus {
    Ok,         // the peer answered; `value` holds its answer
    Refused,    // the peer (or this side, for a payload too large) refused the call
    NoService,  // nobody serves the name: the program is not running
    Timeout,    // no answer in time: the peer is hung, slow or went away while busy
    Failed,     // no bus, or the connection broke
};

template <class T>
struct CallResult {
    CallStatus status = CallStatus::Failed;
    T value{};
    std::string error;  // UTF-8, for the user; empty when Ok

    bool ok() const { return status == CallStatus::Ok; }
};

// Where an asynchronous call delivers its result, on the calling thread's event loop.
template <class T>
using Done = std::function<void(CallResult<T>)>;

}  // namespace nerq::dde
