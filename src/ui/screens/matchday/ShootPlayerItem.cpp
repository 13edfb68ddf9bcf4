/*
 * Shows one kick of a shoot-out. SetData picks the home or away layout, writes the kicker's role
 * and name and hides both marks; Reveal then builds the stamp animation and hands it to the caller
 * to place in a sequence of its own. Reveal relies on the side and result that SetData stored, so
 * SetData comes first.
 */
#include "ui/screens/matchday/ShootPlayerItem.h"

#include "engine/ui/drawing/RichText.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PositionConfig.h"

using namespace engine;

void ShootPlayerItem::SetData(const BattlePlayer& player, bool isHome, int result) {
    _isHome = isHome;
    _result = result;
    homeCanvas->SetActive(isHome);
    awayCanvas->SetActive(!isHome);
    FindChild<Text>(Layout(), "Role").SetText(FindConfig<PositionConfig>(player.GetPositionId())->name());
    FindChild<Text>(Layout(), "Name").SetText(AsTyped(player.GetName()));
    FindChild(Layout(), "Goal").SetActive(false);
    FindChild(Layout(), "Miss").SetActive(false);
}

Sequence ShootPlayerItem::Reveal() {
    SceneObject& goal = FindChild(Layout(), "Goal");
    CanvasGroup& goalGroup = CanvasGroup::Of(goal);
    goal.SetActive(true);
    goalGroup.SetAlpha(0);
    Rect::Of(goal).SetScale(3);
    Sequence stamp(*this);
    stamp.Append(Tweens::Fade(goalGroup, 1, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(goal, 1, 0.2f).SetEase(Ease::Linear));

    Image& miss = FindChild<Image>(Layout(), "Miss");
    miss.SetActive(_result == Missed);
    if (_result == Missed) {
        miss.SetAlpha(0);
        // Timed from the start of the stamp, which ends at 0.2: the mark blinks on at 0.4, off at
        // 0.5 and on for good at 0.6.
        stamp.InsertCallback(0.4f, [&miss] { miss.SetAlpha(1); })
            .InsertCallback(0.5f, [&miss] { miss.SetAlpha(0); })
            .InsertCallback(0.6f, [&miss] { miss.SetAlpha(1); });
    }
    return stamp;
}
