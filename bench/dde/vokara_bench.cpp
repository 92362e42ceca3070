// The speech engine program as the viewer meets it: this benchmark starts the real program on
// the sample course (sound to SDL's disk driver, which plays at once), takes a host id and
// sends it one-word batches over the bus. Run it with run_vokara_bench.sh, which gives it a
// private bus of its own.
//
// A batch that only speaks is answered first and carried out right after the answer; its
// "queued" notification goes out once the first buffer is at the device. So besides the round
// trip of the request, the time from the Execute call to the arrival of "queued" is measured:
// an upper bound of the time to the first buffer at the device.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/dde/conversation_client.h"
#include "platform/dde/host_window.h"

namespace {

using namespace nerq::dde;

constexpr HostId kViewerWindow{4242};
// "[H 4242]" and "да" in the viewer's code page.
const std::string kOneWordBatch = "[H 4242]\r\n\xE4\xE0\r\n";

struct Notifications {
    std::int64_t queued = 0;
    std::int64_t finished = 0;
    std::chrono::steady_clock::time_point lastQueued;
};

Notifications& notifications() {
    static Notifications counts;
    return counts;
}

const ConversationClient& engine() {
    static const ConversationClient client("Vokara", "CONVSPEAK");
    return client;
}

// Runs the event loop until `done` holds or the time is up. It sleeps while nothing arrives:
// a client that polled would take a core from the engine it measures.
template <class Condition>
bool waitFor(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    while (!done() && deadline.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

double median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double p99(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    return values[values.size() * 99 / 100];
}

void ExecuteOneWordBatch(benchmark::State& state) {
    std::vector<double> micros;
    std::vector<double> queuedMicros;
    for (auto _ : state) {
        const std::int64_t finishedBefore = notifications().finished;
        const std::int64_t queuedBefore = notifications().queued;
        const auto start = std::chrono::steady_clock::now();
        const auto result = engine().executeAndWait(kOneWordBatch);
        const auto end = std::chrono::steady_clock::now();
        if (!result.ok()) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The next request meets an idle engine, as a learner's next click does.
        if (!waitFor([&] { return notifications().finished > finishedBefore; })) {
            state.SkipWithError("the engine did not report the end of the sound");
            break;
        }
        if (notifications().queued != queuedBefore + 1) {
            state.SkipWithError("not exactly one \"queued\" notification for the batch");
            break;
        }
        queuedMicros.push_back(std::chrono::duration<double, std::micro>(notifications().lastQueued - start).count());
    }
    if (micros.empty() || queuedMicros.empty()) return;
    state.counters["median_us"] = median(micros);
    state.counters["p99_us"] = p99(micros);
    state.counters["queued_median_us"] = median(queuedMicros);
    state.counters["queued_p99_us"] = p99(queuedMicros);
}
BENCHMARK(ExecuteOneWordBatch)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Batches one after the other, each waiting for its answer before the next is sent: the rate of
// such a sender is bounded by the bare round trip of the bus, whatever the engine costs. The
// time runs until every "queued" notification has arrived; replies_per_s counts the answers
// alone, while the notifications are still on their way.
void WaitingSenderBatches(benchmark::State& state) {
    const std::int64_t burst = state.range(0);
    std::int64_t lost = 0;
    double burstSeconds = 0;
    for (auto _ : state) {
        const std::int64_t queuedBefore = notifications().queued;
        const auto burstStart = std::chrono::steady_clock::now();
        for (std::int64_t i = 0; i < burst; ++i) {
            if (!engine().executeAndWait(kOneWordBatch).ok()) state.SkipWithError("a batch was refused");
        }
        burstSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - burstStart).count();
        waitFor([&] { return notifications().queued - queuedBefore >= burst; });
        lost += burst - (notifications().queued - queuedBefore);
    }
    state.counters["batches_per_s"] =
        benchmark::Counter(double(burst * std::int64_t(state.iterations())), benchmark::Counter::kIsRate);
    state.counters["lost"] = double(lost);
    state.counters["replies_per_s"] = double(burst * std::int64_t(state.iterations())) / burstSeconds;
}
BENCHMARK(WaitingSenderBatches)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The batches of one burst of a sender that does not wait. Shared with the reply callbacks, so
// that a reply arriving after the burst was given up finds it still there.
struct Burst {
    std::int64_t batches = 0;
    std::int64_t sent = 0;
    std::int64_t answered = 0;
    std::int64_t refused = 0;
};

// Sends the next batch of the burst; its reply sends the one after, until all are sent.
void sendNext(const std::shared_ptr<Burst>& burst) {
    ++burst->sent;
    engine().execute(kOneWordBatch, [burst](CallResult<bool> result) {
        ++burst->answered;
        burst->refused += !result.ok() || !result.value;
        if (burst->sent < burst->batches) sendNext(burst);
    });
}

// A sender that does not wait, as the viewer's asynchronous calls go: it keeps `in_flight`
// batches on their way, sends the next as each reply comes, and checks every reply. The time
// runs until the last reply and the last "queued" notification have arrived; a batch that was
// refused or whose "queued" never came counts as lost.
void SustainedBatches(benchmark::State& state) {
    const std::int64_t batches = state.range(0);
    const std::int64_t inFlight = state.range(1);
    std::int64_t lost = 0;
    for (auto _ : state) {
        const std::int64_t queuedBefore = notifications().queued;
        const auto burst = std::make_shared<Burst>();
        burst->batches = batches;
        while (burst->sent < std::min(batches, inFlight)) sendNext(burst);
        const auto queued = [&] { return notifications().queued - queuedBefore; };
        const bool complete =
            waitFor([&] { return burst->answered == batches && queued() >= batches; }, std::chrono::minutes(1));
        lost += std::max(burst->refused, batches - queued());
        if (!complete) {
            state.SkipWithError("replies or notifications missing after a minute");
            break;
        }
    }
    state.counters["batches_per_s"] =
        benchmark::Counter(double(batches * std::int64_t(state.iterations())), benchmark::Counter::kIsRate);
    state.counters["lost"] = double(lost);
}
BENCHMARK(SustainedBatches)
    ->ArgNames({"batches", "in_flight"})
    ->Args({10000, 4})
    ->Args({10000, 32})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool waitForEngine() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (engine().requestAndWait("ITEMSPEAK").ok()) return true;
        QThread::msleep(25);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const HostWindow viewer(
        [](const WindowMessage& message) {
            if (message.name == "WM_COMMAND" && message.wParam == 3000) {
                if (message.lParam == 1) {
                    ++notifications().queued;
                    notifications().lastQueued = std::chrono::steady_clock::now();
                }
                notifications().finished += message.lParam == 2;
            }
            return std::int64_t{0};
        },
        kViewerWindow);

    QTemporaryDir registry;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", "/dev/null");
    // Nine times real time: quick, and no busy loop while the device is kept idle.
    if (!environment.contains("SDL_DISKAUDIODELAY")) environment.insert("SDL_DISKAUDIODELAY", "5");
    environment.insert("NERQ_REGISTRY_DIR", registry.path());
    QProcess vokara;
    vokara.setProcessEnvironment(environment);
    vokara.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    vokara.start(NERQ_VOKARA, {NERQ_SAMPLE_DICTIONARY, "/cchs204"});
    if (!vokara.waitForStarted() || !waitForEngine()) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vokara.terminate();
    vokara.waitForFinished();
    return 0;
}
