#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/tween/Tween.h"

// What a Tween names. Only the makers of new kinds of tween need this header.
namespace engine::detail {

// Something that happens over time: its delay, loops and callbacks. It only ever moves forwards, or rewinds as a whole.
class Timeline {
public:
    Timeline(const Object& target, double duration) : Duration(duration), _target(&target) {}
    virtual ~Timeline() = default;

    // Hands the timeline to the frame loop.
    static Tween Launch(std::shared_ptr<Timeline> timeline);

    double Duration;  // of one loop
    double Delay = 0;
    int Loops = 1;
    Ease Curve = Ease::OutQuad;
    bool Unscaled = false;
    bool Paused = false;
    bool Nested = false;  // played by a sequence
    Tween::Callback OnStart, OnUpdate, OnComplete, OnKill;

    double TotalDuration() const;
    bool Animates(const Object& target) const { return _target == &target; }
    bool IsDead() const { return _killed || !_target; }
    bool IsFinished() const { return _finished; }

    void Advance(double seconds) { AdvanceTo(_elapsed + seconds); }
    void AdvanceTo(double elapsed);
    void Rewind();
    void Kill();

    virtual void TurnRound() {}

protected:
    // `time` lies within one loop.
    virtual void Seek(double time) = 0;
    virtual void RewindLoop() = 0;
    virtual void KillParts() {}

    const Object& Target() const { return *_target; }
    // Whether a callback has killed or restarted the timeline since `run` was read.
    bool Interrupted(int run) const { return IsDead() || run != Run; }

    int Run = 0;

private:
    void Finish();

    Handle<const Object> _target;
    double _elapsed = 0;
    int _loopsDone = 0;
    bool _started = false;
    bool _finished = false;
    bool _killed = false;
};

template <class T>
T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

inline Color Mix(Color from, Color to, float share) {
    return {Mix(from.R, to.R, share), Mix(from.G, to.G, share), Mix(from.B, to.B, share), Mix(from.A, to.A, share)};
}

// Moves one value. It starts from whatever the value is when its turn first comes.
template <class T>
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const Object& target, std::function<T()> get, std::function<void(T)> set, T end, double duration)
        : Timeline(target, duration), _get(std::move(get)), _set(std::move(set)), _end(end) {}

    void TurnRound() override {
        _start = _end;
        _end = _get();
        _set(*_start);
    }

private:
    void Seek(double time) override {
        if (!_start) _start = _get();
        if (time >= Duration) {
            _set(_end);
        } else {
            _set(Mix(*_start, _end, Evaluate(Curve, static_cast<float>(time / Duration))));
        }
    }
    void RewindLoop() override {
        if (_start) _set(*_start);
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    std::optional<T> _start;
    T _end;
};

template <class T>
Tween LaunchValue(const Object& target, std::type_identity_t<std::function<T()>> get,
                  std::type_identity_t<std::function<void(T)>> set, T end, float seconds) {
    return Timeline::Launch(std::make_shared<ValueTimeline<T>>(target, std::move(get), std::move(set), end, seconds));
}

// Plays other timelines at their times.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Object& owner) : Timeline(owner, 0) {}

    double LastAppendedAt = 0;

    void Insert(double at, std::shared_ptr<Timeline> part);
    // A callback of the sequence is a part without length.
    void Insert(double at, Tween::Callback callback);

private:
    struct Part {
        double At;
        std::shared_ptr<Timeline> What;

        double Beginning() const { return At + What->Delay; }
    };

    void Seek(double time) override;
    void RewindLoop() override;
    void KillParts() override;
    void AdvancePartsTo(double time);

    std::vector<Part> _parts;  // in the order of their beginnings
    double _reached = -1;
};

}  // namespace engine::detail
