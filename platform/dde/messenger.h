#pragma once
// Posting and sending window messages to a host id. A post goes out without waiting and is
// lost when nobody owns the id, as a post to a window that is gone. A send waits for the
// window's result, at most the timeout.
#include <chrono>

#include "platform/dde/bus.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/call_result.h"
#include "platform/dde/window_message.h"

namespace nerq::dde {

class Messenger {
public:
    explicit Messenger(Bus bus = Bus::session(), std::chrono::milliseconds timeout = kDefaultTimeout);

    void post(HostId window, const WindowMessage& message) const;
    void send(HostId window, const WindowMessage& message, Done<std::int64_t> done) const;
    CallResult<std::int64_t> sendAndWait(HostId window, const WindowMessage& message) const;

    // The same towards the running instance of a single-instance program (see SingleInstance).
    void sendToInstance(const std::string& program, const WindowMessage& message,
                        Done<std::int64_t> done) const;
    CallResult<std::int64_t> sendToInstanceAndWait(const std::string& program,
                                                   const WindowMessage& message) const;

private:
    struct Call;
    Call start(const std::string& busName, const std::string& path, std::string peer,
               const WindowMessage& message) const;

    Bus bus_;
    std::chrono::milliseconds timeout_;
};

}  // namespace nerq::dde
