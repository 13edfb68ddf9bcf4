/*
 * Puts the bubble into its starting state, clear and small, then slides, scales and fades it at
 * the same time. The callback hangs on the fade alone, so a longer moveTime or scaleTime outlasts
 * it.
 */
#include "ui/widgets/effects/DialogFX.h"

#include "engine/ui/tween/Tweens.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/SoundId.h"
#include "ui/shell/AudioManager.h"
#include "ui/widgets/effects/Transparency.h"

using namespace engine;

void DialogFX::Play(Tween::Callback endCallback) {
    Transparency::SetAlpha(*bubble, 0);
    bubble->GetRect().SetScale(*beginScale);
    dialog->SetText(Lang::Get(LangID::ChampionsLeagueBeginContent));

    Tweens::SlideIn(*bubble, {0, -*stepSize}, moveTime);
    Tweens::Scale(*bubble, 1, scaleTime);
    Tweens::Fade(*bubble, 1, fadeTime).OnComplete(std::move(endCallback));
    PlaySound(SoundId::TIPS_POPUP);
}
