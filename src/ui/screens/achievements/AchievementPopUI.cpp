/*
 * When the panel's entry transition ends, a coroutine takes ids from the front of the manager's
 * pop list and shows each as a toast that holds, fades and returns to the pool. The list is tested
 * anew before each toast, so ids added meanwhile are shown too. Once it is empty, the manager's
 * popping state is reset and the panel hides.
 */
#include "ui/screens/achievements/AchievementPopUI.h"

#include "engine/Log.h"
#include "game/career/achievements/AchievementManager.h"
#include "ui/screens/achievements/AchievementPopItem.h"

using namespace engine;

void AchievementPopUI::WhenCreated() {
    InTransitionFinished.Add({this, &AchievementPopUI::PopStart});
}

void AchievementPopUI::PopStart() {
    // The check keeps a second coroutine from draining the same list while the handle is set.
    if (!_popRoutine) _popRoutine = StartRoutine(Pop());
}

Routine AchievementPopUI::Pop() {
    auto& queue = AchievementManager::Instance().PopList;
    while (!queue.empty()) {
        ShowToast(queue.front());
        queue.erase(queue.begin());
        // With the default settings this waits 2 + 1.5 = 3.5 seconds, so one toast has faded out
        // before the next appears.
        co_await WaitForSeconds{stayTime + fadeoutTime};
    }
    AchievementManager::Instance().ResetPoping();
    Hide();
}

void AchievementPopUI::ShowToast(int id) {
    Log::Info("Pop: Achievement: {}", id);
    PlaySound(SoundId::BIG_NEWS);
    SceneObject& toast = pool->Spawn("AchievementPopItem");
    Rect& rect = Rect::Of(toast);
    rect.SetAnchoredPosition({0, -0.5f * rect.Height()});
    _popItems.push_back(&rect);
    toast.GetComponent<AchievementPopItem>()->SetData(id);

    auto& group = CanvasGroup::Of(toast);
    // A toast from the pool may still carry an earlier fade, which would work against the alpha
    // set next.
    Tweens::Kill(group);
    group.SetAlpha(1);
    Tweens::Fade(group, 0, fadeoutTime).SetDelay(stayTime);
    Despawn(rect);
}

void AchievementPopUI::Despawn(Rect& item) {
    pool->Despawn(item.GetObject(), stayTime + fadeoutTime);
    std::erase(_popItems, &item);
}
