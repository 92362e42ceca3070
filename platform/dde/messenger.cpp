/*
 * Sends window messages as calls of the Post method, either to a host window's bus name and object
 * path or to a running program's instance name at kInstancePath. post fires the call without
 * waiting for a reply; the send variants start an asynchronous call with the configured timeout
 * and hand the pending call, plus a closure that words failures, to deliverResult for a callback
 * or waitForResult for a blocking answer.
 */
#include "platform/dde/messenger.h"

#include <QDBusMessage>

#include "platform/dde/bus_connection.h"
#include "platform/dde/failure_text.h"
#include "platform/dde/pending_result.h"

namespace nerq::dde {

struct Messenger::Call {
    QDBusPendingCall pending;
    // Builds the German failure text for this call's peer and timeout.
    DescribeFailure describe;
};

namespace {

QDBusMessage postCall(const std::string& busName, const std::string& path,
                      const WindowMessage& message) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromStdString(busName), QString::fromStdString(path),
        QString::fromUtf8(kWindowInterface.data()), QStringLiteral("Post"));
    // Keeps the bus from starting a service for the name, so a missing window comes back as an
    // error such as NoService.
    call.setAutoStartService(false);
    // The name and two qlonglongs marshal as s, x, x, the sxx signature Post declares.
    call << QString::fromStdString(message.name) << qlonglong(message.wParam)
         << qlonglong(message.lParam);
    return call;
}

std::string windowPeer(HostId window) {
    // Worded to follow the "Der " of failureText, e.g. "Der Empfänger der Fensterkennung 4711 ist
    // nicht erreichbar".
    return "Empfänger der Fensterkennung " + std::to_string(window.value);
}

std::string instancePeer(const std::string& program) {
    return "Dienst des laufenden Programms " + program;
}

}  // namespace

Messenger::Messenger(Bus bus, std::chrono::milliseconds timeout)
    : bus_(std::move(bus)), timeout_(timeout) {}

Messenger::Call Messenger::start(const std::string& busName, const std::string& path,
                                 std::string peer, const WindowMessage& message) const {
    return {connectionOf(bus_).asyncCall(postCall(busName, path, message),
                                         static_cast<int>(timeout_.count())),
            [peer = std::move(peer), timeout = timeout_](CallStatus status, const QString& text) {
                return failureText(status, peer, text, timeout);
            }};
}

void Messenger::post(HostId window, const WindowMessage& message) const {
    // send() marks a method call NO_REPLY_EXPECTED.
    connectionOf(bus_).send(postCall(windowBusName(window), windowObjectPath(window), message));
}

void Messenger::send(HostId window, const WindowMessage& message,
                     Done<std::int64_t> done) const {
    const Call call =
        start(windowBusName(window), windowObjectPath(window), windowPeer(window), message);
    deliverResult<std::int64_t>(call.pending, call.describe, std::move(done));
}

CallResult<std::int64_t> Messenger::sendAndWait(HostId window,
                                                const WindowMessage& message) const {
    const Call call =
        start(windowBusName(window), windowObjectPath(window), windowPeer(window), message);
    return waitForResult<std::int64_t>(call.pending, call.describe);
}

void Messenger::sendToInstance(const std::string& program, const WindowMessage& message,
                               Done<std::int64_t> done) const {
    // An instance is addressed by a bus name built from the program and one fixed path.
    const Call call = start(instanceBusName(program), std::string(kInstancePath),
                            instancePeer(program), message);
    deliverResult<std::int64_t>(call.pending, call.describe, std::move(done));
}

CallResult<std::int64_t> Messenger::sendToInstanceAndWait(const std::string& program,
                                                          const WindowMessage& message) const {
    const Call call = start(instanceBusName(program), std::string(kInstancePath),
                            instancePeer(program), message);
    return waitForResult<std::int64_t>(call.pending, call.describe);
}

}  // namespace nerq::dde
