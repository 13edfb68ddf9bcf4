/*
 * Serves real time, worked out at each call, and game time, which moves only when a frame begins.
 * BeginFrame measures the frame and adds its scaled length to the game time, so readers within a
 * frame agree. The values behind the real-time calls are atomic for other threads; the frame
 * values are plain.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr double LongestFrameSeconds = 1.0 / 3;

const auto startUp = std::chrono::steady_clock::now();

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualStartMs = 0;
std::atomic<double> virtualSeconds = 0;

double frameStart = 0;
double gameTime = 0;
double frameSeconds = 0;
float timeScale = 1;
std::int64_t frameCount = 0;

}  // namespace

void Clock::UseVirtual(std::int64_t startUnixMs) {
    virtualStartMs = startUnixMs;
    virtualSeconds = 0;
    // Set last, so that a thread which sees the virtual clock on also sees its new start.
    isVirtual = true;
}

bool Clock::IsVirtual() {
    return isVirtual;
}

void Clock::Skip(double seconds) {
    virtualSeconds += seconds;
}

std::int64_t Clock::UnixMs() {
    using namespace std::chrono;
    if (isVirtual) return virtualStartMs + std::llround(virtualSeconds * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::UnixSeconds() {
    return UnixMs() / 1000;
}

double Clock::RealTime() {
    if (isVirtual) return virtualSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startUp).count();
}

double Clock::Time() {
    return gameTime;
}

float Clock::DeltaTime() {
    return UnscaledDeltaTime() * timeScale;
}

float Clock::UnscaledDeltaTime() {
    return static_cast<float>(frameSeconds);
}

void Clock::SetTimeScale(float scale) {
    // A scale of 0 halts game time, and a negative one counts as 0, so game time never runs
    // backwards.
    timeScale = std::max(scale, 0.0F);
}

std::int64_t Clock::FrameCount() {
    return frameCount;
}

void Clock::BeginFrame() {
    if (isVirtual) Skip(VirtualFrameSeconds);
    const double now = RealTime();
    // A frame 2 seconds long counts as a third of a second. The rest is dropped, not made up
    // later, since frameStart still moves to now.
    frameSeconds = isVirtual ? VirtualFrameSeconds : std::min(now - frameStart, LongestFrameSeconds);
    frameStart = now;
    gameTime += frameSeconds * timeScale;
    ++frameCount;
}

}  // namespace engine
