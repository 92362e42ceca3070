/*
 * Claims a window identity on the bus: a virtual object at the id's path that routes calls to the
 * handler, plus the id's bus name. The constructor tries the wanted id once, or up to
 * kFreshIdAttempts random ids, and keeps the first that claims both; Impl's destructor gives them
 * back.
 */
#include "platform/dde/host_window.h"

#include <random>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/bus_connection.h"
#include "platform/dde/window_object.h"

namespace nerq::dde {
namespace {

constexpr int kFreshIdAttempts = 32;

// Ids stay in the positive 32-bit range: peers keep a window handle in 32 bits.
HostId randomId() {
    static std::mt19937_64 generator{std::random_device{}()};
    // The lower bound keeps fresh ids at 65536 or above; the static generator is seeded once per
    // process.
    std::uniform_int_distribution<std::int64_t> range(0x10000, 0x7FFFFFFF);
    return HostId{range(generator)};
}

}  // namespace

struct HostWindow::Impl {
    MessageHandler handler;
    // QDBusConnection has no default constructor; this unnamed one is replaced in the constructor.
    QDBusConnection connection{QString()};
    HostId id;
    std::unique_ptr<ServedObject> object;

    bool claimed = false;

    // The object is in place before the name is, so no message finds the name without it.
    bool claim() {
        const QString path = QString::fromStdString(windowObjectPath(id));
        if (!connection.registerVirtualObject(path, object.get())) return false;
        claimed = claimBusName(connection, windowBusName(id));
        // Undone so a failed attempt leaves no object at a path whose name someone else holds.
        if (!claimed) connection.unregisterObject(path);
        return claimed;
    }

    ~Impl() {
        if (!claimed) return;
        releaseBusName(connection, windowBusName(id));
        connection.unregisterObject(QString::fromStdString(windowObjectPath(id)));
    }
};

HostWindow::HostWindow(MessageHandler handler, std::optional<HostId> wanted, Bus bus)
    : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    impl_->connection = requireConnection(bus);
    impl_->object = makeWindowObject(impl_->handler);
    for (int attempt = 0; attempt < (wanted ? 1 : kFreshIdAttempts); ++attempt) {
        impl_->id = wanted.value_or(randomId());
        if (impl_->claim()) return;
    }
    const std::string id = std::to_string(impl_->id.value);
    impl_.reset();
    throw NerqError(text::de("Die Fensterkennung ") + id + text::de(" ist bereits vergeben."));
}

HostWindow::~HostWindow() = default;

HostId HostWindow::id() const { return impl_->id; }

}  // namespace nerq::dde
