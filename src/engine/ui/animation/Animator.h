#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Ease.h"

namespace engine {

// Plays one of the named states that its template describes (docs/screens.md). A state holds its last values until
// another is played; what it has changed then goes back to rest. Deactivating the object ends the state.
class Animator : public Widget {
public:
    // `normalizedTime` is in lengths of the state; below 0 it waits that long at its first values. An unknown name
    // throws.
    void Play(std::string_view state, float normalizedTime = 0);
    // A flag plays the state of its name while it is true, and the initial state otherwise.
    void SetBool(std::string_view flag, bool value);
    void Advance(float seconds);

    // Empty when there is none.
    std::string_view CurrentState() const { return _current ? std::string_view(_current->Name) : ""; }

    void ReadTemplate(const TemplateNode& node) override;

private:
    struct Property;
    static const Property* FindProperty(std::string_view name);

    // One property of one object, passing through its values.
    struct Track {
        std::string Path;
        const Property* What = nullptr;
        std::vector<float> Values;
        std::vector<float> Times;  // shares of the state's length
        Ease Curve = Ease::InOutSine;
        Handle<SceneObject> Target;
        float Resting = 0;

        float ValueAt(float time) const;
    };
    struct State {
        std::string Name;
        float Seconds = 0.3f;
        bool Loops = false;
        std::string Next;
        std::vector<Track> Tracks;
    };

    static State ReadState(const TemplateNode& node);
    static void ReadTracks(TemplateNode node, std::vector<Track>& tracks);

    void WhenEnabled() override;
    void WhenDisabled() override { Leave(); }
    void Update() override;
    void PlayInitial();
    void Leave();

    Setting<std::string> _initial{this, "initial"};
    std::vector<State> _states;
    Ptr<State> _current;
    float _time = 0;  // in lengths of the current state
};

}  // namespace engine
