#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

// Types the steps of the preseason meeting, and lets the player go on only between them.
class TargetClubFX : public engine::Widget {
public:
    void FirstDialogAnimation(const std::string& narration, const std::string& subject, float delay);
    // After the last of the coach's lines come the narration, the target and the close button.
    void SecondDialogAnimation(const std::string& narration, const std::string& target, float delay,
                               const std::string& lecture, bool last);

private:
    void WhenDisabled() override { StopTyping(); }
    void BeginStep();
    void StopTyping();
    void Narrate(const std::string& narration, float delay, engine::Tween::Callback then);
    void ShowTarget(const std::string& target);
    engine::Image& CloseImage() const { return *closeBtn->GetObject().GetComponent<engine::Image>(); }

    static void OnFirstDialogSoundStart();
    static void OnSecondDialogSoundStart();
    static void OnTargetShowSoundStart();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> hidden{this, "hidden"};
    engine::Bound<engine::Text> btnText{this, "btnText"};
    engine::Bound<engine::Text> desText{this, "desText"};
    engine::Bound<engine::Text> targetText{this, "targetText"};
    engine::Bound<engine::Text> lectureText{this, "lectureText"};
    // Asks for a tap between the steps; the close button takes its place at the end.
    engine::Bound<engine::Text> tapHint{this, "tapHint"};
    engine::Tween sequence;
    engine::Tween _typing;
};
