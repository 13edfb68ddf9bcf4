#pragma once

#include <cstdint>

namespace engine {

// The one source of time: the machine's, or a virtual one that moves a sixtieth of a second each frame.
class Clock {
public:
    static constexpr double VirtualFrameSeconds = 1.0 / 60;
    static constexpr std::int64_t DefaultVirtualStartMs = 1'767'225'600'000;  // 2026-01-01 UTC

    static void UseVirtual(std::int64_t startUnixMs = DefaultVirtualStartMs);
    static bool IsVirtual();
    // Lets time pass on the virtual clock without running frames.
    static void Skip(double seconds);

    // The device's clock. These three may be read from any thread.
    static std::int64_t UnixMs();
    static std::int64_t UnixSeconds();
    static double RealTime();  // seconds since start-up

    // Game time, as of the start of this frame. A long stall counts as a third of a second at most.
    static double Time();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();

private:
    friend class FrameLoop;
    static void BeginFrame();
};

}  // namespace engine
