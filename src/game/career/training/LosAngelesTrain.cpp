/*
 * Runs the early-morning camp from its offer to the player's answer. TriggerLosAngeles4am ranks
 * the abilities by the experience they need and has SetTrainInfo open the offer;
 * DoLosAngeles4amTrain or CancelLosAngeles4amTrain then answers it. Accepting gives the experience
 * at once and starts the favour. The offer and the favour have separate time spans in the same
 * object, which is reused for later offers.
 */
#include "game/career/training/LosAngelesTrain.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/player/UserAbility.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/PackedCell.h"
#include "game/config/XShake.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/save/RecordManager.h"

using namespace engine;
using AchievementConst::AchievementId;

namespace {

constexpr std::size_t OfferedAbilities = 3;
constexpr int OfferLength = 4 * GameConst::WEEK;
constexpr int FavourLength = 3 * GameConst::WEEK;
// A candidate is priced at the levels that would add this much defence.
constexpr float DefenceGoal = 30;

// The levels needed are DefenceGoal divided by the ability's def, rounded up: a def of 4 gives
// 7.5, so 8 levels above the current one. A missing row or a def of 0 or less returns early, which
// also keeps the division valid.
int ExpForDefenceGoal(const UserAbility& ability) {
    const auto row = FindConfig<AbilityConfig>(ability.Id);
    if (!row || row->def <= 0) return 0;
    return ability.GetUpToLevelExpTotal(ability.Level + CeilToInt(DefenceGoal / static_cast<float>(row->def)));
}

// Both answers pass through this test, so an offer that has been answered cannot pay out its
// experience a second time.
bool IsOpen(const std::optional<LosAngelesTrain>& offer) {
    return offer && !offer->IsHandle && !offer->IsEnd();
}

// Call this after the answer has been applied, since it saves the record first and then tells the
// listeners to refresh.
void AnnounceAnswer() {
    RecordManager::Instance().SaveRecord();
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
}

}  // namespace

// Relies on the caller's order, as it simply keeps the first OfferedAbilities entries, or fewer
// when there are not so many.
void LosAngelesTrain::SetTrainInfo(const std::vector<AbilityLosAngelesStruct>& sortedCandidates) {
    List.clear();
    for (const auto& candidate : sortedCandidates) {
        if (List.size() < OfferedAbilities) List.push_back(candidate.Id);
    }
    // The object still carries the answer to the previous offer, which would keep the new one from
    // counting as open.
    IsHandle = false;
    BeginTime = GameTime::NowTime;
    EndTime = GameTime::NowTime + OfferLength;

    const auto& user = User::Instance();
    // Club must be set here; TriggerLosAngeles4am returns early without one.
    if (const auto league = FindConfig<LeagueConfig>(user.ClubManager->Club->LeagueId)) {
        const int levelPoints = user.AbilityManager->GetTotalAbilityLevel() * 10;
        // Fixed when the offer opens, so levels gained before the answer do not change it. A total
        // level of 50 makes 500 points; with a league prestige of 2 and a club prestige of 1.5
        // that is 1,500 experience.
        GetExp = Truncate(league->Prestige * levelPoints * user.ClubManager->GetClubPrestige());
    }
}

void LosAngelesTrain::BeginTrain() {
    if (IsEnd()) return;
    BuffBeginTime = GameTime::NowTime;
    BuffEndTime = GameTime::NowTime + FavourLength;
    IsHandle = true;

    const auto& user = User::Instance();
    // Drawn once and kept, because each call of GetRandAbility draws again and the message must
    // name the ability that got the experience.
    const int abilityId = GetRandAbility();
    user.AbilityManager->AddAbilityExp(abilityId, GetExp, false);
    user.MessageManager->Add<LosAngeles4amTrainResultMessage>(abilityId, GetExp);
    AchievementManager::Instance().Check(AchievementId::LosAngeles4amTrain);
}

void LosAngelesTrain::CancelTrain() {
    // Ends the favour as well, even one from an earlier camp. An offer accepted in its third week
    // has a favour until the sixth, while a new offer may come from the fourth.
    BuffBeginTime = 0;
    BuffEndTime = 0;
    IsHandle = true;
    // Makes IsEnd true at once, so the next trigger may open a new offer. An accepted offer keeps
    // its EndTime and blocks new ones until its four weeks are over.
    EndTime = GameTime::NowTime;
}

bool LosAngelesTrain::IsEnd() const {
    return GameTime::NowTime >= EndTime;
}

bool LosAngelesTrain::IsBuffEffect() const {
    // The last moment still counts for the favour, whereas an offer is already over at its
    // EndTime.
    return BuffEndTime >= GameTime::NowTime;
}

int LosAngelesTrain::GetRandAbility() const {
    return List.empty() ? 0 : List.at(XShake::GetPointBetween(0, static_cast<int>(List.size()) - 1));
}

std::string LosAngelesTrain::GetAbilitysName() const {
    std::vector<std::string> names;
    for (const int id : List) names.push_back(AbilityMin{id}.GetName());
    return Strings::Join(names, ",");
}

void UserTrainManager::TriggerLosAngeles4am() {
    const auto& user = User::Instance();
    // An offer blocks a new one until it ends, even when it has been accepted.
    if ((LosAngelesTrain && !LosAngelesTrain->IsEnd()) || !user.ClubManager->Club) return;

    std::vector<AbilityLosAngelesStruct> candidates;
    for (const auto& [id, ability] : user.AbilityManager->AbilityDic)
        candidates.push_back({id, ExpForDefenceGoal(ability)});
    std::ranges::stable_sort(candidates, SortAbilityExp);

    if (!LosAngelesTrain) {
        Log::Error("LosAngelesTrain is error !!!");
        // The leading :: is needed because the member of the same name hides the type.
        LosAngelesTrain = ::LosAngelesTrain{};
    }
    LosAngelesTrain->SetTrainInfo(candidates);
    user.MessageManager->Add<LosAngeles4amMessage>();
}

void UserTrainManager::DoLosAngeles4amTrain() {
    if (!IsOpen(LosAngelesTrain)) return;
    LosAngelesTrain->BeginTrain();
    AnnounceAnswer();
}

void UserTrainManager::CancelLosAngeles4amTrain() {
    if (!IsOpen(LosAngelesTrain)) return;
    LosAngelesTrain->CancelTrain();
    AnnounceAnswer();
}

// Puts the cheapest ability first and breaks ties by the lower id: id 5 with 100 experience comes
// before id 7 with 100, and both before id 2 with 300.
bool UserTrainManager::SortAbilityExp(const AbilityLosAngelesStruct& a, const AbilityLosAngelesStruct& b) {
    return std::tie(a.TotalExp, a.Id) < std::tie(b.TotalExp, b.Id);
}
