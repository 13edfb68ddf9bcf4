/*
 * Drives the achievements panel, where a model number counted from 1 in tab order links the
 * properties, the toggles and the list. A showing selects its tab and fills the list directly,
 * while later taps reach the list through the toggle listeners. Hiding the panel removes the marks
 * of new achievements and then dispatches an event.
 */
#include "ui/screens/achievements/AchievementUI.h"

#include "engine/Log.h"
#include "framework/client/Globalizer.h"
#include "game/career/GameManager.h"
#include "game/career/achievements/AchievementManager.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"

using Narvo::SDK::AchievementServiceManager;

namespace {
// Indexed by model minus 1, and used for the log alone. The at() call throws for a model outside 1
// to 3.
constexpr std::array ModelNames{"Player", "Coach", "System"};
}  // namespace

void AchievementUI::AddListeners() {
    OnTap(cancelBtn, [this] { Hide(); });
    OnTap(achievementBtn, &OnAchievement, NoSound);
    OnTap(leaderBoardBtn, &OnLeaderBoard, NoSound);
    for (int model = 1; const auto& tab : tabToggles) {
        // Each listener captures its own copy of the number, so the first tab passes 1 and the
        // second 2.
        OnToggle(tab, [this, model = model++](bool isOn) {
            // A toggle also reports being switched off. Only the one that comes on may load its
            // list.
            if (isOn) OnTab(model);
        });
    }
    OnEvent("AchievementExpand", {this, &AchievementUI::OnExpand});
}

void AchievementUI::OnPropertiesSet() {
    const auto& achievements = AchievementManager::Instance();
    const int shown = static_cast<int>(Properties->Model);
    engine::Log::Info("Achievement UI: {}", ModelNames.at(static_cast<std::size_t>(shown - 1)));
    for (int model = 1; const auto& tab : tabToggles) {
        // A model without achievements has its tab hidden, unless it is the one asked for.
        tab->SetActive(model == shown || achievements.AchievementListByModel.contains(model));
        // Set without notice, because the listener would play the switch sound and fill the list,
        // which is filled below anyway.
        if (model++ == shown) tab->SetIsOnWithoutNotify(true);
    }
    achievementList->SetData(shown);
    pointText->SetNumber(achievements.Point);

    const bool international = Narvo::Globalization::Globalizer::IsInternationalVersion();
    achievementBtn->SetActive(international);
    leaderBoardBtn->SetActive(international);
}

void AchievementUI::WhileHiding() {
    tabToggles.front()->Group()->SetAllTogglesOff();
    AchievementManager::Instance().RemoveAllNew();
    Narvo::EventManager::Instance().Dispatch("AchievementComplete");
}

void AchievementUI::OnTab(int model) {
    PlaySound(SoundId::GLORY_SWITCH);
    achievementList->SetData(model);
}

void AchievementUI::OnExpand(const Narvo::EventArgs& args) {
    achievementList->Expand(args.Get<int>(0), args.Get<bool>(1));
}

void AchievementUI::OnAchievement() {
    GameManager::Instance().AccountLogin([] { AchievementServiceManager::Instance().ShowAchievementsUI(); });
}

void AchievementUI::OnLeaderBoard() {
    GameManager::Instance().AccountLogin([] { AchievementServiceManager::Instance().ShowLeaderboardUI(); });
    GameManager::Instance().AccountLeaderBoardReport();
}
