// One frame of the sample sagittal section at 400 x 400: transforms, painting with Qt and the
// flood fills. A tick is 100 ms; a frame must leave the engine idle most of it.
#include <benchmark/benchmark.h>

#include "animation/qt/image_canvas.h"
#include "animation/sagittal_animation.h"

namespace {

using namespace nerq::animation;

void BM_SampleFrame400(benchmark::State& state) {
    ImageCanvas canvas;
    SagittalAnimation animation(NERQ_SAMPLE_COURSE "/SAG/Sagittal.ani", 0);
    animation.setTarget(&canvas, 400, 400);
    animation.loadScript("Vokale");
    animation.start();
    std::uint32_t tick = 0;
    for (auto _ : state) {
        // The looping script moves through all vowels, so frames of every position are measured.
        animation.tick(tick++);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_SampleFrame400)->Unit(benchmark::kMillisecond);

}  // namespace
