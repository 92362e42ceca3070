#include "platform/dde/conversation_server.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QSet>
#include <atomic>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/bus_connection.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/conversation_object.h"

namespace nerq::dde {
namespace {

// A conversation's object sits at "/" like every other, so each one needs its own connection.
std::string nextConnectionName(const std::string& busName) {
    static std::atomic<int> counter{0};
    return busName + "#" + std::to_string(++counter);
}

}  // namespace

struct ConversationServer::Impl {
    std::string busName;
    ConversationHandlers handlers;
    ConversationCallers callers;
    QDBusConnection connection{QString()};
    // Unique bus names of the clients whose conversation is open; a unique name is never
    // given out again, so one that leaves the bus has left for good.
    QSet<QString> clients;
    // Declared after what its callbacks use, so it goes (and they stop) first.
    std::unique_ptr<QDBusServiceWatcher> watcher;
    std::unique_ptr<ServedObject> object;

    ~Impl() {
        if (object) connection.unregisterObject(QString::fromUtf8(kConversationPath.data()));
        QDBusConnection::disconnectFromBus(connection.name());
    }

    void watchClients() {
        watcher = std::make_unique<QDBusServiceWatcher>();
        watcher->setConnection(connection);
        watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceUnregistered, watcher.get(),
                         [this](const QString& client) { vanished(client); });
        callers.joined = [this](const QString& client) { joined(client); };
        callers.left = [this](const QString& client) { forget(client); };
    }

    void joined(const QString& client) {
        if (client.isEmpty() || client == connection.baseService() || clients.contains(client))
            return;
        clients.insert(client);
        watcher->addWatchedService(client);
        // A client that died before the watch was in place gets no notice; the bus answers
        // after taking the watch, so this answer covers exactly that gap.
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        ask.setArguments({client});
        auto* pending = new QDBusPendingCallWatcher(
            connection.asyncCall(ask, static_cast<int>(kDefaultTimeout.count())), watcher.get());
        QObject::connect(pending, &QDBusPendingCallWatcher::finished, watcher.get(),
                         [this, client](QDBusPendingCallWatcher* answered) {
                             const QDBusPendingReply<bool> reply = *answered;
                             answered->deleteLater();
                             if (reply.isValid() && !reply.value()) vanished(client);
                         });
    }

    bool forget(const QString& client) {
        if (!clients.remove(client)) return false;
        watcher->removeWatchedService(client);
        return true;
    }

    // As if the client had called Disconnect; nobody waits for an answer, so a failing
    // handler is not told to anyone and the server goes on.
    void vanished(const QString& client) {
        if (!forget(client) || !handlers.disconnect) return;
        try {
            handlers.disconnect();
        } catch (...) {
        }
    }
};

ConversationServer::ConversationServer(const std::string& service, const std::string& topic,
                                       ConversationHandlers handlers)
    : impl_(std::make_unique<Impl>()) {
    impl_->busName = conversationBusName(service, topic);
    impl_->handlers = std::move(handlers);
    impl_->connection = requireConnection(Bus::separate(nextConnectionName(impl_->busName)));
    impl_->watchClients();
    impl_->object = makeConversationObject(impl_->handlers, impl_->callers);
    // The object is in place before the name is, so no call finds the name without it.
    impl_->connection.registerVirtualObject(QString::fromUtf8(kConversationPath.data()),
                                            impl_->object.get());
    if (!claimBusName(impl_->connection, impl_->busName))
        throw NerqError(text::de("Der DDE-Dienst \"") + service + text::de("\" mit dem Thema \"") +
                        topic + text::de("\" ist bereits vergeben: ein anderes Programm belegt "
                                         "den Busnamen ") +
                        impl_->busName + ".");
}

ConversationServer::~ConversationServer() = default;

const std::string& ConversationServer::busName() const { return impl_->busName; }

}  // namespace nerq::dde
