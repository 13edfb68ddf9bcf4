/*
 * Shows an ability's level and experience bar and animates them when they change. SetData puts in
 * the first values and fills the bar from empty; Refresh then moves it on from lastLevel and
 * lastFillAmount, which EndRun stores when a run ends. Both build their run in _run between
 * BeginRun and EndRun, and the add button stays off in between. OnAdd spends experience through
 * User but does not touch the bar itself.
 */
#include "ui/widgets/abilities/AbilityLearnItem.h"

#include "engine/Strings.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/HelpTips.h"
#include "game/config/LangID.h"
#include "ui/widgets/abilities/AbilityItem.h"

using namespace engine;

namespace {

constexpr std::size_t LongestLine = 10;
// An ability's help tip has this id plus its own.
constexpr int AbilityTips = 2000;

}  // namespace

void AbilityLearnItem::WhenEnabled() {
    addBtn->OnClick.Add({this, &AbilityLearnItem::OnAdd});
    tipBtn->OnClick.Add({this, &AbilityLearnItem::OnTip});
}

void AbilityLearnItem::WhenDisabled() {
    _run.Kill();
    if (addBtn) addBtn->OnClick.Remove({this, &AbilityLearnItem::OnAdd});
    if (tipBtn) tipBtn->OnClick.Remove({this, &AbilityLearnItem::OnTip});
}

void AbilityLearnItem::SetData(int abilityId, const std::string& abilityName, int level, int curExp, int upExp) {
    id = abilityId;
    abilityText->SetText(MakeAbilityName(abilityName));
    progress->SetFillAmount(0);
    lastLevel = level;
    levelText->SetText(AbilityLevelLabel(level));
    InitFillAmount(level, curExp, upExp);
}

std::string AbilityLearnItem::MakeAbilityName(const std::string& name) {
    std::u32string letters = Strings::Decode(name);
    if (letters.size() <= LongestLine) return name;
    // The search starts at index 9 and goes backwards, so the first line gets nine letters at
    // most: "Free Kick Master" breaks at index 9 into "Free Kick" and "Master". With no space that
    // early the first later one is used, and a name without spaces stays whole.
    std::size_t space = letters.rfind(U' ', LongestLine - 1);
    if (space == std::u32string::npos) space = letters.find(U' ');
    if (space == std::u32string::npos) return name;
    letters[space] = U'\n';
    return Strings::Encode(letters);
}

void AbilityLearnItem::OnAdd() {
    auto& ring = *addBtn->GetRect().Children().at(0)->GetObject().GetComponent<Image>();
    // After a quick second tap the old tweens would otherwise pull against the reset scale and
    // alpha.
    Tweens::Kill(ring);
    Tweens::Kill(ring.GetRect());
    ring.GetRect().SetScale(1);
    ring.SetAlpha(1);
    Tweens::Scale(ring, 1.5f, 0.5f);
    Tweens::Fade(ring, 0, 0.5f);

    User& user = User::Instance();
    if (!user.CheckCanAssignExpOnce()) return ErrorTips::Show(LangID::ErrorCanNotAssignExp);
    const auto ability = user.AbilityManager->GetAbility(id);
    if (!ability || ability->Level >= GameConst::ABILITY_MAX_LEVEL)
        return ErrorTips::Show(LangID::ErrorAbilityLevelMax);
    user.AssignExpOnce(id);
}

void AbilityLearnItem::OnTip() {
    HelpTips::Show(AbilityTips + id);
}

void AbilityLearnItem::InitFillAmount(int targetLevel, int targetExp, int upExp) {
    const float target = AbilityFill(targetExp, upExp);
    BeginRun();
    _run.Append(Tweens::Fill(*progress, target, progressTime)).OnComplete([=, this] { EndRun(targetLevel, target); });
}

void AbilityLearnItem::Refresh(int targetLevel, int targetExp, int upExp) {
    // The steps below measure from lastLevel and lastFillAmount, so a run still going is completed
    // first to let EndRun store them.
    _run.Complete();
    const float target = AbilityFill(targetExp, upExp);
    const int levels = targetLevel - lastLevel;
    // The distance in whole bars. From level 3 at 0.5 to level 5 at 0.25 it is 0.25 + 2 - 0.5 =
    // 1.75; with a progressTime of 0.35 a bar takes 0.2 seconds, and the stretches of 0.5, 1 and
    // 0.25 bars take 0.1, 0.2 and 0.05.
    const float bars = target + static_cast<float>(levels) - lastFillAmount;
    // Nothing would move, and the divisions by bars below would divide by zero.
    if (bars == 0) return;

    BeginRun();
    float lastStretch = progressTime;
    if (levels > 0) {
        AppendFullBars(levels, progressTime / bars);
        lastStretch = target * progressTime / bars;
    }
    _run.AppendCallback([=, this] { Flash(target); })
        .Append(Tweens::Fill(*progress, target, lastStretch))
        .OnComplete([=, this] {
            if (levels != 0) PopLevel();
            EndRun(targetLevel, target);
        });
}

void AbilityLearnItem::BeginRun() {
    _run.Kill();
    _run = Sequence(*this);
    addBtn->SetInteractable(false);
}

void AbilityLearnItem::EndRun(int level, float fill) {
    lastLevel = level;
    lastFillAmount = fill;
    levelText->SetText(AbilityLevelLabel(level));
    addBtn->SetInteractable(true);
}

// Needs at least one level. The first bar covers just the rest above lastFillAmount, which is read
// while the run is built, before the callbacks set it to 0. The other levels - 1 bars are one
// looped tween, so they share a single blink.
void AbilityLearnItem::AppendFullBars(int levels, float secondsPerBar) {
    const auto appendBar = [this](const Tween& fill) {
        _run.AppendCallback([this] { Blink(); }).Append(fill).AppendCallback([this] {
            lastFillAmount = 0;
            progress->SetFillAmount(0);
        });
    };
    appendBar(Tweens::Fill(*progress, 1, (1 - lastFillAmount) * secondsPerBar));
    if (levels > 1) appendBar(Tweens::Fill(*progress, 1, secondsPerBar).SetLoops(levels - 1));
}

void AbilityLearnItem::Blink() {
    _blink.Kill();
    _blink = Sequence(*this).Append(Tweens::Fade(*background, 0.5f, 0.25f)).Append(Tweens::Fade(*background, 0, 0.25f));
}

void AbilityLearnItem::Flash(float targetFill) {
    Tweens::Kill(*flash);
    flash->SetAlpha(1);
    Tweens::Fade(*flash, 0, 0.5f);
    backProcess->SetAlpha(0.5f);
    backProcess->SetFillAmount(targetFill);
    Blink();
    // Cuts the half-second fade off halfway, so that both overlays vanish together.
    Tweens::After(*this, 0.25f, [this] {
        Tweens::Kill(*flash);
        flash->SetAlpha(0);
        backProcess->SetAlpha(0);
    });
}

void AbilityLearnItem::PopLevel() {
    Tweens::Kill(levelText->GetRect());
    levelText->GetRect().SetScale(1.5f);
    Tweens::Scale(*levelText, 1, 1);
}
