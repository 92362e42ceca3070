#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/conversation_client.h"
#include "platform/dde/conversation_server.h"
#include "platform/dde/dde_test_util.h"

namespace nerq::dde {
namespace {

using testing::spinUntil;

// Calls the async client and waits in the event loop, as a GUI would.
template <class T, class Start>
CallResult<T> callAndSpin(Start start) {
    std::optional<CallResult<T>> result;
    start([&](CallResult<T> r) { result = std::move(r); });
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
    return result.value_or(CallResult<T>{});
}

QDBusMessage rawCall(const std::string& busName, const QString& member,
                     const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(busName), "/",
                                                       "org.nerq.dde.Conversation1", member);
    call.setArguments(arguments);
    auto pending = QDBusConnection::sessionBus().asyncCall(call, 2000);
    spinUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

ConversationHandlers executeOnly(std::function<bool(const std::string&)> execute) {
    ConversationHandlers handlers;
    handlers.execute = std::move(execute);
    return handlers;
}

class Conversation : public ::testing::Test {
protected:
    std::string lastBatch;
    std::map<std::string, std::string> items;
    int disconnects = 0;
    bool accept = true;
    bool onMainThread = true;

    ConversationHandlers handlers() {
        return {[this](const std::string& batch) {
                    onMainThread &= QThread::currentThread() == qApp->thread();
                    if (batch == "throw") throw NerqError(text::de("Datei fehlt: Übung.key"));
                    lastBatch = batch;
                    return accept;
                },
                [this](const std::string& item, const std::string& data) {
                    items[item] = data;
                    return true;
                },
                [this](const std::string& item) -> std::optional<std::string> {
                    auto it = items.find(item);
                    if (it == items.end()) return std::nullopt;
                    return it->second;
                },
                [this] { ++disconnects; }};
    }

    ConversationServer server{"Vokara", "CONVSPEAK", handlers()};
    ConversationClient client{"Vokara", "CONVSPEAK"};

    CallResult<bool> execute(const std::string& batch) {
        return callAndSpin<bool>([&](auto done) { client.execute(batch, done); });
    }
};

TEST_F(Conversation, ExecuteDeliversEveryByteUnchangedOnTheMainThread) {
    std::string batch;
    for (int b = 0; b < 256; ++b) batch += char(b);
    batch += "\r\n\xef\xf0\xe8\xe2\xe5\xf2";  // "привет" in CP1251
    const auto result = execute(batch);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.value);
    EXPECT_EQ(lastBatch, batch);
    EXPECT_TRUE(onMainThread);

    accept = false;
    const auto refused = execute("[D]");
    ASSERT_TRUE(refused.ok());
    EXPECT_FALSE(refused.value);
}

TEST_F(Conversation, PokeThenRequestGivesTheValueAndUnknownItemsAreRefused) {
    const auto poked = callAndSpin<bool>([&](auto done) { client.poke("ITEMSPEAK", "Q\xe4", done); });
    ASSERT_TRUE(poked.ok()) << poked.error;
    const auto value = callAndSpin<std::string>([&](auto done) { client.request("ITEMSPEAK", done); });
    ASSERT_TRUE(value.ok()) << value.error;
    EXPECT_EQ(value.value, "Q\xe4");

    const auto unknown = callAndSpin<std::string>([&](auto done) { client.request("NOITEM", done); });
    EXPECT_EQ(unknown.status, CallStatus::Refused);
    EXPECT_NE(unknown.error.find("NOITEM"), std::string::npos) << unknown.error;
}

TEST_F(Conversation, DisconnectReachesTheServer) {
    const auto result = callAndSpin<bool>([&](auto done) { client.disconnect(done); });
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(disconnects, 1);
}

TEST_F(Conversation, AThrowingHandlerGivesAnErrorAndTheServerGoesOn) {
    const auto failed = execute("throw");
    EXPECT_EQ(failed.status, CallStatus::Refused);
    EXPECT_NE(failed.error.find("Datei fehlt: Übung.key"), std::string::npos) << failed.error;
    EXPECT_TRUE(execute("[H 1234]").ok());
    EXPECT_EQ(lastBatch, "[H 1234]");
}

TEST_F(Conversation, PayloadsUpTo1MiBPassAndLargerOnesAreRefusedOnBothSides) {
    const std::string limit(kMaxPayload, 'a');
    EXPECT_TRUE(execute(limit).ok());
    EXPECT_EQ(lastBatch.size(), kMaxPayload);

    const auto local = execute(limit + "b");
    EXPECT_EQ(local.status, CallStatus::Refused);

    // A peer that does not check is refused by the server, which goes on.
    const QDBusMessage reply =
        rawCall(server.busName(), "Execute", {QByteArray(kMaxPayload + 1, 'c')});
    EXPECT_EQ(reply.errorName(), "org.nerq.dde.Error.TooLarge");
    EXPECT_EQ(lastBatch.size(), kMaxPayload);
    EXPECT_TRUE(execute("x").ok());
}

TEST_F(Conversation, MalformedCallsGetErrorsAndTheServerGoesOn) {
    struct Case {
        QString member;
        QVariantList arguments;
        QString error;
    };
    const Case cases[] = {
        {"Execute", {QString("text, not bytes")}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Execute", {}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Poke", {QByteArray("x"), QString("swapped")}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Poke", {QString(), QByteArray("x")}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Request", {QString(300, 'I')}, "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Shutdown", {}, "org.freedesktop.DBus.Error.UnknownMethod"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rawCall(server.busName(), c.member, c.arguments).errorName(), c.error)
            << c.member.toStdString();
    EXPECT_TRUE(execute("still here").ok());
}

TEST_F(Conversation, ASecondServerForTheNameIsToldInGerman) {
    try {
        ConversationServer second("Vokara", "CONVSPEAK", {});
        FAIL() << "the name was given twice";
    } catch (const NerqError& error) {
        const std::string message = text::toUtf8(error.what(), text::CodePage::Western1252);
        EXPECT_NE(message.find("bereits vergeben"), std::string::npos) << message;
        EXPECT_NE(message.find("org.nerq.dde.Vokara.CONVSPEAK"), std::string::npos) << message;
    }
    EXPECT_TRUE(execute("first still serves").ok());
}

TEST_F(Conversation, TheNameIsFreeAgainWhenTheServerEnds) {
    std::optional<ConversationServer> other;
    other.emplace("Testara", "Key1234DDE", ConversationHandlers{});
    other.reset();
    EXPECT_NO_THROW(other.emplace("Testara", "Key1234DDE", ConversationHandlers{}));
}

TEST_F(Conversation, TwoConversationsOfOneProcessCoexist) {
    std::string received;
    ConversationServer second("Vokara", "OTHER", executeOnly([&](const std::string& b) {
                                  received = b;
                                  return true;
                              }));
    ConversationClient otherClient("Vokara", "OTHER");
    ASSERT_TRUE(callAndSpin<bool>([&](auto done) { otherClient.execute("zwei", done); }).ok());
    ASSERT_TRUE(execute("eins").ok());
    EXPECT_EQ(received, "zwei");
    EXPECT_EQ(lastBatch, "eins");
}

TEST_F(Conversation, CallsTheConversationHasNoHandlerForAreRefused) {
    ConversationServer kurvisServer("Kurvis", "Macro",
                                    executeOnly([](const std::string&) { return true; }));
    ConversationClient kurvis("Kurvis", "Macro");
    const auto poke = callAndSpin<bool>([&](auto done) { kurvis.poke("X", "1", done); });
    EXPECT_EQ(poke.status, CallStatus::Refused);
    const auto request = callAndSpin<std::string>([&](auto done) { kurvis.request("X", done); });
    EXPECT_EQ(request.status, CallStatus::Refused);
    EXPECT_TRUE(callAndSpin<bool>([&](auto done) { kurvis.disconnect(done); }).ok());
}

TEST_F(Conversation, AnAbsentServiceIsToldApart) {
    ConversationClient nobody("Kurvis", "Macro");
    const auto result = callAndSpin<bool>([&](auto done) { nobody.execute("[C]", done); });
    EXPECT_EQ(result.status, CallStatus::NoService);
    EXPECT_NE(result.error.find("Kurvis"), std::string::npos) << result.error;
}

// Owns a name and takes every call without ever answering: a hung peer.
class HungPeer : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

TEST_F(Conversation, AHungPeerGivesATimeoutNotAHang) {
    QDBusConnection hung = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "hung");
    HungPeer peer;
    ASSERT_TRUE(hung.registerService("org.nerq.dde.Klavimo._kbdLayout"));
    ASSERT_TRUE(hung.registerVirtualObject("/", &peer));
    ConversationClient impatient("Klavimo", "_kbdLayout", Bus::session(),
                                 std::chrono::milliseconds(200));
    const auto result = callAndSpin<bool>([&](auto done) { impatient.execute("[C]", done); });
    EXPECT_EQ(result.status, CallStatus::Timeout);
    hung.unregisterObject("/");
    QDBusConnection::disconnectFromBus("hung");
}

TEST_F(Conversation, IntrospectionServesTheContractFile) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(server.busName()),
                                                       "/", "org.freedesktop.DBus.Introspectable",
                                                       "Introspect");
    auto pending = QDBusConnection::sessionBus().asyncCall(call, 2000);
    ASSERT_TRUE(spinUntil([&] { return pending.isFinished(); }));
    const std::string served = pending.reply().arguments().value(0).toString().toStdString();
    const std::string contract = testing::contractFile("org.nerq.dde.Conversation1.xml");
    const auto begin = contract.find("<interface");
    const auto end = contract.find("</interface>") + std::string("</interface>").size();
    ASSERT_NE(begin, std::string::npos);
    EXPECT_NE(served.find(contract.substr(begin, end - begin)), std::string::npos) << served;
}

}  // namespace
}  // namespace nerq::dde
