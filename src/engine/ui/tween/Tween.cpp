/*
 * Implements the handles through which callers steer timelines. A Tween holds only a weak pointer,
 * and its operations go through Running, so they do nothing once the timeline has gone or died.
 * Setters write one field through With and return a copy of the handle for chaining. Sequence
 * reaches its SequenceTimeline through Parts and places other timelines in it by time.
 */
#include "engine/ui/tween/Tween.h"

#include <algorithm>

#include "engine/ui/tween/Timeline.h"

namespace engine {

using detail::SequenceTimeline;
using detail::Timeline;

// The shared pointer keeps the timeline alive while the caller uses it. One that has finished
// inside a sequence still counts, since the sequence may play it again.
std::shared_ptr<Timeline> Tween::Running() const {
    auto timeline = _timeline.lock();
    return timeline && !timeline->IsDead() ? timeline : nullptr;
}

template <class Field, class Value>
Tween Tween::With(Field Timeline::*field, Value value) const {
    if (const auto timeline = Running()) (*timeline).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&Timeline::Curve, ease);
}

Tween Tween::SetDelay(float seconds) const {
    // A sequence reads the delay and the loops of a part when it is inserted, to order it and to
    // extend itself, so both must be set before that.
    return With(&Timeline::Delay, seconds);
}

Tween Tween::SetLoops(int count) const {
    // Other code compares with Endless itself, so -5 becomes -1; 0 becomes 1.
    return With(&Timeline::Loops, count < 0 ? Endless : std::max(count, 1));
}

Tween Tween::SetUnscaled() const {
    return With(&Timeline::Unscaled, true);
}

Tween Tween::From() const {
    // A value at 10 with a tween to 50 jumps to 50 at once and then moves back to 10.
    if (const auto timeline = Running()) timeline->TurnRound();
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    return With(&Timeline::OnStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
    return With(&Timeline::OnUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return With(&Timeline::OnComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return With(&Timeline::OnKill, std::move(callback));
}

Tween Tween::Pause() const {
    return With(&Timeline::Paused, true);
}

Tween Tween::Play() const {
    return With(&Timeline::Paused, false);
}

void Tween::Restart() const {
    // A tween outside a sequence is killed after OnComplete, so that callback is the last chance
    // to restart it.
    if (const auto timeline = Running()) timeline->Rewind();
    Play();
}

void Tween::Kill() const {
    if (const auto timeline = Running()) timeline->Kill();
}

void Tween::Complete() const {
    const auto timeline = Running();
    if (!timeline) return;
    // The total duration of an endless timeline is infinite, so advancing to it would loop for
    // ever.
    if (timeline->Loops == Endless) return timeline->Kill();
    timeline->AdvanceTo(timeline->TotalDuration());
}

bool Tween::IsActive() const {
    const auto timeline = Running();
    return timeline && !timeline->IsFinished();
}

bool Tween::IsPlaying() const {
    return IsActive() && !Running()->Paused;
}

// The frame loop has it from here on. Still empty at its first step it would finish and be killed,
// so it must be filled right after the making.
Sequence::Sequence(const Object& owner) : Tween(Timeline::Launch(std::make_shared<SequenceTimeline>(owner))) {}

SequenceTimeline* Sequence::Parts() const {
    return dynamic_cast<SequenceTimeline*>(Running().get());
}

Sequence Sequence::Append(const Tween& tween) const {
    // Noted before Join lets the duration grow. Appending 2 s and then 1 s puts them at 0 and 2; a
    // tween of 3 s joined next also begins at 2 and extends the whole to 5.
    if (SequenceTimeline* sequence = Parts()) sequence->LastAppendedAt = sequence->Duration;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTimeline* sequence = Parts()) {
        // What is joined after an interval begins together with the interval, not behind it.
        sequence->LastAppendedAt = sequence->Duration;
        sequence->Duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (SequenceTimeline* sequence = Parts()) {
        sequence->LastAppendedAt = sequence->Duration;
        sequence->Insert(sequence->Duration, std::move(callback));
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // Insert throws std::logic_error for an endless tween.
    if (Parts() && tween.Running()) Parts()->Insert(Parts()->LastAppendedAt, tween.Running());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (Parts() && tween.Running()) Parts()->Insert(atSeconds, tween.Running());
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    if (SequenceTimeline* sequence = Parts()) sequence->Insert(atSeconds, std::move(callback));
    return *this;
}

Tween Tweens::After(const Object& owner, float seconds, Tween::Callback callback) {
    // The callback is a part without length at the end of the interval; killing the returned tween
    // earlier cancels it.
    return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

Tween Tweens::Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return detail::LaunchValue(
        owner, [from] { return from; }, std::move(apply), to, seconds);
}

}  // namespace engine
