/*
 * Works in pairs of calls. ShowUpInit shifts the card by -500 so that ShowUp can slide it back,
 * and Init stores and zeroes the rows so that PlayNumberFX can count them up. Quit slides the card
 * out and then returns it to where it stood. The moves are relative to the current position, so an
 * unpaired call leaves the card displaced.
 */
#include "ui/widgets/effects/HalftimeFX.h"

#include "engine/Numbers.h"
#include "engine/Strings.h"

using namespace engine;

namespace {

constexpr float SlideDistance = 500;
constexpr float ButtonDelay = 0.5f;

}  // namespace

std::array<Image*, 4> TechStatisticsItemFX::Bars() const {
    return {homeGreenProcess, homeGrayProcess, awayGreenProcess, awayGrayProcess};
}

void TechStatisticsItemFX::Init() {
    // Texts and fills are read before they are zeroed; a second Init straight after would remember
    // zeros.
    text1 = homeScore->GetText();
    text2 = awayScore->GetText();
    homeScore->SetNumber(0);
    awayScore->SetNumber(0);
    for (std::size_t i = 0; i < _fills.size(); ++i) {
        _fills[i] = Bars()[i]->FillAmount();
        Bars()[i]->SetFillAmount(0);
    }
}

void TechStatisticsItemFX::Play() {
    // Throws when a stored text is no whole number, so both scores must be plain integers by the
    // time Init runs.
    const int home = Strings::ParseInt(text1).value();
    const int away = Strings::ParseInt(text2).value();
    sequence.Kill();
    sequence = Sequence(*this).Insert(0, CountUp(*homeScore, home)).Insert(0, CountUp(*awayScore, away));
    for (std::size_t i = 0; i < _fills.size(); ++i) {
        Bars()[i]->SetFillAmount(0);
        sequence.Insert(0, Tweens::Fill(*Bars()[i], _fills[i], showTime));
    }
}

Tween TechStatisticsItemFX::CountUp(Text& text, int value) const {
    // Truncated, not rounded: a value of 6.9 still shows 6, so the final number appears only at
    // the very end.
    return Tweens::Value(text, 0, static_cast<float>(value), showTime,
                         [&text](float now) { text.SetNumber(Truncate(now)); });
}

void HalftimeFX::ShowUpInit() {
    Shift(-SlideDistance);
}

void HalftimeFX::ShowUp() {
    HideButton();
    Slide(SlideDistance);
}

void HalftimeFX::Init() {
    HideButton();
    for (const auto& row : GetObject().GetComponentsInChildren<TechStatisticsItemFX>()) row->Init();
}

void HalftimeFX::PlayNumberFX() {
    for (const auto& row : GetObject().GetComponentsInChildren<TechStatisticsItemFX>()) row->Play();
    if (btn) {
        // HideButton left the alpha at 0, so the button is active but unseen during the half
        // second before its fade.
        btn->SetActive(true);
        Tweens::Fade(*btn->TargetImage(), 1, showTime).SetDelay(ButtonDelay);
    }
    if (btnText) Tweens::Fade(*btnText, 1, showTime).SetDelay(ButtonDelay);
}

void HalftimeFX::Quit(std::function<void()> callback) {
    Slide(-SlideDistance).OnComplete([this, callback = std::move(callback)] {
        // From y 0 the slide ends at -500 and this puts the card back at 0, before the callback
        // runs.
        Shift(SlideDistance);
        if (callback) callback();
    });
}

void HalftimeFX::HideButton() {
    if (btn) {
        btn->TargetImage()->SetAlpha(0);
        btn->SetActive(false);
    }
    if (btnText) btnText->SetAlpha(0);
}

void HalftimeFX::Shift(float distance) {
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + Vec2{0, distance});
}

Tween HalftimeFX::Slide(float distance) {
    // The target is fixed from the position at the time of the call, so a slide begun during
    // another one ends off its mark.
    return Tweens::MoveY(*this, GetRect().AnchoredPosition().Y + distance, showTime);
}
