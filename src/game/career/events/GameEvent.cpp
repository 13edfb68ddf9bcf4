/*
 * Carries out what a career event does to the player: it gives items, takes costs and reports the
 * result. DoChoose ties these together for a story event, by finding the chosen option's row and
 * applying its rewards, its costs and its message in that order.
 */
#include "game/career/events/GameEvent.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/client/PanelEvents.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/things/ThingFactory.h"
#include "game/config/ConfigManger.h"
#include "game/config/ScreenIds.h"
#include "game/config/SoundId.h"
#include "game/config/tables/GameEventUserChooseConfig.h"
#include "game/panels/ScreenHost.h"
#include "game/panels/TipProperties.h"

using namespace engine;
using AchievementConst::AchievementId;

// An empty list gives neither sound nor tip. Otherwise each item adds one line of name, plus sign
// and amount to a single tip, so several rewards open one panel.
void GameEvent::DoReward(const ThingList& items) const {
    if (items.empty()) return;
    std::string tips;
    for (const auto& item : items) {
        item->Give();
        tips += fmt::format("{}+{}\n", item->Name, item->GetNum());
    }
    Log::Info("tips = {}", tips);
    ScreenHost::Current().PlaySound(SoundId::TAKE_AWARD);
    OpenPanel(ScreenIds::TipsUI, TipProperties(tips, 0));
}

// Takes the items without a tip of its own.
void GameEvent::DoCost(const ThingList& items) const {
    for (const auto& item : items) item->Cost();
}

std::vector<engine::Ptr<const GameEventUserChooseConfig>> UserGameEvent::GetChooseList() const {
    return ConfigManger::Instance().GetTable<GameEventUserChooseConfigTable>()->GetChooseList(ConfigId);
}

// The index is the option's row id, not its position in the list from GetChooseList. An unknown id
// changes nothing.
void UserGameEvent::DoChoose(int chooseIndex) const {
    const auto option = FindConfig<GameEventUserChooseConfig>(chooseIndex);
    if (!option) return;
    DoReward(option->GetRewardList());
    DoCost(option->GetCostList());
    // An option without a message renders the empty text, which the inbox drops.
    User::Instance().MessageManager->Add<UserGameEventMessage>(option->GetMessage());
    AchievementManager::Instance().Check(AchievementId::ChattingUpWithFemaleSinger, chooseIndex);
}
