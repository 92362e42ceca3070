// Test client: floods the running speech engine with executes the way a runaway viewer would,
// sending them all without waiting for a reply, and checks that the engine survives, answers
// every one, answers a request soon after, and notifies the viewer's window in the order the
// batches were sent.
//   vokara_flood_client COUNT HOST_ID
// Batch i (from 1) is "[H HOST_ID]" and ":n<100+i>_да": the window must see code 1 and then
// tag 100+i for each batch in turn (code 2, speech finished, may come between them).
// Prints the figures measured; exit status 0 when all holds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dde/conversation_client.h"
#include "platform/dde/host_window.h"

namespace {

using namespace nerq::dde;

constexpr std::int64_t kFirstTag = 100;
constexpr std::int64_t kFinished = 2;

std::string batch(std::int64_t hostId, int index) {
    return "[H " + std::to_string(hostId) + "]\r\n:n" + std::to_string(kFirstTag + index) + "_\xE4\xE0";  // да
}

// Sleeps while nothing arrives: a client that polled would take a core from the engine.
bool spinUntil(const std::function<bool()>& done, qint64 limitMs) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(int(limitMs));
    while (!done() && deadline.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The codes seen, without the "finished" ones, must be 1, tag 1, 1, tag 2, ...
bool inSendingOrder(const std::vector<std::int64_t>& codes, int count) {
    std::vector<std::int64_t> expected;
    for (int i = 1; i <= count; ++i) expected.insert(expected.end(), {1, kFirstTag + i});
    std::vector<std::int64_t> seen;
    for (std::int64_t code : codes)
        if (code != kFinished) seen.push_back(code);
    if (seen == expected) return true;
    std::size_t at = 0;
    while (at < seen.size() && at < expected.size() && seen[at] == expected[at]) ++at;
    std::fprintf(stderr, "notification %zu of %zu is %lld, expected %lld\n", at, seen.size(),
                 at < seen.size() ? static_cast<long long>(seen[at]) : -1LL,
                 at < expected.size() ? static_cast<long long>(expected[at]) : -1LL);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "Aufruf: vokara_flood_client ANZAHL FENSTERKENNUNG\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int count = std::atoi(argv[1]);
    std::vector<std::int64_t> codes;
    HostWindow window(
        [&codes](const WindowMessage& message) {
            if (message.name == "WM_COMMAND" && message.wParam == 3000) codes.push_back(message.lParam);
            return std::int64_t{0};
        },
        HostId{std::atoll(argv[2])});
    // Replies to the last of thousands of calls come late; only a hang may time out.
    const ConversationClient engine("Vokara", "CONVSPEAK", Bus::session(), std::chrono::minutes(5));

    QElapsedTimer clock;
    clock.start();
    int answered = 0;
    int failed = 0;
    qint64 lastAnswer = 0;
    qint64 longestGap = 0;  // between two answers: the goal is below a second, whatever is sent
    for (int i = 1; i <= count; ++i)
        engine.execute(batch(window.id().value, i), [&](CallResult<bool> result) {
            ++answered;
            longestGap = std::max(longestGap, clock.elapsed() - lastAnswer);
            lastAnswer = clock.elapsed();
            if (!result.ok() || !result.value) {
                if (failed++ == 0) std::fprintf(stderr, "execute failed: %s\n", result.error.c_str());
            }
        });
    const qint64 sent = clock.elapsed();
    lastAnswer = sent;
    // Queued behind the flood: it answers once the engine has worked through it.
    qint64 requestMs = -1;
    engine.request("ITEMSPEAK", [&](CallResult<std::string> result) {
        if (result.ok()) requestMs = clock.elapsed();
    });
    const bool allAnswered = spinUntil([&] { return answered == count && requestMs >= 0; }, 5 * 60 * 1000);

    // And once it has: a request answers at once.
    qint64 laterRequestMs = -1;
    QElapsedTimer requestClock;
    requestClock.start();
    engine.request("ITEMSPEAK", [&](CallResult<std::string> result) {
        if (result.ok()) laterRequestMs = requestClock.elapsed();
    });
    const bool requestAnswered = spinUntil([&] { return laterRequestMs >= 0; }, 10 * 1000);

    const bool allNotified = spinUntil([&] { return codes.size() >= 2u * count && codes.back() == kFinished; }, 60 * 1000);
    std::printf("%d executes: sent in %lld ms, %d answered (%d failed); the request sent behind them answered "
                "after %lld ms; longest wait between two answers %lld ms; a request after the flood answered "
                "in %lld ms; %zu notifications\n",
                count, static_cast<long long>(sent), answered, failed, static_cast<long long>(requestMs),
                static_cast<long long>(longestGap), static_cast<long long>(laterRequestMs), codes.size());
    bool ok = allAnswered && failed == 0 && requestAnswered && inSendingOrder(codes, count);
    if (!allNotified) std::fprintf(stderr, "the last notification is not \"finished\"\n");
    return ok && allNotified ? 0 : 1;
}
