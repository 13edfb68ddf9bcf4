#pragma once

#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/ui/tween/Ease.h"

namespace engine {

namespace detail {
class SequenceTimeline;
class Timeline;
}  // namespace detail

// Names a running animation (Tweens.h makes them). It plays by itself from the frame it was made in, also while its
// target is inactive, and ends silently when the target is destroyed. On an ended or empty Tween every operation does
// nothing, so a field can be killed without a check. Settings belong right after the making.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

    // OutQuad unless set. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all, each time from its beginning.
    Tween SetLoops(int count) const;
    // Ignores the game's time scale.
    Tween SetUnscaled() const;
    // Jumps to the given value now, and returns to the value that the target had.
    Tween From() const;

    // After the delay, once.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    // After the last loop.
    Tween OnComplete(Callback callback) const;
    // When it is killed, and after OnComplete.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    // Goes back to the beginning and plays.
    void Restart() const;
    // Stops where it is.
    void Kill() const;
    // Jumps to the end, with every callback on the way. An endless one is killed.
    void Complete() const;

    // Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;

    std::shared_ptr<detail::Timeline> Running() const;

private:
    template <class Field, class Value>
    Tween With(Field detail::Timeline::*field, Value value) const;

    std::weak_ptr<detail::Timeline> _timeline;
};

// Tweens, callbacks and other sequences on one timeline: `Sequence(*this).Append(...).AppendInterval(1)`.
class Sequence : public Tween {
public:
    // Empty, for a field.
    Sequence() = default;
    // It ends with its owner, so its callbacks may use the owner freely.
    explicit Sequence(const Object& owner);

    // After all that is there.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;

private:
    detail::SequenceTimeline* Parts() const;
};

namespace Tweens {

// Kills the tweens of a widget, also those inside sequences, and the sequences that it owns.
void Kill(const Object& target);

// Calls back after that many seconds of game time, unless the owner is gone.
Tween After(const Object& owner, float seconds, Tween::Callback callback);

// Hands `apply` every value on the way.
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

}  // namespace Tweens
}  // namespace engine
