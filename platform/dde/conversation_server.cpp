#include "platform/dde/conversation_server.h"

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
    QDBusConnection connection{QString()};
    std::unique_ptr<ServedObject> object;

    ~Impl() {
        if (object) connection.unregisterObject(QString::fromUtf8(kConversationPath.data()));
        QDBusConnection::disconnectFromBus(connection.name());
    }
};

ConversationServer::ConversationServer(const std::string& service, const std::string& topic,
                                       ConversationHandlers handlers)
    : impl_(std::make_unique<Impl>()) {
    impl_->busName = conversationBusName(service, topic);
    impl_->handlers = std::move(handlers);
    impl_->connection = requireConnection(Bus::separate(nextConnectionName(impl_->busName)));
    impl_->object = makeConversationObject(impl_->handlers);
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
