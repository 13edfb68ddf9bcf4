#include "engine/ui/tween/Timeline.h"

#include <algorithm>
#include <limits>

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

namespace engine {
namespace detail {
namespace {

// Thirty sixtieths of a second must count as half a second, however they round.
constexpr double Tolerance = 1e-5;

// Every timeline alive, nested ones too, in the order made.
std::vector<std::shared_ptr<Timeline>> timelines;

void AdvanceAll() {
    // Those that callbacks launch meanwhile have their first turn in the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline& timeline = *timelines[i];
        if (timeline.Nested || timeline.Paused) continue;
        const float seconds = timeline.Unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        if (!Log::Guard([&] { timeline.Advance(seconds); })) timeline.Kill();
    }
    std::erase_if(timelines, [](const auto& timeline) {
        const bool sequenceIsGone = timeline->Nested && timeline.use_count() == 1;
        return timeline->IsDead() || sequenceIsGone;
    });
}

// A failing callback must not keep the rest of a sequence, such as the closing of a panel, from happening.
void Call(Tween::Callback callback) {
    if (callback) Log::Guard(callback);
}

}  // namespace

Tween Timeline::Launch(std::shared_ptr<Timeline> timeline) {
    [[maybe_unused]] static const bool stepping = (FrameLoop::AddStep(FrameLoop::Phase::Animation, AdvanceAll), true);
    timelines.push_back(timeline);
    return Tween(timeline);
}

double Timeline::TotalDuration() const {
    return Loops == Tween::Endless ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops;
}

void Timeline::AdvanceTo(double elapsed) {
    if (IsDead() || _finished) return;
    _elapsed = elapsed;
    if (elapsed + Tolerance < Delay) return;

    const int run = Run;
    if (!std::exchange(_started, true)) Call(OnStart);
    while (!Interrupted(run)) {
        const double time = std::max(0.0, elapsed - Delay - _loopsDone * Duration);
        const bool loopEnds = time + Tolerance >= Duration;
        Seek(loopEnds ? Duration : time);
        if (!Interrupted(run)) Call(OnUpdate);
        if (!loopEnds || Interrupted(run)) return;
        if (++_loopsDone == Loops || Duration <= Tolerance) return Finish();
        RewindLoop();
    }
}

void Timeline::Finish() {
    _finished = true;
    Call(OnComplete);
    // A nested one stays, for its sequence may loop.
    if (_finished && !Nested) Kill();
}

void Timeline::Rewind() {
    if (IsDead()) return;
    if (_started) RewindLoop();
    ++Run;
    _elapsed = 0;
    _loopsDone = 0;
    _started = _finished = false;
}

void Timeline::Kill() {
    if (IsDead()) return;
    _killed = true;
    KillParts();
    Call(OnKill);
}

void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> part) {
    if (part->Loops == Tween::Endless) throw std::logic_error("A sequence cannot hold an endless tween");
    part->Nested = true;
    Duration = std::max(Duration, at + part->TotalDuration());
    const auto place = std::ranges::upper_bound(_parts, at + part->Delay + Tolerance, {}, &Part::Beginning);
    _parts.insert(place, {at, std::move(part)});
}

void SequenceTimeline::Insert(double at, Tween::Callback callback) {
    auto moment = std::make_shared<SequenceTimeline>(Target());
    moment->OnComplete = std::move(callback);
    Insert(at, std::move(moment));
}

// Halts at every beginning on the way, so that things happen in their order however long the frame was.
void SequenceTimeline::Seek(double time) {
    const int run = Run;
    for (std::size_t i = 0; i < _parts.size() && !Interrupted(run); ++i) {
        const double beginning = _parts[i].Beginning();
        if (beginning > _reached && beginning < time) AdvancePartsTo(beginning);
    }
    if (!Interrupted(run)) AdvancePartsTo(time);
}

void SequenceTimeline::AdvancePartsTo(double time) {
    const int run = Run;
    _reached = time;
    for (std::size_t i = 0; i < _parts.size() && !Interrupted(run); ++i) {
        const Part part = _parts[i];
        part.What->AdvanceTo(time - part.At);
    }
}

void SequenceTimeline::RewindLoop() {
    _reached = -1;
    std::for_each(_parts.rbegin(), _parts.rend(), [](const Part& part) { part.What->Rewind(); });
}

void SequenceTimeline::KillParts() {
    for (const Part& part : _parts) part.What->Kill();
}

}  // namespace detail

void Tweens::Kill(const Object& target) {
    for (std::size_t i = 0, count = detail::timelines.size(); i < count; ++i) {
        if (detail::timelines[i]->Animates(target)) detail::timelines[i]->Kill();
    }
}

}  // namespace engine
