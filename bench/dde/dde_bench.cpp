// Two processes on one bus: this program as the caller, and itself started again with --peer
// as the program that serves a conversation and a host id. Run it with run_dde_bench.sh, which
// gives it a private bus of its own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/dde/conversation_client.h"
#include "platform/dde/conversation_server.h"
#include "platform/dde/host_window.h"
#include "platform/dde/messenger.h"

namespace {

using namespace nerq::dde;

constexpr HostId kPeerWindow{777777};
const char* const kService = "BenchPeer";
const char* const kTopic = "Macro";

// The peer: accepts every batch, counts posted messages, tells and resets the count on a send
// of "BenchCount".
int runPeer() {
    std::int64_t received = 0;
    ConversationHandlers handlers;
    handlers.execute = [](const std::string&) { return true; };
    const ConversationServer server(kService, kTopic, handlers);
    const HostWindow window(
        [&](const WindowMessage& message) {
            if (message.name != "BenchCount") return ++received;
            return std::exchange(received, 0);
        },
        kPeerWindow);
    return QCoreApplication::exec();
}

bool waitForPeer(const ConversationClient& client) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (client.executeAndWait("ping").ok()) return true;
        QThread::msleep(25);
    }
    return false;
}

void ExecuteRoundTrip(benchmark::State& state) {
    const ConversationClient client(kService, kTopic);
    const std::string batch(100, 'x');
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = client.executeAndWait(batch);
        micros.push_back(std::chrono::duration<double, std::micro>(
                             std::chrono::steady_clock::now() - start).count());
        if (!result.ok()) state.SkipWithError(result.error.c_str());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(ExecuteRoundTrip)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Posts a burst to the peer's host id, then asks how many arrived: the answer comes after all
// of them, as the bus keeps one sender's messages in order.
void PostsToAHostId(benchmark::State& state) {
    const Messenger messenger(Bus::session(), std::chrono::seconds(30));
    const auto burst = state.range(0);
    std::int64_t lost = 0;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < burst; ++i) messenger.post(kPeerWindow, {"WM_COMMAND", 3000, i});
        const auto count = messenger.sendAndWait(kPeerWindow, {"BenchCount", 0, 0});
        if (!count.ok()) state.SkipWithError(count.error.c_str());
        lost += burst - count.value;
    }
    state.counters["messages_per_s"] =
        benchmark::Counter(static_cast<double>(burst * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lost"] = static_cast<double>(lost);
}
BENCHMARK(PostsToAHostId)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--peer") == 0) return runPeer();

    QProcess peer;
    peer.start(QCoreApplication::applicationFilePath(), {"--peer"});
    if (!peer.waitForStarted() || !waitForPeer(ConversationClient(kService, kTopic))) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    peer.terminate();
    peer.waitForFinished();
    return 0;
}
