/*
 * Serves one D-Bus interface through QtDBus's virtual-object hook. handleMessage matches an
 * incoming method call to a Method by name, checks its signature and runs it on the object's
 * thread, at once or queued there. run turns the Method's return value into the reply and each
 * exception into an error reply. payloadArgument and nameArgument read checked arguments inside a
 * Method's run and throw CallError, which run answers.
 */
#include "platform/dde/served_object.h"

#include <QMetaObject>
#include <QThread>
#include <exception>

#include "common/text/codepage.h"
#include "platform/dde/after_reply.h"
#include "platform/dde/bus.h"
#include "platform/dde/dbus_errors.h"

namespace nerq::dde {
namespace {

// Counted in QString characters (UTF-16 units); 255 is accepted, 256 is refused.
constexpr qsizetype kMaxNameLength = 255;

void replyError(QDBusConnection& connection, const QDBusMessage& message, const QString& name,
                const QString& text) {
    // A caller that asked for no reply gets none, not even an error.
    if (message.isReplyRequired()) connection.send(message.createErrorReply(name, text));
}

// Our errors carry CP1252 text; D-Bus wants UTF-8.
QString errorText(const char* what) {
    return QString::fromStdString(text::toDisplayUtf8(what, text::CodePage::Western1252));
}

}  // namespace

ServedObject::ServedObject(QString interfaceName, QString interfaceXml,
                           std::vector<Method> methods)
    : interfaceName_(std::move(interfaceName)),
      interfaceXml_(std::move(interfaceXml)),
      methods_(std::move(methods)) {}

QString ServedObject::introspect(const QString&) const { return interfaceXml_; }

bool ServedObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    // A call without an interface name is matched on its member alone. Returning false leaves a
    // call for another interface to QtDBus.
    if (!message.interface().isEmpty() && message.interface() != interfaceName_) return false;
    // A non-const handle for sending, held by value by run and by the queued lambda.
    QDBusConnection replier = connection;
    for (const Method& method : methods_) {
        // The first method with this name wins; a later one with the same name is never reached.
        if (method.name != message.member()) continue;
        // The signature must match exactly: a method declared with "s" and called with "i" gets an
        // InvalidArgs reply and never runs.
        if (method.signature != message.signature()) {
            replyError(replier, message, kErrorInvalidArgs,
                       QStringLiteral("%1 erwartet die Argumente (%2), nicht (%3)")
                           .arg(method.name, method.signature, message.signature()));
            return true;
        }
        // A queued run would cost every call one more pass of the event loop.
        if (QThread::currentThread() == thread()) run(method, message, replier);
        else
            QMetaObject::invokeMethod(
                this, [this, &method, message, replier] { run(method, message, replier); },
                Qt::QueuedConnection);
        return true;
    }
    // Returning true marks the call as answered here, with UnknownMethod.
    replyError(replier, message, kErrorUnknownMethod,
               QStringLiteral("%1 hat keine Methode %2").arg(interfaceName_, message.member()));
    return true;
}

void ServedObject::run(const Method& method, const QDBusMessage& message,
                       QDBusConnection connection) const {
    ServedCallScope call;
    try {
        const QVariantList out = method.run(message);
        // The returned list becomes the reply's arguments.
        if (message.isReplyRequired()) connection.send(message.createReply(out));
    } catch (const CallError& error) {
        // A CallError's own D-Bus error name and text go back unchanged. Any other exception
        // becomes Failed.
        replyError(connection, message, error.name, error.message);
    } catch (const std::exception& error) {
        replyError(connection, message, kErrorFailed, errorText(error.what()));
    } catch (...) {
        replyError(connection, message, kErrorFailed, QStringLiteral("Unbekannter Fehler"));
    }
    // Every path, including each catch, reaches finish after its reply or error reply has been
    // sent.
    call.finish();
}

QByteArray payloadArgument(const QDBusMessage& message, int index) {
    // index must lie within the signature handleMessage already checked, or at() has no such
    // argument.
    QByteArray payload = message.arguments().at(index).toByteArray();
    // Exactly kMaxPayload bytes pass; one byte more is refused with TooLarge.
    if (static_cast<size_t>(payload.size()) > kMaxPayload)
        throw CallError{kErrorTooLarge, QStringLiteral("Die Daten sind größer als 1 MiB (%1 Bytes)")
                                            .arg(payload.size())};
    return payload;
}

QString nameArgument(const QDBusMessage& message, int index) {
    QString name = message.arguments().at(index).toString();
    // An empty name is refused as well as one over 255 characters.
    if (name.isEmpty() || name.size() > kMaxNameLength)
        throw CallError{kErrorInvalidArgs,
                        QStringLiteral("Der Name muss 1 bis 255 Zeichen lang sein")};
    return name;
}

}  // namespace nerq::dde
