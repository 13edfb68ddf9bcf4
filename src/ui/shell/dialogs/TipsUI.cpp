/*
 * Shows a short message in one of two layouts: plain messageText, or tipObject with the message
 * and a number when there are diamonds to tell of. Each showing starts again from the first
 * position at full opacity.
 */
#include "ui/shell/dialogs/TipsUI.h"

using namespace engine;

namespace {

constexpr float Rise = 130;
constexpr float LastAlpha = 0.3f;

}  // namespace

void TipsUI::WhenCreated() {
    _initialPos = GetRect().AnchoredPosition();
}

void TipsUI::OnPropertiesSet() {
    // The old timeline must stop before the reset, or it would go on moving and fading the new
    // message and hide it early.
    _timeline.Kill();
    GetRect().SetAnchoredPosition(_initialPos);
    background->SetAlpha(1);
    messageText->SetAlpha(1);
    tipObject->SetAlpha(1);

    const bool hasDiamonds = Properties->diamondCnt != 0;
    messageText->SetActive(!hasDiamonds);
    tipObject->SetActive(hasDiamonds);
    (hasDiamonds ? messageText1 : messageText)->SetText(Properties->message1);
    messageText2->SetNumber(Properties->diamondCnt);

    // With the default settings the panel waits 1 s, then rises by 130 and fades to 0.3 within 0.3
    // s, and hides after 1.3 s.
    _timeline = Sequence(*this)
                    .AppendInterval(stayTime)
                    .Append(Tweens::MoveY(*this, _initialPos.Y + Rise, fadeoutTime))
                    .Join(Tweens::Fade(*background, LastAlpha, fadeoutTime))
                    .Join(Tweens::Fade(*messageText, LastAlpha, fadeoutTime))
                    .Join(Tweens::Fade(*tipObject, LastAlpha, fadeoutTime))
                    // Not through the bus, where the close could arrive after a newer toast and take that away.
                    .OnComplete([this] { Hide(); });
}
