/*
 * Keeps the player's membership of a club: signing, leaving, the time he has served, the club's
 * good feeling towards him, and the saving of it all. Club is the state the methods share, and it
 * is empty for a free agent. Sign books the old term, lets GiveClub swap the club and then writes
 * the new contract's dates; ClearClub ends the membership once the contract has run out.
 * OnTimeChange and OnWeekChange drive the regular checks.
 */
#include "game/career/club/UserClubManager.h"

#include <algorithm>
#include <utility>

#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameTime.h"
#include "game/career/SavedFields.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/ClubTargetConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/panels/UserClubSignProperties.h"
#include "game/save/RecordManager.h"
#include "game/save/TutorialEnums.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/UserClubSaveData.h"

using namespace engine;
using AchievementConst::AchievementId;

namespace {

// Added straight to GameTime::NowTime in Sign, so it must stay in the clock's own unit.
constexpr int ContractLength = 2 * GameConst::YEAR;

// Names the fields once for both directions: copy decides whether a value goes into the record or
// comes out of it. A free function reaches only public members, so PackData and LoadData handle
// _contractCount themselves, and the club too, which is saved as an id.
template <class Manager, class Record, class Copy>
void PairSavedFields(Manager& manager, Record& record, Copy copy) {
    copy(manager.CurContractEndTime, record.CurContractEndTime);
    copy(manager.ClubGoodFeeling, record.ClubGoodFeeling);
    copy(manager.LastSalaryAdjustmentTime, record.LastSalaryAdjustmentTime);
    copy(manager.LastJobHoppingTime, record.LastJobHoppingTime);
    copy(manager.CurContractStartTime, record.CurContractStartTime);
    copy(manager.RedPointNotice, record.RedPointNotice);
    copy(manager.RenewalContractFlag, record.RenewalContractFlag);
    copy(manager.LastSalaryAdjustmentSuccessTime, record.LastSalaryAdjustmentSuccessTime);
    copy(manager.ContractDic, record.ContractDic);
    copy(manager.ClubStayTime, record.ClubStayTime);
    copy(manager.ContinuousWinCount, record.ContinuousWinCount);
    copy(manager.ContinuousNoLoseCount, record.ContinuousNoLoseCount);
    copy(manager.NowClubTime, record.NowClubTime);
    copy(manager.LastClubId, record.LastClubId);
}

}  // namespace

int UserClubManager::GetClubId() const {
    return Club ? Club->Id : 0;
}

std::string UserClubManager::GetClubName() const {
    return Club ? Club->Name : Lang::Get(LangID::None);
}

double UserClubManager::GetClubPrestige() const {
    return Club ? Club->GetPrestige() : 0;
}

int UserClubManager::GetClubRank() const {
    return Club ? Club->Rank : 0;
}

engine::Ptr<League> UserClubManager::GetLeague() const {
    if (!Club) return nullptr;
    return Club->GetBelongLeague();
}

// Works on a copy, so that the running term counts without being booked; otherwise each call would
// add it again. With 300 seconds booked at club 5 and 400 running at club 8, club 8 wins. A
// longest stay under one second gives no name.
std::optional<std::string> UserClubManager::GetMostLastingClubName() const {
    auto stays = ClubStayTime;
    AddCurrentTerm(stays);
    const auto longest = std::ranges::max_element(stays, {}, [](const auto& stay) { return stay.second; });
    if (longest == stays.end() || longest->second < 1) return std::nullopt;
    const auto row = FindConfig<ClubConfig>(longest->first);
    if (!row) return std::nullopt;
    return row->name();
}

void UserClubManager::AddCurrentTerm(engine::OrderedMap<int, int>& stays) const {
    if (!Club) return;
    int& seconds = stays[Club->Id];
    // The sum is made in 64 bits and then clamped to int. A club without an entry starts from 0.
    seconds = Saturate(seconds + (GameTime::NowTime - CurContractStartTime));
}

void UserClubManager::AddClubStayTime() {
    AddCurrentTerm(ClubStayTime);
}

void UserClubManager::FirstGiveClub() {
    const auto club = ClubManager::Instance().GetClub(GameConst::FIRST_CLUB_ID);
    if (!club) return;
    // GiveClub fills LastClubId only when it leaves an earlier club, so the first one is noted
    // here. It also keeps EnsureFirstClub from giving a first club again after this contract has
    // ended.
    LastClubId = club->Id;
    Sign(club->Id, club->GetSalaryBase());
    RecordManager::Instance().SaveRecord();
    OpenPanel(ScreenIds::UserClubSignUI, UserClubSignProperties(club->Id));
    Narvo::EventManager::Instance().Dispatch("Club");
    AchievementManager::Instance().Check(AchievementId::ClubInLife);
}

void UserClubManager::EnsureFirstClub() {
    const bool neverHadClub = !Club && LastClubId == 0;
    if (neverHadClub && TutorialManager::Instance().IsTutored(TutorialEnums::TutorialId::GameStart)) FirstGiveClub();
}

// Ends the running term, if there is one, and starts a new one.
void UserClubManager::Sign(int clubId, int salary) {
    // Must come first, because it needs the old Club and the old CurContractStartTime, which the
    // steps below replace.
    AddClubStayTime();
    GiveClub(clubId);
    User::Instance().Model->Salary = salary;
    ClubGoodFeeling = GoodFeelingConst::INIT_MAX;
    RenewalContractFlag = true;
    CurContractStartTime = GameTime::NowTime;
    CurContractEndTime = GameTime::NowTime + ContractLength;
}

// Also serves loading, so it leaves the streaks and NowClubTime alone; GiveClub resets those.
void UserClubManager::LoadClub(int clubId) {
    Club = ClubManager::Instance().GetClub(clubId);
    if (!Club) return;
    const auto& user = User::Instance();
    Club->AddUser(user.ShareModel());
    user.TrainManager->UpdateRoutineTrainClubLevel();
}

bool UserClubManager::GiveClub(int clubId) {
    if (Club) {
        // A renewal at the same club stops here, which keeps the streaks and the days at the club.
        if (Club->Id == clubId) return true;
        LastClubId = Club->Id;
        Club->UserLeave(*User::Instance().Model);
    }
    LoadClub(clubId);
    ContinuousWinCount = 0;
    ContinuousNoLoseCount = 0;
    NowClubTime = 0;
    return true;
}

// Needs a current club, since it uses Club untested; CheckClubContractEndTime looks before it
// calls.
void UserClubManager::ClearClub() {
    const auto& user = User::Instance();
    Club->UserLeave(*user.Model);
    // Has to run before Club and CurContractStartTime are cleared, or the last term would be lost
    // or measured from 0.
    AddClubStayTime();
    Club = nullptr;
    user.Model->Salary = 0;
    CurContractEndTime = 0;
    CurContractStartTime = 0;
    ClubGoodFeeling = 0;
    user.TrainManager->ClearRoutineTrainLevel();
    Narvo::EventManager::Instance().Dispatch("Club");
    Narvo::EventManager::Instance().Dispatch("RefreshMatchInfo");
}

void UserClubManager::AddGoodFeeling(int addon) {
    // Added in 64 bits, so that a large addon cannot wrap before the cap applies. With a cap of
    // 100, 95 plus 10 gives 100.
    if (Club) ClubGoodFeeling = std::min(Saturate(std::int64_t{ClubGoodFeeling} + addon), GoodFeelingConst::INIT_MAX);
}

void UserClubManager::DelGoodFeeling(int delon) {
    if (Club) ClubGoodFeeling = std::max(Saturate(std::int64_t{ClubGoodFeeling} - delon), 0);
}

// The event goes out only when the flag really changes.
void UserClubManager::ChangeRedPointNotice(bool flag) {
    if (std::exchange(RedPointNotice, flag) != flag) Narvo::EventManager::Instance().Dispatch("MainUIRedPoint");
}

void UserClubManager::DoClubTarget() {
    if (!Club) return;
    if (const auto target = Club->GetSeasonTarget()) {
        BattleResultUIManager::Instance().AddClubTarget(*target, target->GetTargetContent(Club->LastSeasonRank));
    }
}

// The renewal gets its turn before the expiry check can clear the club. The days are counted last,
// so a club that was just cleared gets none.
void UserClubManager::OnTimeChange(int days) {
    TriggerRenewalContract();
    CheckClubContractEndTime();
    CheckClubStayTime(days);
}

void UserClubManager::OnWeekChange() {
    CheckContractWeek();
    TriggerContractWeek();
    AddGoodFeeling(GoodFeelingConst::WEEK_BACK);
}

void UserClubManager::CheckClubContractEndTime() {
    // A contract that ends exactly now still holds; it lapses once the clock has passed the end.
    if (Club && CurContractEndTime < GameTime::NowTime) ClearClub();
}

void UserClubManager::CheckClubStayTime(int days) {
    if (!Club) return;
    NowClubTime += days;
    AchievementManager::Instance().Check(AchievementId::YearsInOneClub);
}

UserClubSaveData UserClubManager::PackData() const {
    UserClubSaveData data;
    PairSavedFields(*this, data, CopyIntoRecord{});
    data.ClubId = GetClubId();
    data.ContractCount = _contractCount;
    return data;
}

void UserClubManager::LoadData(const std::optional<UserClubSaveData>& data) {
    if (!data) return;
    PairSavedFields(*this, *data, CopyFromRecord{});
    _contractCount = data->ContractCount;
    // Comes after the fields are restored, and avoids GiveClub, which would set the restored
    // counters to 0.
    LoadClub(data->ClubId);
}

void UserClubManager::Dispose() {
    *this = {};
}
