/*
 * Makes a program its single running instance by registering a window object at kInstancePath and
 * then claiming the program's instance bus name. A later instance fails the claim and hands its
 * messages to the owner through Messenger. Impl holds the connection, the object and the claim
 * state, and only a successful claim is undone in its destructor. A hand-over that finds no owner
 * makes this instance try the claim again.
 */
#include "platform/dde/single_instance.h"

#include "platform/dde/bus_connection.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/messenger.h"
#include "platform/dde/window_object.h"

namespace nerq::dde {

struct SingleInstance::Impl {
    Impl(std::string p, MessageHandler h, Bus b)
        : program(std::move(p)), handler(std::move(h)), bus(std::move(b)) {}

    std::string program;
    MessageHandler handler;
    Bus bus;
    // A placeholder, replaced in the constructor by requireConnection.
    QDBusConnection connection{QString()};
    std::unique_ptr<ServedObject> object;

    bool claimed = false;

    ~Impl() {
        if (!claimed) return;
        // The name goes before the object, the reverse of claim's order, so the name never leads
        // to a path without its object.
        releaseBusName(connection, instanceBusName(program));
        connection.unregisterObject(QString::fromUtf8(kInstancePath.data()));
    }
};

SingleInstance::SingleInstance(std::string program, MessageHandler handler, Bus bus)
    : impl_(std::make_unique<Impl>(std::move(program), std::move(handler), std::move(bus))) {
    impl_->connection = requireConnection(impl_->bus);
    claim();
}

SingleInstance::~SingleInstance() = default;

// The object is in place before the name is, so no hand-over finds the name without it.
bool SingleInstance::claim() {
    const QString path = QString::fromUtf8(kInstancePath.data());
    // Made once and kept across retried claims. The handler passed is Impl's own member, so it
    // lives as long as the object.
    if (!impl_->object) impl_->object = makeWindowObject(impl_->handler);
    if (!impl_->connection.registerVirtualObject(path, impl_->object.get())) return false;
    impl_->claimed = claimBusName(impl_->connection, instanceBusName(impl_->program));
    // After losing the name the path is unregistered again, so a later claim can register it.
    if (!impl_->claimed) impl_->connection.unregisterObject(path);
    return impl_->claimed;
}

bool SingleInstance::isRunningInstance() const { return impl_->claimed; }

CallResult<std::int64_t> SingleInstance::handOverAndWait(const WindowMessage& message) {
    CallResult<std::int64_t> result =
        Messenger(impl_->bus).sendToInstanceAndWait(impl_->program, message);
    // NoService means no owner answered. The result comes back unchanged, and the caller learns
    // from isRunningInstance whether the retried claim succeeded.
    if (result.status == CallStatus::NoService) claim();
    return result;
}

void SingleInstance::handOver(const WindowMessage& message, Done<std::int64_t> done) {
    Messenger(impl_->bus).sendToInstance(impl_->program, message,
                                         [this, done = std::move(done)](auto result) {
                                             if (result.status == CallStatus::NoService) claim();
                                             if (done) done(std::move(result));
                                         });
}

}  // namespace nerq::dde
