/*
 * Builds the served object that answers the conversation interface. Each method's lambda first
 * tells the callers who joined or left, then unpacks the message's arguments and runs the matching
 * handler. A missing handler, an unknown item or an oversized value becomes a CallError, which the
 * caller receives as a bus error. A handler's result goes back as the QVariantList of the method's
 * outputs.
 */
#include "platform/dde/conversation_object.h"

#include "platform/dde/bus.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/dbus_errors.h"
#include "platform/dde/interface_methods.h"
#include "platform/dde/interface_xml.h"

namespace nerq::dde {
namespace {

std::string bytes(const QByteArray& array) { return array.toStdString(); }

// Returns the handler itself, so the call runs on the stored function; an empty handler means the
// conversation takes no such call, reported as NotSupported.
template <class Handler>
const Handler& required(const Handler& handler, const char* call) {
    if (!handler)
        throw CallError{kErrorNotSupported,
                        QStringLiteral("Diese Konversation nimmt kein %1 an").arg(call)};
    return handler;
}

QVariantList execute(const ConversationHandlers& handlers, const QDBusMessage& message) {
    const std::string batch = bytes(payloadArgument(message, 0));
    return {required(handlers.execute, "Execute")(batch)};
}

QVariantList poke(const ConversationHandlers& handlers, const QDBusMessage& message) {
    const std::string item = nameArgument(message, 0).toStdString();
    const std::string data = bytes(payloadArgument(message, 1));
    return {required(handlers.poke, "Poke")(item, data)};
}

QVariantList request(const ConversationHandlers& handlers, const QDBusMessage& message) {
    const QString item = nameArgument(message, 0);
    const std::optional<std::string> value =
        required(handlers.request, "Request")(item.toStdString());
    if (!value)
        throw CallError{kErrorUnknownItem, QStringLiteral("Unbekanntes Element %1").arg(item)};
    // The server also keeps the payload cap for its answers: a value of exactly kMaxPayload bytes
    // passes, and one byte more is refused.
    if (value->size() > kMaxPayload)
        throw CallError{kErrorTooLarge, QStringLiteral("Der Wert von %1 ist größer als 1 MiB").arg(item)};
    return {QByteArray::fromStdString(*value)};
}

// Always succeeds and gives no output, with or without a disconnect handler.
QVariantList disconnect(const ConversationHandlers& handlers) {
    if (handlers.disconnect) handlers.disconnect();
    return {};
}

}  // namespace

std::unique_ptr<ServedObject> makeConversationObject(const ConversationHandlers& handlers,
                                                     const ConversationCallers& callers) {
    // The lambdas hold these pointers rather than copies, which is why the handlers and callers
    // must outlive the object; the callers' functions are read at call time.
    const ConversationHandlers* h = &handlers;
    const ConversationCallers* c = &callers;
    // Names and argument types come from the interface's XML file.
    const QString xml = conversationInterfaceXml();
    std::vector<ServedObject::Method> methods = methodsFromXml(
        xml, {{QStringLiteral("Execute"),
               [h, c](const QDBusMessage& m) {
                   // The caller is recorded before the handler runs, so it counts as joined even
                   // when its handler then throws or is missing.
                   c->joined(m.service());
                   return execute(*h, m);
               }},
              {QStringLiteral("Poke"),
               [h, c](const QDBusMessage& m) {
                   c->joined(m.service());
                   return poke(*h, m);
               }},
              {QStringLiteral("Request"),
               [h, c](const QDBusMessage& m) {
                   c->joined(m.service());
                   return request(*h, m);
               }},
              {QStringLiteral("Disconnect"), [h, c](const QDBusMessage& m) {
                   // The client is left before the disconnect handler runs, so the server forgets
                   // it, and its later leaving of the bus does not close the conversation a second
                   // time.
                   c->left(m.service());
                   return disconnect(*h);
               }}});
    return std::make_unique<ServedObject>(QString::fromUtf8(kConversationInterface.data()), xml,
                                          std::move(methods));
}

}  // namespace nerq::dde
