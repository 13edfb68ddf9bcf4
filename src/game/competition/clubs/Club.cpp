/*
 * Adds to the shared club record what ties a club to its league, to the user and to a season
 * target. A league match enters through EndBattle, which updates the record first and then posts
 * streak news to the inbox. The season check picks a target row from last season's outcome,
 * compares it with the current Rank or the playoff run, pays the bonus and reports to the result
 * panel. It has to run before SeasonEnd, which overwrites the last-season fields that choose the
 * target.
 */
#include "game/competition/clubs/Club.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/messages/WorldMessages.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/ClubTargetConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/records/ClubSaveData.h"

namespace {

// The sixth win or defeat in a row is the first to be posted, and each league match that extends
// the streak posts again.
constexpr int NewsworthyStreak = 6;
// A salary base of 5,000 gives a bonus of 50,000.
constexpr int TargetBonusSalaries = 10;

// The first row that fits wins, so table order decides between overlapping rows. Null when none
// fits.
template <class Test>
engine::Ptr<const ClubTargetConfig> FindTarget(Test fits) {
    for (const ClubTargetConfig& row : AllConfigs<ClubTargetConfig>()) {
        if (fits(row)) return &row;
    }
    return nullptr;
}

}  // namespace

engine::Ptr<League> Club::GetBelongLeague() const {
    return LeagueManager::Instance().GetLeague(LeagueId);
}

// The square root flattens growth: four times the average level only doubles the percentage. An
// average of 25 in a league of prestige 2 gives 5 / 2 * 3 = 7.5, cut to 7.
int Club::GetUserPlayerAdd() const {
    if (!UserIn) return 0;
    const auto league = FindConfig<LeagueConfig>(LeagueId);
    const double prestige = league ? league->Prestige : 1.0;
    return engine::Truncate(std::sqrt(User::Instance().AbilityManager->GetAveLevel()) / prestige * 3);
}

void Club::EndBattle(int battleType, int goalsFor, int goalsAgainst, int resultType) {
    if (battleType != BattleType::LEAGUE) return;
    AddResult(goalsFor, goalsAgainst, resultType);

    // AddResult has already counted this match. It zeroes one streak whenever it extends the
    // other, so at most one message is posted.
    const auto inbox = User::Instance().MessageManager;
    if (_continueWin >= NewsworthyStreak)
        inbox->Add<ContinueMessage>(Id, LeagueId, _continueWin, BattleResultType::WIN);
    if (_continueLose >= NewsworthyStreak)
        inbox->Add<ContinueMessage>(Id, LeagueId, _continueLose, BattleResultType::LOSE);
}

void Club::LoadNpcPlayer(std::shared_ptr<NPCPlayer> player) {
    // CaptainId comes from the club table, so the flag is set as the matching player joins. This
    // must precede the move below, which empties the pointer.
    if (player->GetID() == CaptainId) player->IsCaptain = true;
    Players.push_back(std::move(player));
}

// A player whose position is not in the table is not signed, and the roster stays as it was.
void Club::AddNpcPlayer(std::shared_ptr<IPlayer> player) {
    const auto position = FindConfig<PositionConfig>(player->GetPositionId());
    if (!position) return;

    // This copy shares ownership, so the weakest player stays alive and the iterator valid after
    // RemovePlayer changes Players.
    const Roster rivals = GetPlayerByPositionType(position->type);
    // The ids are swapped between the pairs, so on equal strength the higher id counts as weaker:
    // of ids 7 and 9, both at 50, 9 leaves.
    const auto weakest = std::min_element(rivals.begin(), rivals.end(), [](const auto& a, const auto& b) {
        return std::pair(a->GetAtkAndDef(), b->GetID()) < std::pair(b->GetAtkAndDef(), a->GetID());
    });
    // The user is never pushed out. If he is the weakest, or nobody plays this kind of position,
    // the roster grows by one.
    if (weakest != rivals.end() && (*weakest)->GetID() != User::Instance().GetID()) {
        RemovePlayer(**weakest);
        (*weakest)->ClearClub();
    }
    Players.push_back(std::move(player));
}

void Club::AddUser(std::shared_ptr<UserModel> model) {
    Players.push_back(std::move(model));
    // GetUserPlayerAdd and the season target check do nothing for a club without this flag, so it
    // changes together with the roster entry.
    UserIn = true;
}

void Club::UserLeave(const IPlayer& user) {
    RemovePlayer(user);
    UserIn = false;
}

std::optional<std::vector<std::shared_ptr<BattleMiniData>>> Club::GetSeasonCourse() const {
    const auto league = GetBelongLeague();
    if (!league) return std::nullopt;
    return league->GetClubSeasonCourse(Id);
}

engine::Ptr<const ClubTargetConfig> Club::GetSeasonTarget() const {
    // Both fields start at 0 and are filled by SeasonEnd or LoadData, so two zeros mean there is
    // no last season to build on.
    if (LastSeasonRank == 0 && LastSeasonLid == 0) return nullptr;
    const auto league = FindConfig<LeagueConfig>(LeagueId);
    const auto lastLeague = FindConfig<LeagueConfig>(LastSeasonLid);
    if (!league || !lastLeague) return nullptr;

    // In this league the last playoff run alone picks the target; grade, level and rank play no
    // part.
    if (LeagueId == GameConst::LEAGUE_MLB) {
        return FindTarget([targetId = GetPlayoffTargetId()](const auto& row) { return row.TargetId == targetId; });
    }
    const int grade = GetConfig()->Grade;
    const int change = GetChangeGradeType(league->Level, lastLeague->Level);
    // Both rank limits are inclusive: a row from 4 to 8 accepts a last rank of 4 and of 8.
    // NOT_CARE rows fit whether the club moved up, down or not at all.
    return FindTarget([&](const ClubTargetConfig& row) {
        return row.ClubGrade == grade && row.LeagueLevel == league->Level &&
               (row.IsUpgrade == ClubTargetIsUpgrade::NOT_CARE || row.IsUpgrade == change) &&
               row.LastRankMin <= LastSeasonRank && LastSeasonRank <= row.LastRankMax;
    });
}

// One step further than last season.
int Club::GetPlayoffTargetId() const {
    // Tested from the furthest round back, because a deep run may have the earlier flags set too.
    // Testing Top8 first would then send a unit champion back to the area title.
    if (LastMLBFinalChampion) return MLBCubTarget::MLB_DEFEND_FINAL_WORLD_CHAMPION;
    if (LastMLBUnitChampion) return MLBCubTarget::MLB_FINAL_WORLD_CHAMPION;
    if (LastMLBAreaChampion) return MLBCubTarget::MLB_UNIT_CHAMPION;
    if (LastMLBTop8) return MLBCubTarget::MLB_AREA_CHAMPION;
    return MLBCubTarget::MLB_ENTER_TOP8;
}

// A smaller rank is better and the target rank itself passes: with a target of 4, Rank 4 succeeds
// and 5 fails. Playoff targets look only at the flags of the run.
bool Club::MeetsTarget(const ClubTargetConfig& target, PlayoffRun run) const {
    if (LeagueId != GameConst::LEAGUE_MLB) return Rank <= target.GetTargetRank(LastSeasonRank);
    switch (target.TargetId) {
        case MLBCubTarget::MLB_ENTER_TOP8: return run.Top8;
        case MLBCubTarget::MLB_AREA_CHAMPION: return run.AreaChampion;
        case MLBCubTarget::MLB_UNIT_CHAMPION: return run.UnitChampion;
        case MLBCubTarget::MLB_FINAL_WORLD_CHAMPION:
        case MLBCubTarget::MLB_DEFEND_FINAL_WORLD_CHAMPION: return run.FinalChampion;
        // An id outside the list keeps the result already stored.
        default: return TargetAchieve;
    }
}

// Without the user or a target it returns early, leaving the reward streak and the stored result
// untouched.
void Club::CheckSeasonTargetAchieve(PlayoffRun run) {
    if (!UserIn) return;
    const auto target = GetSeasonTarget();
    if (!target) return;

    auto& user = User::Instance();
    int bonus = 0;
    TargetAchieve = MeetsTarget(*target, run);
    if (TargetAchieve) {
        // The product is formed in 64 bits because ten salaries can exceed an int: a base of
        // 300,000,000 gives 3,000,000,000. Saturate then fits it into the int that AddMoney is
        // given.
        bonus = engine::Saturate(std::int64_t{TargetBonusSalaries} * GetSalaryBase());
        user.AddMoney(bonus, AppEventConst::MONEY_CHANGE_REASON::ClubTarget);
        // Raised before the checks below, so that one reading this count includes the current
        // season.
        ++user.StatisticsManager->ContinuousSeasonReward;
        AchievementManager::Instance().Check(AchievementConst::AchievementId::SeasonTargetComplete);
        AchievementManager::Instance().Check(AchievementConst::AchievementId::ContinuousGetSeasonReward);
    } else {
        user.StatisticsManager->ContinuousSeasonReward = 0;
    }
    // A missed target is reported too, with a bonus of 0.
    BattleResultUIManager::Instance().AddClubTargetResult(TargetAchieve, target->GetTargetContent(LastSeasonRank),
                                                          bonus);
}

// LeagueId must name a row of the league table, since the lookup is used directly.
std::string Club::GetMineRankText() const {
    return Lang::Get(LangID::MineRankText, {{"LeagueShortName", FindConfig<LeagueConfig>(LeagueId)->ShortName()},
                                            {"Rank", std::to_string(Rank)}});
}

// Holds only last season's outcome and the target result. Wins, goals and streaks return when
// ClubManager::LoadResult replays the fixtures.
ClubSaveData Club::PackData() const {
    return {.Id = Id,
            .LastSeasonRank = LastSeasonRank,
            .LastSeasonLid = LastSeasonLid,
            .TargetAchieve = TargetAchieve,
            .LastMLBTop8 = LastMLBTop8,
            .LastMLBAreaChampion = LastMLBAreaChampion,
            .LastMLBUnitChampion = LastMLBUnitChampion,
            .LastMLBFinalChampion = LastMLBFinalChampion};
}

// The caller has already matched the record to this club by Id.
void Club::LoadData(const ClubSaveData& data) {
    LastSeasonRank = data.LastSeasonRank;
    LastSeasonLid = data.LastSeasonLid;
    TargetAchieve = data.TargetAchieve;
    LastMLBTop8 = data.LastMLBTop8;
    LastMLBAreaChampion = data.LastMLBAreaChampion;
    LastMLBUnitChampion = data.LastMLBUnitChampion;
    LastMLBFinalChampion = data.LastMLBFinalChampion;
}
