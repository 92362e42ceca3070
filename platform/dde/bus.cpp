#include "platform/dde/bus.h"

#include <QDBusError>
#include <QDBusMessage>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/bus_connection.h"

namespace nerq::dde {

// Not Qt's default session connection: that one holds back delivery until the event loop first
// runs, and then lets later messages overtake the held ones. Ours delivers in order from the start.
Bus Bus::session() { return separate("session"); }

Bus Bus::separate(const std::string& name) {
    const QString qname = QString::fromStdString("nerq-" + name);
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, qname);
    return Bus(qname.toStdString());
}

bool Bus::isConnected() const { return connectionOf(*this).isConnected(); }

QDBusConnection connectionOf(const Bus& bus) {
    return QDBusConnection(QString::fromStdString(bus.connectionName()));
}

QDBusConnection requireConnection(const Bus& bus) {
    QDBusConnection connection = connectionOf(bus);
    if (!connection.isConnected())
        throw NerqError(text::de("Keine Verbindung zum D-Bus-Sitzungsbus: ") +
                        text::fromUtf8(connection.lastError().message().toStdString(),
                                       text::CodePage::Western1252));
    return connection;
}

namespace {

QDBusMessage busDaemonCall(const QDBusConnection& connection, const char* member,
                           const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QString::fromUtf8(member));
    call.setArguments(arguments);
    return connection.call(call, QDBus::Block, static_cast<int>(kDefaultTimeout.count()));
}

}  // namespace

// Asked of the bus directly: Qt's own bookkeeping would count a name this connection already
// holds as freshly taken, and would short-cut calls to it past the bus.
bool claimBusName(const QDBusConnection& connection, const std::string& name) {
    constexpr uint kDoNotQueue = 4;
    constexpr uint kPrimaryOwner = 1;
    const QDBusMessage reply =
        busDaemonCall(connection, "RequestName", {QString::fromStdString(name), kDoNotQueue});
    return reply.type() == QDBusMessage::ReplyMessage &&
           reply.arguments().value(0).toUInt() == kPrimaryOwner;
}

void releaseBusName(const QDBusConnection& connection, const std::string& name) {
    busDaemonCall(connection, "ReleaseName", {QString::fromStdString(name)});
}

// The bus answers in order, so its answer comes after every earlier message has left.
void Bus::flush() const { busDaemonCall(connectionOf(*this), "GetId", {}); }

}  // namespace nerq::dde
