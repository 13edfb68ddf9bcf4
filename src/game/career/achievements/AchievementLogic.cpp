/*
 * Decides, by the name of a rule, how a check moves the progress of an achievement. Each entry of
 * the table in Rules joins a measure with a move: Set, SetUpToTarget or Add. Run finds the entry
 * and hands it the achievement and the argument of the check. The measure reads that argument, the
 * current career or the counts kept across careers, and the move passes the number to
 * AchievementData. An argument of the wrong kind leaves the progress alone and is logged.
 */
#include "game/career/achievements/AchievementLogic.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementData.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/AchievementConst.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/AchievementConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/save/RecordManager.h"

using AchievementConst::AchievementId;

namespace {

// A rule is a measure and a way in which the measured number moves the progress. A condition measures 1 when it holds.
// Running one answers whether it was given the kind of argument that its measure takes.
using Rule = std::function<bool(AchievementData&, const AchievementArgument&)>;
using Move = void (*)(AchievementData&, int measured);

// For measures that take nothing. The argument has to be empty, so a check that brings a match or
// a number is refused, even though the measure could run without it.
Rule MakeRule(std::function<int()> measure, Move move) {
    return [=](AchievementData& data, const AchievementArgument& argument) {
        if (!std::holds_alternative<std::monostate>(argument)) return false;
        move(data, measure());
        return true;
    };
}

// For measures with one parameter. A reference parameter is matched with a pointer in the
// argument: a measure of const Club& looks for a const Club*. Other parameters are matched by
// value.
template <class Value>
Rule MakeRule(std::function<int(Value)> measure, Move move) {
    return [=](AchievementData& data, const AchievementArgument& argument) {
        if constexpr (std::is_reference_v<Value>) {
            const auto* object = std::get_if<std::remove_reference_t<Value>*>(&argument);
            // A null pointer is refused just like a wrong kind, so a measure can rely on its
            // object.
            if (!object || !*object) return false;
            move(data, measure(**object));
        } else {
            // The kinds must agree exactly, as nothing is converted: a measure of int refuses a
            // double or a bool.
            if (!std::holds_alternative<Value>(argument)) return false;
            move(data, measure(std::get<Value>(argument)));
        }
        return true;
    };
}

// Reads the parameter types off the function pointer, which picks the right overload above. The
// conversion to int turns a bool result into 1 or 0.
template <class Result, class... Value>
Rule MakeRule(Result (*measure)(Value...), Move move) {
    return MakeRule(std::function<int(Value...)>(measure), move);
}

// The plus sign turns a lambda into a plain function pointer, from which MakeRule can deduce the
// types. This works just for lambdas without captures. A condition that fails measures 0, which
// SetProgress passes over, so progress once reached is kept.
Rule Set(auto measure) {
    return MakeRule(+measure, [](AchievementData& data, int value) { data.SetProgress(value); });
}

// A value that jumps over the target still completes the achievement.
Rule SetUpToTarget(auto measure) {
    // With a target of 50, a level of 60 is stored as 50, so the progress does not run past the
    // target.
    return MakeRule(+measure,
                    [](AchievementData& data, int value) { data.SetProgress(std::min(value, data.Cfg->target)); });
}

Rule Add(auto measure) {
    return MakeRule(+measure, [](AchievementData& data, int count) {
        // AddProgress would store and report even when nothing was added.
        if (count != 0) data.AddProgress(count);
    });
}

// Makes the check itself the achievement: under Set it gives a progress of 1, under Add it counts
// 1 more.
bool Always() {
    return true;
}

// The career.

const UserStatisticsManager& Statistics() {
    return *User::Instance().StatisticsManager;
}

const UserClubManager& Membership() {
    return *User::Instance().ClubManager;
}

using Counter = int GameData::*;

// The book files a season under the year of its opening day, and the statistics year turns in August: until then this
// is still last season's count.
int InSeason(Counter counter) {
    // The member pointer picks the count, so this one lookup serves goals, assists, cards and the
    // rest. It reads the normal league book alone.
    return Statistics().NormalLeagueGameDataManager.GetYearAllRecord(GameTime::GetYearForStatistics()).*counter;
}

// Adds the three books. The last one is asked for the year of GetYearInt, the other two for the
// statistics year, so the two year values must not be swapped.
int InYear(Counter counter) {
    const auto& championsLeague = Statistics().ChampionsLeagueGameDataManager;
    return InSeason(counter) + championsLeague.GetYearAllRecord(GameTime::GetYearForStatistics()).*counter +
           Statistics().WCLGameDataManager.GetYearAllRecord(GameTime::GetYearInt()).*counter;
}

int InBook(const GameDataManager& book, Counter counter) {
    int total = 0;
    for (const auto& [year, records] : book.Years) total += records.GetSeasonAllRecord().*counter;
    return total;
}

// A book without any years adds 0.
int InLife(Counter counter) {
    return InBook(Statistics().NormalLeagueGameDataManager, counter) +
           InBook(Statistics().ChampionsLeagueGameDataManager, counter) +
           InBook(Statistics().WCLGameDataManager, counter);
}

// The stay table holds only the terms that have ended.
int ClubsPlayedFor() {
    const auto& stays = Membership().ClubStayTime;
    // The present club counts unless an earlier term there is in the table already. With ended
    // terms at two clubs, a third club gives 3, while a return to one of the two still gives 2.
    const bool atNewClub = Membership().Club && !stays.contains(Membership().GetClubId());
    return static_cast<int>(stays.size()) + (atNewClub ? 1 : 0);
}

// Starting from the maximum, the weakest ability decides: levels 40, 55 and 38 give 38, if the
// maximum is not lower.
int LowestAbilityLevel() {
    int lowest = GameConst::ABILITY_MAX_LEVEL;
    for (const auto& [id, ability] : User::Instance().AbilityManager->AbilityDic)
        lowest = std::min(lowest, ability.Level);
    return lowest;
}

// Having an entry for all five leagues is enough; the value stored with it is not looked at.
bool HasAllTopLeagues(const engine::OrderedMap<int, int>& byLeague) {
    constexpr std::array TopLeagues{1011, 1021, 1031, 1041, 1051};
    return std::all_of(TopLeagues.begin(), TopLeagues.end(), [&](int lid) { return byLeague.contains(lid); });
}

bool BeenBestInAllSLeague(int statisticsType) {
    const auto* byLeague = Statistics().StatisticsBest.Find(statisticsType);
    // There is no inner table until the player has an entry for this statistic, so a null here
    // means no.
    return byLeague && HasAllTopLeagues(*byLeague);
}

bool WonEveryFirstLevelLeague() {
    const auto& leagues = AllConfigs<LeagueConfig>();
    return std::all_of(leagues.begin(), leagues.end(), [](const LeagueConfig& league) {
        // Leagues of another type or level pass without a look at the titles, so just the
        // first-level normal leagues have to be won.
        return league.Type != LeagueType::NORMAL || league.Level != 1 ||
               Statistics().LeagueChampion.contains(league.id);
    });
}

// All careers of the installation.

const SaveMap<int, int>* SpecialCounts(AchievementId id) {
    // Null when nothing has been counted for this achievement; both callers turn that into 0.
    return RecordManager::Instance().GetSpecialAchievementSave().Find(static_cast<int>(id));
}

// Entries whose count is 0 do not add a country: counts of 2, 0 and 1 give 2.
int CountriesPlayed() {
    const auto* careers = SpecialCounts(AchievementId::CharWithDifferentNation);
    if (!careers) return 0;
    return static_cast<int>(
        std::count_if(careers->begin(), careers->end(), [](const auto& entry) { return entry.second > 0; }));
}

// The weakest position decides, so that the target has to be met in each of them. A position
// without an entry counts as 0: with 3, 5 and none the result is 0.
int FewestMvpsOfAPosition() {
    const auto* mvps = SpecialCounts(AchievementId::Player3MVPPerPosition);
    if (!mvps) return 0;
    int fewest = std::numeric_limits<int>::max();
    for (const auto& position : AllConfigs<PositionConfig>()) {
        fewest = std::min(fewest, mvps->contains(position.id) ? mvps->at(position.id) : 0);
    }
    return fewest;
}

// One match.

bool Started(const BattlePlayer& player) {
    return player.state == BattlePlayerState::FIRST;
}

// Minute 3 itself still counts.
bool ScoredEarly(const BattlePlayer& player) {
    return std::any_of(player.GetGoalTime.begin(), player.GetGoalTime.end(), [](int minute) { return minute <= 3; });
}

// After sorting, each goal from the fifth on is compared with the one four places before it, as
// those two enclose five goals. For 10, 30, 32, 35, 37 and 39 the first span is 27, the second is
// 39 - 30 = 9, and the answer is yes.
bool ScoredFiveInNineMinutes(const BattlePlayer& player) {
    // Sorting needs a copy, since the player's own list must keep its order.
    std::vector<int> minutes = player.GetGoalTime;
    std::sort(minutes.begin(), minutes.end());
    for (std::size_t fifth = 4; fifth < minutes.size(); ++fifth) {
        if (minutes[fifth] - minutes[fifth - 4] <= 9) return true;
    }
    return false;
}

// A match as the player's side sees it.
struct Match {
    // The battle must have a user player, who is dereferenced at once, and must outlive this
    // object, which holds references into it. If the home club's id is not the player's club, he
    // is taken to be on the away side.
    explicit Match(const PlayerBattle& battle)
        : Player(*battle.GetUserPlayer()),
          Own(battle.HomeClub->Id() == Player.ClubId() ? *battle.HomeClub : *battle.AwayClub),
          Opponent(&Own == battle.HomeClub.get() ? *battle.AwayClub : *battle.HomeClub) {}

    // Looks at the last goal of the player's own side. Minute 85 is the first that counts as late.
    bool PlayerScoredLastAndLate() const {
        const BattleGoalInfo last = Own.GetLastGoalInfo();
        return last.playerId == Player.GetID() && last.goalTime > 84;
    }

    // The shootout must be won, and one of the player's own attempts must have ended with the
    // given result. The rules pass 1 where he has to score and -1 where he has to miss.
    bool WonShootoutWith(int playersResult) const {
        return Own.Goal.ShootoutGoal > Opponent.Goal.ShootoutGoal &&
               std::any_of(Own.ShootoutResult.begin(), Own.ShootoutResult.end(), [&](const ShootoutResult& attempt) {
                   return attempt.PlayerId == Player.GetID() && attempt.Result == playersResult;
               });
    }

    // Members are initialized in this order, whatever the constructor lists. Own needs Player and
    // Opponent needs Own, so the three must not be rearranged.
    const BattlePlayer& Player;
    const BattleClubBase& Own;
    const BattleClubBase& Opponent;
};

bool TiedLate(const PlayerBattle& battle) {
    return battle.HomeGoalTotal() == battle.AwayGoalTotal() && Match(battle).PlayerScoredLastAndLate();
}

// The lead must be exactly one goal, with extra time left out: 2:1 can pass, 3:1 cannot.
bool WonLate(const PlayerBattle& battle) {
    const Match match(battle);
    const int lead = match.Own.Goal.GetBattleGoalWithoutExtra() - match.Opponent.Goal.GetBattleGoalWithoutExtra();
    return lead == 1 && match.PlayerScoredLastAndLate();
}

// The side must win extra time itself, and the player must have a goal in a minute after
// TOTAL_TIME. A goal of his in normal time is not enough.
bool WonInExtraTime(const PlayerBattle& battle) {
    const Match match(battle);
    const auto& minutes = match.Player.GetGoalTime;
    return match.Own.Goal.ExtraTimeGoal > match.Opponent.Goal.ExtraTimeGoal &&
           std::any_of(minutes.begin(), minutes.end(), [](int minute) { return minute > BattleTime::TOTAL_TIME; });
}

bool WonNineToNothing(const PlayerBattle& battle) {
    const Match match(battle);
    return match.Own.Goal.GetBattleGoal() == 9 && match.Opponent.Goal.GetBattleGoal() == 0;
}

// An old club is one in the stay table, which a club enters when a term there ends.
bool ScoredThreeAgainstOldClub(const PlayerBattle& battle) {
    const Match match(battle);
    return match.Player.goal >= 3 && Membership().ClubStayTime.contains(match.Opponent.Id());
}

// The league of the match must exist and have a current season, because both are used without a
// check.
int SeasonGoalsInLeagueOf(const PlayerBattle& battle) {
    const auto season = LeagueManager::Instance().GetLeague(battle.LeagueId)->GetNowSeason();
    return season->StatisticsHelper->GetPlayerCount(StatisticsType::Goal, User::Instance().GetID());
}

// The table is built on the first call and shared from then on. Its keys are views of string
// literals, which last as long as the program; a key made from a temporary string would be left
// dangling.
const std::unordered_map<std::string_view, Rule>& Rules() {
    // Being constexpr, this can be used in the lambda below without a capture, which Set could not
    // accept.
    constexpr int ChatUpChoice = 2081;
    // A parameter that a measure does not use still matters, because it states what the check must
    // bring: BattleForNationalTeam takes an int and ignores its value. Measures without a
    // parameter read the career as it is at the time of the check, so the statistics have to be
    // updated before it. YearsInOneClub counts full years of 365 days: 800 days give 2.
    static const std::unordered_map<std::string_view, Rule> rules{
        // After a match.
        {"InStartLineup", Set(Started)},
        {"StartLineupForAll", Add(Started)},
        {"MVP", Set([](bool isMvp) { return isMvp; })},
        {"MVPInFirstBattle", Set([] { return User::Instance().BattleManager->IsMvpInFirstBattle(); })},
        {"Goal3InOneBattle", Set([](const BattlePlayer& player) { return player.goal >= 3; })},
        {"Goal4InOneBattle", Set([](const BattlePlayer& player) { return player.goal >= 4; })},
        {"Goal5InOneBattle", Set([](const BattlePlayer& player) { return player.goal >= 5; })},
        {"Assist3InOneBattle", Set([](const BattlePlayer& player) { return player.assists >= 3; })},
        {"GoalInFirst3Minute", Set(ScoredEarly)},
        {"Goal5In9Minute", Set(ScoredFiveInNineMinutes)},
        {"DrawBall", Set(TiedLate)},
        {"WinningBallWithoutExtraTime", Set(WonLate)},
        {"WinInShootTimeAndGoal", Set([](const PlayerBattle& battle) { return Match(battle).WonShootoutWith(1); })},
        {"WinInShootTimeButLoseGoal",
         Set([](const PlayerBattle& battle) { return Match(battle).WonShootoutWith(-1); })},
        {"WinInExtraTime", Set(WonInExtraTime)},
        {"NineAgainstZero", Set(WonNineToNothing)},
        {"MVPWhenRedCard", Set([](const BattlePlayer& player) { return player.mvp && player.HaveRedCard(); })},
        {"HatTrickAgainstOldClub", Set(ScoredThreeAgainstOldClub)},
        {"GoalAsBack", Set([](const BattlePlayer&) { return false; })},

        // Counts and streaks.
        {"ContinuousInStartLineup", Set([] { return Statistics().ContinuousFirst; })},
        {"BattleForNationalTeam",
         Set([](int) { return InBook(Statistics().WCLGameDataManager, &GameData::PlayingCount); })},
        {"AssistInOneSeason", Set([] { return InSeason(&GameData::AssistsCount); })},
        {"GoalInOneSeason", Set([] { return InSeason(&GameData::GoalCount); })},
        {"MVPInOneSeason", Set([] { return InSeason(&GameData::MvpCount); })},
        {"HatTrickInOneSeason", Set([] { return InSeason(&GameData::HatTrickCount); })},
        {"InjuryInOneSeason", Set([] { return InSeason(&GameData::HurtCount); })},
        {"BattleInOneYear", Set([] { return InYear(&GameData::PlayingCount); })},
        {"GoalInOneYear", Set([] { return InYear(&GameData::GoalCount); })},
        {"HatTrickInLife", Set([] { return InLife(&GameData::HatTrickCount); })},
        {"ZeroKeeperInLife", Set([] { return InLife(&GameData::ZeroKeeperCount); })},
        {"GoalInLife", Set([] { return Statistics().TotalGoal; })},
        {"ContinuousVictoryInOneClub", Set([] { return Membership().Club ? Membership().ContinuousWinCount : 0; })},
        {"ContinuousNoLoseInOneClub", Set([] { return Statistics().ContinuousNoLose.count; })},
        {"ClubGoalInOneSeason", Set([](const Club& club) { return club.TotalGetGoal; })},
        {"ClubResultInOneSeason", Set([](const Club& club) { return club.GetScore(); })},
        {"ContinuousHealthSeasonCount", Set([] { return Statistics().ContinuousHealthSeason; })},
        {"ContinuousGetSeasonReward", Set([] { return Statistics().ContinuousSeasonReward; })},
        {"DiamondConsume", Set([] { return Statistics().diamondCost; })},
        {"SkillTrainCountInLife", Set([](int count) { return count; })},
        {"Money", Set([](double money) { return engine::Truncate(money); })},
        {"ClubInLife", Set(ClubsPlayedFor)},
        {"YearsInOneClub", Set([] { return Membership().Club ? Membership().NowClubTime / 365 : 0; })},
        {"AbilityBeyond", SetUpToTarget([](int level) { return level; })},
        {"AllAbilitiesBeyond", SetUpToTarget(LowestAbilityLevel)},
        {"CharWithDifferentNation", SetUpToTarget(CountriesPlayed)},
        {"Player3MVPPerPosition", SetUpToTarget(FewestMvpsOfAPosition)},

        // At the end of a season.
        {"NeverLoseInOneSeason", Set([](const Club& club) { return club.LoseCount == 0; })},
        {"ClubLoseGoalInOneSeason", Set([] { return Membership().Club && Membership().Club->TotalLoseGoal <= 14; })},
        {"WithoutYellowAndRedCardInOneSeason",
         Set([] { return InSeason(&GameData::YellowCardCount) == 0 && InSeason(&GameData::RedCardCount) == 0; })},
        {"BestShootInAllSNormalLeague", Set([] { return BeenBestInAllSLeague(StatisticsType::Goal); })},
        {"AssistKingInAllSNormalLeague", Set([] { return BeenBestInAllSLeague(StatisticsType::Assists); })},
        {"StealKingInAllSNormalLeague", Set([] { return BeenBestInAllSLeague(StatisticsType::StealsStls); })},
        {"BestGKInAllSNormalLeague", Set([] { return BeenBestInAllSLeague(StatisticsType::ZeroKeeper); })},
        {"MVPInAllSNormalLeague", Set([] { return HasAllTopLeagues(Statistics().LeagueMvpDic); })},

        // Events.
        {"SeasonTargetComplete", Set(Always)},
        {"PersonalTrainerEscape", Set(Always)},
        {"OperationTreatment", Set(Always)},
        {"BuyExpMedicine", Set(Always)},
        {"NotPlayGoodFeeling", Set(Always)},
        {"LosAngeles4amTrain", Set(Always)},
        {"ChattingUpWithFemaleSinger", Set([](int choice) { return choice == ChatUpChoice; })},
        {"ForgiveWhenConservativeTreatment", Set(Always)},
        {"OneClubInLife", Set([] { return ClubsPlayedFor() == 1; })},
        {"PlayerRetire", Add(Always)},

        // For competitions and modes that a career does not reach.
        {"NormalLeagueChampion", Set(Always)},
        {"ChampionInAllSNormalLeague", Set(WonEveryFirstLevelLeague)},
        {"ContinuousEuropeGoldenBoot", Set([] { return Statistics().ContinuousEuropeGoldenBoot; })},
        {"ContinuousEuropeMVP", Set([] { return Statistics().ContinuousEuropeMvp; })},
        {"GoalInOneCLSeason", Set(SeasonGoalsInLeagueOf)},
        {"GoalInOneWorldCup", Set(SeasonGoalsInLeagueOf)},
        {"GoalForAllInOneWorldCup", Set([] { return Statistics().BattleCountInOneWorldCupWithGoal; })},
        {"BringFirstClubToCL", Set([] { return Membership().GetClubId() == GameConst::FIRST_CLUB_ID; })},
        {"BattleInWorldCupInOneLife", Set([] { return false; })},
        {"ContinuousChampionInCL", Set([] { return Statistics().ContinuousCLChampion.count; })},
        {"ContinuousCandidateOfWorldPlayer", Set([] { return Statistics().ContinuousWorldPlayerCandidate; })},
        {"OnAdReward", Add(Always)},
        {"CoachReincarnation", Set(Always)},
        {"WorldPlayerInLife", Set([] { return Statistics().WorldPlayer; })},
        {"WorldPlayerBeforeAge", Set([] { return User::Instance().GetAge() <= 21; })},
    };
    return rules;
}

}  // namespace

// Lets a caller find out about a missing rule, which Run passes over without a word.
bool AchievementLogic::HasRule(std::string_view name) {
    return Rules().contains(name);
}

void AchievementLogic::Run(std::string_view name, AchievementData& data, const AchievementArgument& argument) {
    const auto rule = Rules().find(name);
    // The rule runs inside this condition, so the progress has moved by the time it returns true.
    // Just a refused argument gets as far as the log.
    if (rule == Rules().end() || rule->second(data, argument)) return;
    engine::Log::Failure(fmt::format("The rule {} does not take what achievement {} is checked with", name, data.Id));
}
