/*
 * Sends Execute, Poke, Request and Disconnect to one conversation's well-known name. Every form
 * goes through start, which builds the method call, or a ready-made TooLarge refusal. start pairs
 * that call with a function that turns a failure into a user text naming the conversation. The
 * callback forms then hand the pair to deliverResult, and the ...AndWait forms hand it to
 * waitForResult.
 */
#include "platform/dde/conversation_client.h"

#include <QDBusMessage>

#include "common/text/codepage.h"
#include "platform/dde/bus_connection.h"
#include "platform/dde/bus_names.h"
#include "platform/dde/failure_text.h"
#include "platform/dde/pending_result.h"

namespace nerq::dde {

struct ConversationClient::Call {
    QDBusPendingCall pending;
    DescribeFailure describe;
};

namespace {

// Service and topic are bytes in the Western 1252 code page; they are converted here so that
// failure texts are UTF-8.
std::string displayed(const std::string& bytes) {
    return text::toDisplayUtf8(bytes, text::CodePage::Western1252);
}

// This is a call that has already ended with the server's own TooLarge error, so its result
// arrives by the same path as a refusal from the server; the tests expect CallStatus::Refused for
// it.
QDBusPendingCall refusedAsTooLarge(size_t size) {
    return QDBusPendingCall::fromCompletedCall(QDBusMessage::createError(
        kErrorTooLarge,
        QStringLiteral("Die Daten sind größer als 1 MiB (%1 Bytes)").arg(qulonglong(size))));
}

}  // namespace

ConversationClient::ConversationClient(std::string service, std::string topic, Bus bus,
                                       std::chrono::milliseconds timeout)
    : busName_(conversationBusName(service, topic)),
      peer_("DDE-Dienst \"" + displayed(service) + "\" mit dem Thema \"" + displayed(topic) +
            "\""),
      bus_(std::move(bus)),
      timeout_(timeout) {}

// A payload too large is refused here already, with the error the server would give.
ConversationClient::Call ConversationClient::start(const char* member,
                                                   std::optional<std::string_view> item,
                                                   std::optional<std::string_view> payload) const {
    // The lambda captures copies of peer_ and timeout_, so building the text later reads nothing
    // from the client itself.
    DescribeFailure describe = [peer = peer_, timeout = timeout_](CallStatus status,
                                                                  const QString& text) {
        return failureText(status, peer, text, timeout);
    };
    // A payload of exactly kMaxPayload bytes still goes out; one byte more is refused without
    // touching the bus.
    if (payload && payload->size() > kMaxPayload)
        return {refusedAsTooLarge(payload->size()), std::move(describe)};
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromStdString(busName_), QString::fromUtf8(kConversationPath.data()),
        QString::fromUtf8(kConversationInterface.data()), QString::fromUtf8(member));
    // Without auto-start the bus launches no program for the name, so an absent program is
    // reported as NoService instead of being started.
    message.setAutoStartService(false);
    // Arguments follow the method's signature: the item comes first as a string, then the payload
    // as a byte array. Poke therefore carries (s, ay), and the bytes are sent unconverted.
    if (item) message << QString::fromUtf8(item->data(), static_cast<qsizetype>(item->size()));
    if (payload) message << QByteArray(payload->data(), static_cast<qsizetype>(payload->size()));
    return {connectionOf(bus_).asyncCall(message, static_cast<int>(timeout_.count())),
            std::move(describe)};
}

void ConversationClient::execute(std::string_view batch, Done<bool> done) const {
    const Call call = start("Execute", std::nullopt, batch);
    deliverResult<bool>(call.pending, call.describe, std::move(done));
}

void ConversationClient::poke(std::string_view item, std::string_view data,
                              Done<bool> done) const {
    const Call call = start("Poke", item, data);
    deliverResult<bool>(call.pending, call.describe, std::move(done));
}

void ConversationClient::request(std::string_view item, Done<std::string> done) const {
    const Call call = start("Request", item, std::nullopt);
    deliverResult<std::string>(call.pending, call.describe, std::move(done));
}

void ConversationClient::disconnect(Done<bool> done) const {
    const Call call = start("Disconnect", std::nullopt, std::nullopt);
    deliverResult<bool>(call.pending, call.describe, std::move(done));
}

CallResult<bool> ConversationClient::executeAndWait(std::string_view batch) const {
    const Call call = start("Execute", std::nullopt, batch);
    return waitForResult<bool>(call.pending, call.describe);
}

CallResult<bool> ConversationClient::pokeAndWait(std::string_view item,
                                                 std::string_view data) const {
    const Call call = start("Poke", item, data);
    return waitForResult<bool>(call.pending, call.describe);
}

CallResult<std::string> ConversationClient::requestAndWait(std::string_view item) const {
    const Call call = start("Request", item, std::nullopt);
    return waitForResult<std::string>(call.pending, call.describe);
}

CallResult<bool> ConversationClient::disconnectAndWait() const {
    const Call call = start("Disconnect", std::nullopt, std::nullopt);
    return waitForResult<bool>(call.pending, call.describe);
}

}  // namespace nerq::dde
