#include "ui/widgets/effects/FadeInFX.h"

#include "engine/ui/tween/Tweens.h"
#include "engine/ui/widgets/Graphic.h"

using namespace engine;

Tween FadeInAll(SceneObject& object, float seconds) {
    Sequence all(object);
    for (const auto& graphic : object.GetComponentsInChildren<Graphic>()) {
        all.Join(Tweens::Fade(*graphic, 0, seconds).From());
    }
    return all;
}

void FadeInFX::Play(float showTime) {
    // Else a half-finished fade would be taken for the alpha to return to.
    _fade.Complete();
    _fade = FadeInAll(GetObject(), showTime);
}
