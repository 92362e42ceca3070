// The exercise player program as the viewer meets it: this benchmark starts the real program on
// a sample exercise, owns a host id as the viewer's window, tells the player that handle and
// then sends answers over the bus. Each one is measured from the Execute call until the
// player's "show the page" message (QuorelCmd 3) reaches the window: by then the answer is
// evaluated, the next page file is complete on disk and the viewer has been told. Run it with
// run_testara_bench.sh, which gives it a private bus of its own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/dde/conversation_client.h"
#include "platform/dde/host_window.h"

namespace {

using namespace nerq::dde;

constexpr HostId kViewerWindow{4343};
// A wrong answer ("кот" in the viewer's code page): the same problem comes back with its
// solution box, a whole new page each time.
const std::string kWrongAnswer = "[Inp:s1_\xEA\xEE\xF2]";

std::int64_t& shownPages() {
    static std::int64_t count = 0;
    return count;
}

template <class Condition>
bool waitFor(Condition done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct Player {
    QTemporaryDir pages;
    QProcess process;
    std::optional<ConversationClient> conversation;
};

Player& player() {
    static Player running;
    return running;
}

// Starts the player and finds its conversation by its page file "$GRK<tag>.rrt".
bool startPlayer() {
    Player& p = player();
    if (p.conversation) return true;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("NERQ_REGISTRY_DIR", p.pages.path());
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    p.process.setProcessEnvironment(environment);
    p.process.start(NERQ_TESTARA, {"Kurzantworten.key", "/V:" NERQ_SAMPLE_KEYS, "/T:" + p.pages.path(), "/S:0"});
    QString tag;
    waitFor([&] {
        const QStringList files = QDir(p.pages.path()).entryList({"$GRK*.rrt"});
        if (!files.isEmpty()) tag = files.first().mid(4, 4);
        return !tag.isEmpty();
    });
    if (tag.isEmpty()) return false;
    p.conversation.emplace("testara", "Key" + tag.toStdString() + "DDE");
    return p.conversation->executeAndWait("[Hnd_" + std::to_string(kViewerWindow.value) + "]").ok();
}

void AnswerToNextPageShown(benchmark::State& state) {
    HostWindow window(
        [](const WindowMessage& message) -> std::int64_t {
            if (message.name == "QuorelCmd" && message.wParam == 3) ++shownPages();
            return 1;
        },
        kViewerWindow);
    if (!startPlayer()) {
        state.SkipWithError("the player did not start");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        const std::int64_t before = shownPages();
        const auto start = std::chrono::steady_clock::now();
        player().conversation->execute(kWrongAnswer, [](CallResult<bool>) {});
        if (!waitFor([&] { return shownPages() > before; })) {
            state.SkipWithError("the player did not show the next page");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(AnswerToNextPageShown)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (player().conversation) player().conversation->executeAndWait("[$End$]");
    player().process.waitForFinished(5000);
    return 0;
}
