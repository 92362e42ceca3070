// Page file changed → page shown: the file read, the markup parsed, the widgets built and the
// window painted into an image (offscreen), for each kind of page the player writes. And the
// parser alone on the same pages and on a page of one megabyte.
#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "apps/quorel-view/viewer_window.h"
#include "viewer/page_parser.h"

namespace {

using namespace nerq;

const std::string kPages = QUOREL_VIEW_TEST_PAGES;
const char* const kKinds[] = {"eingabe", "kyrillisch", "auswahl", "statistik"};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void PageShownAndPainted(benchmark::State& state) {
    quorelview::ViewLog log("/dev/null");
    quorelview::ViewerWindow window([](auto&&...) {}, log);
    window.resize(900, 600);
    window.show();
    const std::string page = kPages + "/" + kKinds[state.range(0)] + ".rrt";
    for (auto _ : state) {
        window.showRequest({page, ""});
        QPixmap shot = window.grab();
        benchmark::DoNotOptimize(shot);
        QApplication::processEvents();  // the old page's widgets go
    }
    state.SetLabel(kKinds[state.range(0)]);
}
BENCHMARK(PageShownAndPainted)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void PageParsed(benchmark::State& state) {
    const std::string markup = fileText(kPages + "/" + kKinds[state.range(0)] + ".rrt");
    for (auto _ : state) benchmark::DoNotOptimize(viewer::parsePage(markup));
    state.SetLabel(kKinds[state.range(0)]);
    state.SetBytesProcessed(int64_t(state.iterations() * markup.size()));
}
BENCHMARK(PageParsed)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void MegabytePageParsed(benchmark::State& state) {
    const std::string question = fileText(kPages + "/kyrillisch.rrt");
    std::string markup;
    while (markup.size() < viewer::kMaxPageBytes) markup += question;
    for (auto _ : state) benchmark::DoNotOptimize(viewer::parsePage(markup));
    state.SetBytesProcessed(int64_t(state.iterations() * markup.size()));
}
BENCHMARK(MegabytePageParsed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
