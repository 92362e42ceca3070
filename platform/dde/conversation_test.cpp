/*
 * Exercises a real conversation across the session bus within this one process. The fixture serves
 * Vokara/CONVSPEAK with handlers that record into its fields, and calls it through a client on the
 * shared connection while the server sits on a connection of its own. Because the handlers run on
 * this same main thread, every call is waited for by spinning the event loop instead of blocking.
 * Raw messages test what a careless peer may send, child processes test clients that end or die,
 * and a peer that never answers tests the timeout.
 */
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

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
    // If the callback never comes, spinUntil fails the test and the default CallResult, with
    // status Failed, is returned.
    std::optional<CallResult<T>> result;
    start([&](CallResult<T> r) { result = std::move(r); });
    EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
    return result.value_or(CallResult<T>{});
}

// Bypasses ConversationClient, so neither its size check nor its argument types apply; what comes
// back is the server's own answer or error.
QDBusMessage rawCall(const std::string& busName, const QString& member,
                     const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(busName), "/",
                                                       "org.nerq.dde.Conversation1", member);
    call.setArguments(arguments);
    auto pending = QDBusConnection::sessionBus().asyncCall(call, 2000);
    spinUntil([&] { return pending.isFinished(); });
    return pending.reply();
}

// Every other handler stays empty, so the server refuses Poke and Request and takes Disconnect
// without a handler.
ConversationHandlers executeOnly(std::function<bool(const std::string&)> execute) {
    ConversationHandlers handlers;
    handlers.execute = std::move(execute);
    return handlers;
}

class Conversation : public ::testing::Test {
protected:
    std::string lastBatch;
    std::map<std::string, std::string> items;
    // Counts each run of the disconnect handler; several tests require exactly one run.
    int disconnects = 0;
    bool accept = true;
    // ANDed on every handler run, so a single call off the main thread leaves it false for good.
    bool onMainThread = true;

    ConversationHandlers handlers() {
        // The handlers follow the field order of ConversationHandlers (execute, poke, request,
        // disconnect); the batch "throw" makes execute throw.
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
                [this] {
                    onMainThread &= QThread::currentThread() == qApp->thread();
                    ++disconnects;
                }};
    }

    // Declared after the fields its handlers use, so those fields exist first and the server is
    // destroyed before them.
    ConversationServer server{"Vokara", "CONVSPEAK", handlers()};
    // Uses the shared session connection while the server opened its own, so each call really
    // crosses the bus.
    ConversationClient client{"Vokara", "CONVSPEAK"};

    CallResult<bool> execute(const std::string& batch) {
        return callAndSpin<bool>([&](auto done) { client.execute(batch, done); });
    }
};

TEST_F(Conversation, ExecuteDeliversEveryByteUnchangedOnTheMainThread) {
    std::string batch;
    // Covers every byte value, NUL included, then adds CRLF and 8-bit text, to show that no
    // code-page or line-end conversion happens on the way.
    for (int b = 0; b < 256; ++b) batch += char(b);
    batch += "\r\n\xef\xf0\xe8\xe2\xe5\xf2";  // "привет" in CP1251
    const auto result = execute(batch);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.value);
    EXPECT_EQ(lastBatch, batch);
    EXPECT_TRUE(onMainThread);

    // A handler's false is an answer, not an error: the call stays ok and only value turns false.
    accept = false;
    const auto refused = execute("[D]");
    ASSERT_TRUE(refused.ok());
    EXPECT_FALSE(refused.value);
}

TEST_F(Conversation, PokeThenRequestGivesTheValueAndUnknownItemsAreRefused) {
    // The data holds a byte that is not valid UTF-8, and the request must give it back unchanged.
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
    // The NerqError's text reaches the client inside a Refused result, and the next call shows the
    // server was not stopped.
    EXPECT_EQ(failed.status, CallStatus::Refused);
    EXPECT_NE(failed.error.find("Datei fehlt: Übung.key"), std::string::npos) << failed.error;
    EXPECT_TRUE(execute("[H 1234]").ok());
    EXPECT_EQ(lastBatch, "[H 1234]");
}

TEST_F(Conversation, PayloadsUpTo1MiBPassAndLargerOnesAreRefusedOnBothSides) {
    // Exactly kMaxPayload bytes pass; one byte more is refused by the client before sending.
    const std::string limit(kMaxPayload, 'a');
    EXPECT_TRUE(execute(limit).ok());
    EXPECT_EQ(lastBatch.size(), kMaxPayload);

    const auto local = execute(limit + "b");
    EXPECT_EQ(local.status, CallStatus::Refused);

    // A peer that does not check is refused by the server, which goes on.
    const QDBusMessage reply =
        rawCall(server.busName(), "Execute", {QByteArray(kMaxPayload + 1, 'c')});
    // The server itself refuses kMaxPayload + 1 bytes; lastBatch keeping its size shows that the
    // handler never ran.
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
    // The cases are a wrong type, a missing argument, swapped order, an empty item name, a
    // 300-character item name and an unknown method. Each must get the named standard error, and
    // the final execute shows the server still serves.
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

TEST_F(Conversation, RefusedCallsAreToldInGerman) {
    EXPECT_EQ(rawCall(server.busName(), "Execute", {QString("x")}).errorMessage(),
              "Execute erwartet die Argumente (ay), nicht (s)");
    EXPECT_EQ(rawCall(server.busName(), "Shutdown", {}).errorMessage(),
              "org.nerq.dde.Conversation1 hat keine Methode Shutdown");
}

TEST_F(Conversation, ASecondServerForTheNameIsToldInGerman) {
    try {
        ConversationServer second("Vokara", "CONVSPEAK", {});
        FAIL() << "the name was given twice";
    } catch (const NerqError& error) {
        // The error text is in Western 1252 and is converted to UTF-8 before searching.
        const std::string message = text::toUtf8(error.what(), text::CodePage::Western1252);
        EXPECT_NE(message.find("bereits vergeben"), std::string::npos) << message;
        EXPECT_NE(message.find("org.nerq.dde.Vokara.CONVSPEAK"), std::string::npos) << message;
    }
    // The failed second server took nothing away from the first.
    EXPECT_TRUE(execute("first still serves").ok());
}

TEST_F(Conversation, TheNameIsFreeAgainWhenTheServerEnds) {
    std::optional<ConversationServer> other;
    other.emplace("Testara", "Key1234DDE", ConversationHandlers{});
    // Destroying the server ends its connection, which frees the name for the next server.
    other.reset();
    EXPECT_NO_THROW(other.emplace("Testara", "Key1234DDE", ConversationHandlers{}));
}

TEST_F(Conversation, TwoConversationsOfOneProcessCoexist) {
    std::string received;
    // A second object at "/" in the same process works because each server opens its own
    // connection.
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
    // Disconnect needs no handler and still succeeds.
    EXPECT_TRUE(callAndSpin<bool>([&](auto done) { kurvis.disconnect(done); }).ok());
}

TEST_F(Conversation, AnAbsentServiceIsToldApart) {
    // No server for Kurvis/Macro exists here, so the result is NoService, and the text names the
    // service.
    ConversationClient nobody("Kurvis", "Macro");
    const auto result = callAndSpin<bool>([&](auto done) { nobody.execute("[C]", done); });
    EXPECT_EQ(result.status, CallStatus::NoService);
    EXPECT_NE(result.error.find("Kurvis"), std::string::npos) << result.error;
}

// A client of Vokara/CONVSPEAK in a process of its own; killed and reaped at the latest here.
class ClientProcess {
public:
    // startClientProcess runs the client in a child process and gives back its pid, which the
    // tests require to be positive.
    explicit ClientProcess(const std::string& mode)
        : pid_(testing::startClientProcess(mode, "Vokara", "CONVSPEAK")) {}
    ~ClientProcess() {
        if (pid_ > 0) kill();
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t pid() const { return pid_; }
    // This is the batch the tests wait for from that child; it carries the child's pid, so it can
    // match no other process.
    std::string openingBatch() const { return "opened by " + std::to_string(pid_); }

    void kill() {
        ::kill(pid_, SIGKILL);
        // Reaping after SIGKILL leaves no zombie, and setting pid_ to -1 keeps the destructor and
        // ended() from acting again.
        waitpid(pid_, &status_, 0);
        pid_ = -1;
    }
    // Reaps the process once it has ended on its own.
    bool ended() {
        if (pid_ <= 0) return true;
        // WNOHANG returns at once; any result other than the pid means the child still runs.
        if (waitpid(pid_, &status_, WNOHANG) != pid_) return false;
        pid_ = -1;
        return true;
    }
    // Meaningful only after kill or a true ended(), since status_ is filled in by waitpid.
    bool exitedCleanly() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

private:
    pid_t pid_;
    int status_ = -1;
};

// Starting a child and the bus's notice of a vanished client can take long on a loaded machine.
constexpr auto kGenerous = std::chrono::seconds(30);

TEST_F(Conversation, AClientKilledMidConversationClosesItOnce) {
    ClientProcess peer("execute-and-hang");
    ASSERT_GT(peer.pid(), 0);
    const std::string opening = peer.openingBatch();
    // The child's first batch shows it has joined the conversation; the pause then checks that a
    // living client is not closed.
    ASSERT_TRUE(spinUntil([&] { return lastBatch == opening; }, kGenerous));
    testing::spinFor(std::chrono::milliseconds(300));
    EXPECT_EQ(disconnects, 0) << "closed while the client still lives";

    peer.kill();
    // Killed without Disconnect, the client is noticed leaving the bus, and the server runs the
    // disconnect handler for it; the further wait catches any second run.
    EXPECT_TRUE(spinUntil([&] { return disconnects > 0; }, kGenerous));
    testing::spinFor(std::chrono::milliseconds(500));
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(onMainThread);
}

TEST_F(Conversation, AClientThatClosesAndExitsClosesOnce) {
    ClientProcess peer("execute-and-close");
    ASSERT_GT(peer.pid(), 0);
    const std::string opening = peer.openingBatch();
    // The child sends its batch and Disconnect, then exits with status 0. Its Disconnect already
    // removed it from the server's clients, so its leaving the bus adds no second run.
    ASSERT_TRUE(spinUntil([&] { return peer.ended(); }, kGenerous));
    EXPECT_TRUE(peer.exitedCleanly());
    EXPECT_EQ(lastBatch, opening);
    EXPECT_TRUE(spinUntil([&] { return disconnects > 0; }, kGenerous));
    // The client's leaving the bus comes after its Disconnect; give it time to count twice.
    testing::spinFor(std::chrono::milliseconds(500));
    EXPECT_EQ(disconnects, 1);
}

TEST_F(Conversation, AClientLeavingTheBusClosesEachOfItsConversationsOnly) {
    // Two connections in this process stand for two clients; one leaves without Disconnect.
    std::string received;
    int otherDisconnects = 0;
    ConversationHandlers otherHandlers = executeOnly([&](const std::string& b) {
        received = b;
        return true;
    });
    otherHandlers.disconnect = [&] { ++otherDisconnects; };
    ConversationServer other("Vokara", "OTHER", std::move(otherHandlers));
    {
        // This client has a connection of its own, so its leaving the bus affects only this
        // client; the client object ends with the block, but the connection stays open.
        ConversationClient leaving("Vokara", "OTHER", Bus::separate("leaving"));
        ASSERT_TRUE(callAndSpin<bool>([&](auto done) { leaving.execute("bye", done); }).ok());
    }
    // The fixture's client joins CONVSPEAK too, and it must not be closed when the other client
    // leaves.
    ASSERT_TRUE(execute("stays").ok());
    // The test relies on Bus::separate("leaving") having opened its Qt connection under the name
    // "nerq-leaving"; dropping that connection makes the client leave the bus.
    QDBusConnection::disconnectFromBus("nerq-leaving");
    EXPECT_TRUE(spinUntil([&] { return otherDisconnects > 0; }, kGenerous));
    testing::spinFor(std::chrono::milliseconds(300));
    EXPECT_EQ(otherDisconnects, 1);
    EXPECT_EQ(disconnects, 0) << "the client that stays was closed too";
    EXPECT_EQ(received, "bye");
}

// Owns a name and takes every call without ever answering: a hung peer.
class HungPeer : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Claiming the message handled without sending a reply leaves every caller waiting until its
    // timeout.
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

TEST_F(Conversation, AHungPeerGivesATimeoutNotAHang) {
    QDBusConnection hung = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "hung");
    HungPeer peer;
    // Takes the name that ConversationClient derives for Klavimo/_kbdLayout, on a Qt connection of
    // its own.
    ASSERT_TRUE(hung.registerService("org.nerq.dde.Klavimo._kbdLayout"));
    ASSERT_TRUE(hung.registerVirtualObject("/", &peer));
    // A 200 ms timeout keeps the test short; the result must be Timeout, not NoService or a hang.
    ConversationClient impatient("Klavimo", "_kbdLayout", Bus::session(),
                                 std::chrono::milliseconds(200));
    const auto result = callAndSpin<bool>([&](auto done) { impatient.execute("[C]", done); });
    EXPECT_EQ(result.status, CallStatus::Timeout);
    // Removing the object and dropping the connection frees the name again.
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
    // Cuts the contract file from "<interface" to the end of "</interface>" and expects that text
    // verbatim in the served introspection.
    const auto begin = contract.find("<interface");
    const auto end = contract.find("</interface>") + std::string("</interface>").size();
    ASSERT_NE(begin, std::string::npos);
    EXPECT_NE(served.find(contract.substr(begin, end - begin)), std::string::npos) << served;
}

}  // namespace
}  // namespace nerq::dde
