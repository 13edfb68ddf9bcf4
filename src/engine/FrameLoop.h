#pragma once

#include <functional>

#include "engine/Task.h"

namespace engine {

// The steps of a frame. The window and the harnesses each call RunFrame in a loop of their own.
class FrameLoop {
public:
    // Where other parts of the engine do their share of each frame.
    enum class Phase {
        Begin,      // before posted work: replies from the network, input
        Animation,  // after the components' Update and the routines: tweens, animators
        Layout,     // after LateUpdate
    };

    static void AddStep(Phase phase, std::function<void()> step);

    // Runs `work` on the main thread early in the next frame. Any thread may post.
    static void Post(std::function<void()> work);
    // Runs `work` in the first frame after that many seconds of real time. Main thread only.
    static void PostAfter(double seconds, std::function<void()> work);
    static bool IsMainThread();
    // Runs `work` before the next frame begins, for what a window leaves to the time between its frames, such as a
    // wait for the disk on the virtual clock. Main thread only.
    static void PostBetweenFrames(std::function<void()> work);
    // Runs what was posted for the time between frames, which the next frame otherwise does first: for one that times
    // its frames as a window would see them.
    static void RunBetweenFrames();

    // Between frames, clock, Begin, posted work, starts, updates, routines, Animation, late updates, Layout,
    // end-of-frame routines, destruction, scene load.
    static void RunFrame();

    // For runs without a window. With the virtual clock they take no longer than the work in them.
    static void RunFrames(int count);
    static void RunFor(double seconds);
    // Returns false when the condition did not come true within `limitSeconds` of the clock's time.
    static bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    // Throws when the task fails or does not finish in time.
    template <class T>
    static T Await(const Task<T>& task, double limitSeconds = 60) {
        RunUntil([&] { return task.IsDone(); }, limitSeconds);
        return task.Result();
    }
};

}  // namespace engine
