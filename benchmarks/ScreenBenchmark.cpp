/*
 * Times frames of the gallery screen, both changing and still. Two benchmarks share a harness that
 * opens the gallery, runs one frame before the timing and then calls a step for each iteration,
 * reporting the driver's own frame times as counters. The third uses a renderer directly and
 * counts the frames that had something to draw.
 */
#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/FrameLoop.h"
#include "engine/Json.h"
#include "gallery/Gallery.h"

namespace {

// Runs `step` once a frame on the gallery at 720 x 1280, drawing as the window does.
template <class Step>
void MeasureFrames(benchmark::State& state, Step step) {
    Driver driver({720, 1280}, true);
    auto& gallery = Gallery::Open();
    driver.RunFrame();
    for (auto _ : state) step(driver, gallery);

    const auto times = driver.Look().at("frame_ms");
    state.counters["drawn_median_ms"] = times.at("median").template get<double>();
    state.counters["drawn_p99_ms"] = times.at("p99").template get<double>();
    gallery.GetObject().Destroy();
    engine::FrameLoop::RunFrame();
}

// Once through the thousand rows, so that most texts are new to the caches.
void ScrollLongList(benchmark::State& state) {
    MeasureFrames(state, [](Driver& driver, Gallery&) { driver.Scroll({360, 900}, 37); });
}
// 1350 steps of 37 scroll 49,950 in all.
BENCHMARK(ScrollLongList)->Iterations(1350)->Unit(benchmark::kMillisecond);

void FadeAndScaleDialog(benchmark::State& state) {
    MeasureFrames(state, [frame = 0](Driver& driver, Gallery& gallery) mutable {
        // Climbs from 0.5 to 0.5 + 29/60, about 0.98, and falls back to 0.5 on each thirtieth
        // frame, so scale and alpha differ from one frame to the next.
        const float progress = 0.5f + static_cast<float>(++frame % 30) / 60;
        gallery.helpDialog->SetActive(true);
        engine::Rect::Of(*gallery.helpDialog).SetScale(progress);
        engine::CanvasGroup::Of(*gallery.helpDialog).SetAlpha(progress);
        driver.RunFrame();
    });
}
BENCHMARK(FadeAndScaleDialog)->Iterations(300)->Unit(benchmark::kMillisecond);

void StillScreen(benchmark::State& state) {
    engine::Renderer renderer;
    auto& gallery = Gallery::Open();
    engine::FrameLoop::RunFrame();
    // Drawn once before the loop, so that the first picture is not counted.
    renderer.Draw();
    int drawn = 0;
    for (auto _ : state) {
        engine::FrameLoop::RunFrame();
        drawn += !renderer.Draw().IsEmpty();
    }
    state.counters["frames_drawn"] = drawn;
    gallery.GetObject().Destroy();
    engine::FrameLoop::RunFrame();
}
BENCHMARK(StillScreen)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
