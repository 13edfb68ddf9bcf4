/*
 * Reads states made of tracks from a template and plays one state at a time, writing the value of
 * each track into a property of its target. Play puts the former state back to rest, notes the
 * resting values for the new one and writes its first values. Update then moves the time on
 * through Advance until the state ends, where a state with a Next hands over to it.
 */
#include "engine/ui/animation/Animator.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/templates/TemplateNode.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"

namespace engine {

struct Animator::Property {
    std::string_view Name;
    float (*Get)(SceneObject&);
    void (*Set)(SceneObject&, float);
};

namespace {

Image& ImageOf(SceneObject& object) {
    return *object.GetComponent<Image>();
}

// Takes the attribute off the node, so that what is left over at the end is known to be
// unexpected. A missing attribute leaves the value at its default.
template <class T>
void TakeValue(TemplateNode& node, std::string_view attribute, T& value) {
    try {
        if (const auto text = node.Take(attribute)) ParseValue(*text, value);
    } catch (const std::invalid_argument& error) {
        node.Fail(std::string(attribute) + ": " + error.what());
    }
}

// Three values get the times 0, 0.5 and 1. A single one gets 0, and the loop with its division is
// not entered.
std::vector<float> EvenlySpaced(std::size_t count) {
    std::vector<float> times(count);
    for (std::size_t i = 1; i < count; ++i) times[i] = static_cast<float>(i) / static_cast<float>(count - 1);
    return times;
}

}  // namespace

const Animator::Property* Animator::FindProperty(std::string_view name) {
    using O = SceneObject;
    // Static, because tracks keep pointers to these entries.
    static constexpr Property Properties[] = {
        {"alpha", [](O& o) { return CanvasGroup::Of(o).Alpha(); },
         [](O& o, float v) { CanvasGroup::Of(o).SetAlpha(v); }},
        {"x", [](O& o) { return Rect::Of(o).AnchoredPosition().X; },
         [](O& o, float v) {
             Rect::Of(o).SetAnchoredPosition({v, Rect::Of(o).AnchoredPosition().Y});
         }},
        {"y", [](O& o) { return Rect::Of(o).AnchoredPosition().Y; },
         [](O& o, float v) {
             Rect::Of(o).SetAnchoredPosition({Rect::Of(o).AnchoredPosition().X, v});
         }},
        {"scale", [](O& o) { return Rect::Of(o).Scale().X; }, [](O& o, float v) { Rect::Of(o).SetScale(v); }},
        {"rotation", [](O& o) { return Rect::Of(o).Rotation(); }, [](O& o, float v) { Rect::Of(o).SetRotation(v); }},
        {"rotationY", [](O& o) { return Rect::Of(o).RotationY(); }, [](O& o, float v) { Rect::Of(o).SetRotationY(v); }},
        {"fill", [](O& o) { return ImageOf(o).FillAmount(); }, [](O& o, float v) { ImageOf(o).SetFillAmount(v); }},
        {"brightness", [](O& o) { return ImageOf(o).GetMaterial().Brightness; },
         [](O& o, float v) { ImageOf(o).GetMaterial().Brightness = v; }},
    };
    const Property* found = std::ranges::find(Properties, name, &Property::Name);
    return found == std::end(Properties) ? nullptr : found;
}

void Animator::ReadTemplate(const TemplateNode& node) {
    for (const TemplateNode& child : node.Children) _states.push_back(ReadState(child));
}

Animator::State Animator::ReadState(const TemplateNode& source) {
    // A copy, since reading strips the attributes off and the template itself must stay whole.
    TemplateNode node = source;
    if (node.Tag != "State") node.Fail("an Animator holds only State elements");
    State state{node.Get("name")};
    node.Take("name");
    TakeValue(node, "seconds", state.Seconds);
    TakeValue(node, "loop", state.Loops);
    TakeValue(node, "next", state.Next);
    if (!node.Attributes.empty()) node.Fail("a State has no attribute " + node.Attributes.front().first);
    // Advance divides by it.
    if (state.Seconds <= 0) node.Fail("seconds must be above 0");
    for (const TemplateNode& child : node.Children) ReadTracks(child, state.Tracks);
    return state;
}

// Whatever attributes remain after the shared ones each become a track of their own, so one
// element with both "x" and "alpha" gives two tracks with the same target, times and curve.
void Animator::ReadTracks(TemplateNode node, std::vector<Track>& tracks) {
    if (node.Tag != "Track") node.Fail("a State holds only Track elements");
    Track shared;
    TakeValue(node, "target", shared.Path);
    TakeValue(node, "at", shared.Times);
    TakeValue(node, "ease", shared.Curve);
    while (!node.Attributes.empty()) {
        const std::string name = node.Attributes.front().first;
        Track& track = tracks.emplace_back(shared);
        track.What = FindProperty(name);
        if (!track.What) node.Fail("a Track cannot animate " + name);
        TakeValue(node, name, track.Values);
        if (track.Times.empty()) track.Times = EvenlySpaced(track.Values.size());
        // Equal times pass this check and make the value jump at that moment.
        if (track.Values.empty() || track.Values.size() != track.Times.size() || !std::ranges::is_sorted(track.Times)) {
            node.Fail(name + " needs one value for each of the rising times");
        }
    }
}

float Animator::Track::ValueAt(float time) const {
    // The first time that lies beyond `time`. With times 0, 0.5, 1 and a `time` of 0.25, next is 1
    // and the share is 0.25 / 0.5 = 0.5. Since Times[next - 1] <= time < Times[next], equal times
    // never lead to a division by zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Times, time) - Times.begin());
    if (next == 0) return Values.front();
    if (next == Times.size()) return Values.back();
    const float share = (time - Times[next - 1]) / (Times[next] - Times[next - 1]);
    return std::lerp(Values[next - 1], Values[next], Evaluate(Curve, share));
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto state = std::ranges::find(_states, name, &State::Name);
    if (state == _states.end()) {
        throw std::invalid_argument(GetObject().Path() + " has no animator state " + std::string(name));
    }
    // Only after the name was found, so an unknown one leaves the current state playing. It must
    // also come before the resting values are read, or they would be taken from the middle of the
    // former state.
    Leave();
    for (Track& track : state->Tracks) {
        // Looked up at the first play and kept, so an object that a state never played refers to
        // is not missed until then.
        if (!track.Target) track.Target = track.Path.empty() ? GetObject() : Child(track.Path);
        track.Resting = track.What->Get(*track.Target);
    }
    _current = &*state;
    _time = normalizedTime;
    // Shows the first values at once instead of at the next update.
    Advance(0);
}

void Animator::SetBool(std::string_view flag, bool value) {
    // Setting a flag again does not restart its state, and clearing a flag whose state is not
    // playing leaves the current one alone.
    if (value == (CurrentState() == flag)) return;
    value ? Play(flag) : PlayInitial();
}

void Animator::Advance(float seconds) {
    if (!_current) return;
    _time += seconds / _current->Seconds;
    // A time of 2.3 becomes 0.3. Times below 0 are left alone, so the wait before a looping state
    // still counts down.
    if (_current->Loops && _time >= 1) _time -= std::floor(_time);
    for (const Track& track : _current->Tracks) track.What->Set(*track.Target, track.ValueAt(_time));
    // Must stay last, as it changes the current state. The next state starts at 0, whatever time
    // was left over.
    if (_time >= 1 && !_current->Next.empty()) Play(_current->Next);
}

void Animator::WhenEnabled() {
    // A state that was played before the object was enabled is kept.
    if (!_current) PlayInitial();
}

void Animator::Update() {
    // A finished state stays current but writes nothing more, so its last values hold without
    // further work.
    if (_time < 1) Advance(Clock::DeltaTime());
}

void Animator::PlayInitial() {
    _initial->empty() ? Leave() : Play(*_initial);
}

void Animator::Leave() {
    if (!_current) return;
    // The current state is cleared first, and targets that no longer exist are passed over.
    for (const Track& track : std::exchange(_current, nullptr)->Tracks) {
        if (track.Target) track.What->Set(*track.Target, track.Resting);
    }
}

}  // namespace engine
