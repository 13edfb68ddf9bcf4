/*
 * Fades the background in to 0.7 alpha, then loads the next scene once the fade is complete.
 */
#include "ui/shell/startup/SplashScreen.h"

#include "engine/Scene.h"
#include "engine/ui/tween/Tweens.h"

using namespace engine;

void SplashScreen::WhenStarted() {
    background->SetColor({1, 1, 1, 0});
    Tweens::Fade(*background, 0.7f, 0.3f).SetDelay(0.15f).SetEase(Ease::Linear).OnComplete([] {
        Scene::Load(NextScene);
    });
}
