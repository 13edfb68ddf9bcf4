/*
 * Runs as a chain of timed stages: Play shrinks the spotlight's radius, Pop shows the crown with
 * its stars and starts the animator, and End plays the sound and finishes. The flag stored by Play
 * picks the ending. A first showing fades the darkness away while the speech bubble plays, and the
 * bubble calls the callback; any other calls it straight from End.
 */
#include "ui/widgets/effects/CrownTrigger.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/ui/animation/Animator.h"
#include "engine/ui/panels/ScreenFrame.h"
#include "engine/ui/tween/Tweens.h"
#include "game/config/SoundId.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/effects/DialogFX.h"

using namespace engine;

namespace {

constexpr float WideRadius = 1500;
constexpr float NarrowRadius = 200;
constexpr float Darkness = 0.5f;

}  // namespace

void CrownTrigger::Play(bool first, Tween::Callback endCallback) {
    isFirst = first;
    _endCb = std::move(endCallback);
    Crown->Raised = true;
    ShowCrown(false);

    const auto setRadius = [this](float radius) {
        background->GetMaterial().SetFloat("_Radius", static_cast<float>(RoundToInt(radius)));
    };
    if (isFirst) {
        background->SetActive(true);
        setRadius(WideRadius);
        // End fades this to 0, so a replay has to set it again.
        SetDarkness(Darkness);
    }
    // A first showing pops at 0.7 s, sounds at 0.95 s and speaks at 1.25 s. Any other pops at 0.3
    // s, then sounds and ends at 0.55 s.
    Sequence(*this)
        .Append(Tweens::Value(*this, WideRadius, NarrowRadius, isFirst ? 0.5f : 0.1f, setRadius))
        .AppendInterval(0.2f)
        .AppendCallback([this] { Pop(); });
}

bool CrownTrigger::CanShow() {
    const auto frame = UIController::Instance().Frame();
    if (!frame) return false;
    const auto shown = frame->IdsOnDisplay();
    // Exactly two ids must be on display and neither may be a window, so a third panel of whatever
    // kind also gives false.
    return shown.size() == 2 &&
           std::ranges::none_of(shown, [&](const auto& id) { return frame->Find(id)->IsWindow(); });
}

void CrownTrigger::ShowCrown(bool show) {
    Crown->GetObject().SetActive(show);
    for (const auto* star : {&start1, &start2, &start3}) (*star)->SetActive(show);
}

void CrownTrigger::Pop() {
    ShowCrown(true);
    GetObject().GetComponent<Animator>()->Play("Crown");
    StartRoutine(End());
}

Routine CrownTrigger::End() {
    co_await WaitForSeconds{0.25};
    Crown->Raised = false;
    PlaySound(SoundId::CROWN_POPUP);

    const Handle<DialogFX> speech = GetObject().GetComponent<DialogFX>().Get();
    if (!isFirst) {
        speech->bubble->SetActive(false);
        if (_endCb) _endCb();
        co_return;
    }

    co_await WaitForSeconds{0.3};
    // Runs beside the speech, not before it. The background is switched off once it is fully
    // clear.
    Tweens::Value(*this, Darkness, 0, 1, [this](float alpha) { SetDarkness(alpha); }).OnComplete([this] {
        background->SetActive(false);
    });
    speech->bubble->SetActive(true);
    speech->Play(_endCb);
}

void CrownTrigger::SetDarkness(float alpha) {
    background->GetMaterial().SetColor("_Color", Color::Black.WithAlpha(alpha));
}
