/*
 * Drives tweens and sequences by running the frame loop for set spans, then checks the animated
 * number and the order in which callbacks fired. The fixture holds both: tweens write into value,
 * and callbacks append names to events. Its two objects have separate lives, so a test can kill or
 * destroy what one owns while the other's tweens run on. The typing checks at the end need neither
 * fixture nor frames.
 */
#include "engine/ui/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/ui/tween/Timeline.h"
#include "engine/ui/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    // The tween belongs to target, not owner, and eases linearly, so the expected values are plain
    // proportions of the time passed.
    Tween MoveTo(float end, float seconds) {
        const auto get = [this] { return value; };
        return detail::LaunchValue(
                   *target, get, [this](float now) { value = now; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(const char* event) {
        return [this, event] { events.emplace_back(event); };
    }

    Object owner;
    std::unique_ptr<Object> target = std::make_unique<Object>();
    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, EasesOutAfterItsDelayAndEndsWithCompleteThenKill) {
    const Tween tween = Tweens::Value(owner, 0, 100, 1, [&](float now) { value = now; }).SetDelay(0.5f);
    tween.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    FrameLoop::RunFrames(29);
    EXPECT_THAT(events, ElementsAre());
    FrameLoop::RunFrames(31);
    // Sixty frames make one second, half of it delay, so the tween is halfway. Easing out gives 1
    // - 0.5 * 0.5 = 0.75, hence 75.
    EXPECT_NEAR(value, 75, 0.01);
    FrameLoop::RunFrames(30);
    EXPECT_EQ(value, 100);
    EXPECT_THAT(events, ElementsAre("start", "complete", "kill"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    value = 8;
    // The tween runs backwards, from 2 to the 8 it found. The jump to 2 doesn't wait for the
    // delay.
    MoveTo(2, 1).From().SetDelay(1);
    EXPECT_EQ(value, 2);
    FrameLoop::RunFor(2);
    EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneStep) {
    Sequence(owner)
        .Append(MoveTo(10, 1).OnComplete(Note("first")))
        .AppendCallback([&] { value = 50; })
        .Append(Sequence(owner).AppendInterval(1).AppendCallback(Note("inner")).SetLoops(2))
        .Append(MoveTo(60, 1).OnStart([&] { events.push_back(std::to_string(static_cast<int>(value))); }))
        .InsertCallback(0, Note("inserted"))
        .Complete();
    EXPECT_THAT(events, ElementsAre("inserted", "first", "inner", "inner", "50"));
    EXPECT_EQ(value, 60);
}

TEST_F(TweenTest, EachLoopOfASequenceStartsFromItsBeginning) {
    const Tween loop = Sequence(owner).Append(MoveTo(10, 1)).Append(MoveTo(30, 1)).SetLoops(Tween::Endless);
    FrameLoop::RunFor(4.5);
    // A loop lasts two seconds, so this is 0.5 s into the third: halfway from 0 to 10. Had the
    // loop started from where the last one ended, at 30, the value would be 20.
    EXPECT_NEAR(value, 5, 0.01);
    FrameLoop::RunFor(1);
    EXPECT_NEAR(value, 20, 0.01);
    loop.Pause();
    FrameLoop::RunFor(1);
    EXPECT_NEAR(value, 20, 0.01);
    loop.Restart();
    FrameLoop::RunFor(0.1);
    EXPECT_NEAR(value, 1, 0.01);
}

TEST_F(TweenTest, KillingStopsWithoutCompletingAlsoFromInside) {
    const Sequence sequence(owner);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("late")).OnKill(Note("kill"));
    Sequence(owner).Append(MoveTo(10, 1).OnComplete(Note("moved"))).AppendCallback(Note("went on"));
    FrameLoop::RunFor(0.5);
    // Only the move belongs to target. It stops at 5 without its completion callback, while the
    // sequence around it belongs to owner and goes on to its next step.
    Tweens::Kill(*target);
    FrameLoop::RunFor(1);
    EXPECT_NEAR(value, 5, 0.01);
    EXPECT_THAT(events, ElementsAre("kill", "went on"));
}

TEST_F(TweenTest, NothingTouchesADestroyedTarget) {
    MoveTo(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The nested tween belongs to owner, which lives on, but it goes with the sequence that holds
    // it.
    Sequence(*target).Append(Tweens::After(owner, 0.5f, Note("nested")));
    target.reset();
    FrameLoop::RunFor(2);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStands) {
    Clock::SetTimeScale(0);
    Tweens::After(owner, 0.5f, Note("scaled"));
    Tweens::After(owner, 0.5f, Note("unscaled")).SetUnscaled();
    FrameLoop::RunFrames(60);
    EXPECT_THAT(events, ElementsAre("unscaled"));
}

}  // namespace

TEST(TypingTest, NeverCutsATagOrALetter) {
    // Tags don't count as letters and are kept whole, even those past the cut: one of four letters
    // is shown, and both pairs stay closed.
    EXPECT_EQ(Tweens::TypedPart("<b>ab</b><color=#FF0000>cd</color>", 0.25f), "<b>a</b><color=#FF0000></color>");
    EXPECT_EQ(Tweens::TypedPart("全垒打!", 0.5f), "全垒");
    // Here <x> counts as text, so six of the eight characters remain.
    EXPECT_EQ(Tweens::TypedPart("1<2 <x>y", 0.75f), "1<2 <x");
    EXPECT_EQ(Tweens::TypedPart("a<<b>bc</b>", 0.75f), "a<<b>b</b>");
}
