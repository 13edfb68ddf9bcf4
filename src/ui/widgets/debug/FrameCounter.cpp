/*
 * Counts frames until half a second of real time has passed, then shows their rate over the time
 * truly elapsed: 31 frames in 0.52 s give 60.
 */
#include "ui/widgets/debug/FrameCounter.h"

#include <fmt/format.h>

#include "engine/Clock.h"

using namespace engine;

namespace {

constexpr double PeriodSeconds = 0.5;

}  // namespace

void FrameCounter::WhenEnabled() {
    _since = Clock::RealTime();
    _frames = 0;
}

void FrameCounter::Update() {
    ++_frames;
    const double elapsed = Clock::RealTime() - _since;
    if (elapsed < PeriodSeconds) return;
    rateText->SetText(fmt::format("{:.0f} FPS", _frames / elapsed));
    WhenEnabled();
}
