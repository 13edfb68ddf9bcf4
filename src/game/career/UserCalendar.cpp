/*
 * Applies the passing of time to the open career: days, weeks and the end of a season. SeasonEnd
 * leads the largest chain, from the cool-down through the result panels to promotion or relegation
 * and the injury record. The game's clock must be moved before OnTimeChange, which compares it
 * with the end of an injury. The cool-down alone runs on server time. Apart from LeagueIfAny,
 * PrestigeUp and GetMLBAreaById, the methods expect an open career.
 */
#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/logic/SeasonCdTimeLogic.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/SeasonCDConfig.h"
#include "game/config/tables/UserPrestigeConfig.h"
#include "game/panels/BattleResultUIManager.h"

using namespace engine;
using MoneyReason = AppEventConst::MONEY_CHANGE_REASON;

namespace {

constexpr int LastPromotedRank = 3;
// Ranks 1 to 3 go up, 18 and below go down, and 4 to 17 stay.
constexpr int FirstRelegatedRank = 18;
constexpr int PromotionBonusWeeks = 10;
constexpr std::int64_t NoServerTime = -1;

}  // namespace

void User::OnTimeChange(int days, int /*nextType*/) {
    AddHP(GetDayHPBack() * days, false, Reason::CHANGE_HP_BY_DAY_BACK);
    // The end moment itself counts as healed. However many days pass in one call, this is checked
    // once, against the final time.
    if (Model->InjuredType != InjuryType::NORMAL && GameTime::NowTime >= Model->InjuredEndTime) {
        InjuredRecovery(Reason::RECOVERY_NATURAL);
    }
    TrainManager->OnTimeChange(days);
    ClubManager->OnTimeChange(days);
    MessageManager->OnTimeChange();
    Log::Info("GameTime.NowTime : ${}", GameTime::NowTime);
    // Sent last, so listeners find stamina, injury and managers already up to date.
    Narvo::EventManager::Instance().Dispatch("TimeChange");
}

void User::OnWeekChange() {
    AddSalaryWeek();
    // A prestige without a table row brings no fans, but the rest of the week still runs.
    if (const auto prestige = FindConfig<UserPrestigeConfig>(Model->Prestige)) {
        Model->AddFans(prestige->GetWeekAddFansRand());
    }
    ClubManager->OnWeekChange();
}

void User::PrestigeUp() {
    Narvo::EventManager::Instance().Dispatch("PrestigeUp");
}

void User::SeasonEnd(const Season* season) {
    // Without a season nothing happens, not even the cool-down.
    if (!season) return;
    AddSeasonCd(season->SeasonRound);
    auto& panels = BattleResultUIManager::Instance();
    panels.AddUserSeasonEnd(LeagueType::NORMAL, season->GetBeginYear());
    // The season panel is queued before this one, and the salary panel appears only if the club
    // manager has an adjustment for this season.
    if (auto raise = ClubManager->GetSalaryAdjustmentInfo(season->Id)) panels.AddSalaryAdjustment(std::move(raise));
    CheckSeasonEndUpAndDown();
    CheckSeasonInjury();
}

// Rank 2 looks for the league above, rank 19 for the one below, and rank 10 returns early. Where
// no such league exists, there is neither bonus nor panel.
void User::CheckSeasonEndUpAndDown() {
    const auto league = ClubManager->GetLeague();
    if (!league) return;
    const int rank = ClubManager->GetClubRank();
    const bool promoted = rank <= LastPromotedRank;
    if (!promoted && rank < FirstRelegatedRank) return;

    const auto& leagues = LeagueManager::Instance();
    const auto target = promoted ? leagues.GetUpLeague(league) : leagues.GetDownLeague(league);
    if (!target) return;

    int bonus = 0;
    if (promoted) {
        // Multiplied in 64 bits: a base of 300,000,000 gives 3,000,000,000, more than an int can
        // hold. A relegated club keeps the bonus of 0.
        bonus = Saturate(std::int64_t{PromotionBonusWeeks} * ClubManager->Club->GetSalaryBase());
        AddMoney(bonus, MoneyReason::ClubUpgrade);
    }
    BattleResultUIManager::Instance().AddClubLevelChange(promoted, target->Lid, bonus);
}

void User::CheckSeasonInjury() {
    // The statistics year keeps a season in one piece: one ending in May 2023 is looked up under
    // 2022, where its autumn matches also count.
    const int year = GameTime::GetYearForStatistics();
    auto& statistics = *StatisticsManager;
    const int injuries = statistics.NormalLeagueGameDataManager.GetYearAllRecord(year).HurtCount +
                         statistics.ChampionsLeagueGameDataManager.GetYearAllRecord(year).HurtCount +
                         statistics.MLBWorldGameDataManager.GetYearAllRecord(year).HurtCount;
    // A single injury in one of the three competitions is enough to count as a miss.
    if (injuries <= 0) {
        statistics.AddContinuousHealthSeasonCount();
    } else {
        statistics.MissContinuousHealthSeasonCount();
    }
}

// Without server time it returns false with CreateCd off and the old end time untouched, though
// the round is already stored. Otherwise a time of 1,000 and a cool-down of 600 give an end of
// 1,600.
bool User::AddSeasonCd(int seasonRoundId) {
    Model->CreateCd = false;
    BattleManager->SeasonEndRoundId = seasonRoundId;
    const std::int64_t now = TimeStamp::GetServerTime();
    if (now == NoServerTime) return false;

    Model->CreateCd = true;
    BattleManager->SeasonCdEndTime = now + SeasonCdTimeLogic::GetCD(seasonRoundId);
    return true;
}

bool User::CanClearSeasonCd() const {
    const auto coolDown = FindConfig<SeasonCDConfig>(BattleManager->SeasonEndRoundId);
    // A round without a table row cannot be cleared.
    return coolDown && coolDown->CanClear == 1;
}

void User::ClearSeasonCd() {
    if (CanClearSeasonCd()) ForceClearSeasonCd();
}

void User::ForceClearSeasonCd() {
    // Only the end time is reset; CreateCd and the stored round stay as they are.
    BattleManager->SeasonCdEndTime = 0;
}

int User::GetClubId() const {
    return ClubManager->GetClubId();
}

// Needs a club that is in a league; LeagueIfAny is the form for callers that cannot be sure.
int User::GetUserClubLeagueId() const {
    return ClubManager->GetLeague()->Lid;
}

engine::Ptr<League> User::LeagueIfAny() const {
    return ClubManager ? ClubManager->GetLeague() : nullptr;
}

int User::GetHadBattleRoundNum() const {
    const auto league = ClubManager->GetLeague();
    if (!league) return 0;
    const auto round = league->GetNowRound();
    // 0 stands for no league as well as for no current round.
    return round ? round->RoundName : 0;
}

// Takes the divisions as equal blocks of consecutive ids, sized by the first. If that held 101 to
// 105, the size would be 5 and id 112 would give (112 - 101) / 5 = 2, AL_WEST. Ids beyond the
// sixth block give 0.
int User::GetMLBAreaById(int clubId) {
    constexpr std::array divisions{ClubAreaType::AL_EAST, ClubAreaType::AL_MID, ClubAreaType::AL_WEST,
                                   ClubAreaType::NL_EAST, ClubAreaType::NL_MID, ClubAreaType::NL_WEST};
    constexpr int divisionSize = GameConst::MLB_FIRST_END_CLUB_ID - GameConst::MLB_START_CLUB_ID + 1;
    // Must precede the division, which rounds toward zero and would put an id just below the start
    // into the first block.
    if (clubId < GameConst::MLB_START_CLUB_ID) return 0;
    const std::size_t division = (clubId - GameConst::MLB_START_CLUB_ID) / divisionSize;
    return division < divisions.size() ? divisions[division] : 0;
}
