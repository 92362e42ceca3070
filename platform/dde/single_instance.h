#pragma once
// One running instance per program: the first instance owns the name org.nerq.app.<program>
// and takes the messages that later instances hand over before they end.
#include <memory>
#include <string>

#include "platform/dde/bus.h"
#include "platform/dde/call_result.h"
#include "platform/dde/window_message.h"

namespace nerq::dde {

class SingleInstance {
public:
    // Tries to become the running instance; `handler` gets the messages handed over to it.
    // Throws NerqError when the bus cannot be reached.
    SingleInstance(std::string program, MessageHandler handler, Bus bus = Bus::session());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isRunningInstance() const;

    // For a later instance: hands `message` to the running one and waits for its result.
    // When the running instance ended in the meantime this instance takes its place and the
    // result is NoService: the caller then goes on as the running instance.
    CallResult<std::int64_t> handOverAndWait(const WindowMessage& message);
    // The same without blocking; `done` runs on this thread's event loop.
    void handOver(const WindowMessage& message, Done<std::int64_t> done);

private:
    bool claim();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nerq::dde
