/*
 * Types a text out from empty, with its present content as the goal.
 */
#include "ui/widgets/effects/SpeakFX.h"

#include "engine/ui/tween/Tweens.h"

using namespace engine;

void SpeakFX::Play(float showTime, float delay, Tween::Callback callback) {
    Text& text = content ? *content : *GetObject().GetComponent<Text>();
    Tweens::Type(text, text.GetText(), showTime).SetDelay(delay).OnComplete(std::move(callback));
    // Emptied only after Type was given the full text, so the delay passes with nothing shown.
    text.SetText("");
}
