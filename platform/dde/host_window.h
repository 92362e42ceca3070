#pragma once
// A window that other programs can post and send messages to: it owns a host id on the
// session bus (see org.nerq.Window1.xml) and hands every message to its handler, on the thread
// that created it, in arrival order. The id is released when the object goes.
#include <memory>
#include <optional>

#include "platform/dde/bus.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/window_message.h"

namespace nerq::dde {

class HostWindow {
public:
    // Takes `wanted`, or a fresh id below 2^31 when none is given. Throws NerqError with a
    // German text when the bus cannot be reached or the wanted id is in use.
    explicit HostWindow(MessageHandler handler, std::optional<HostId> wanted = std::nullopt,
                        Bus bus = Bus::session());
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HostId id() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nerq::dde
