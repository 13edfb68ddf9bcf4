/*
 * Generates the full list of rounds for each league season and finds the battle rules that say
 * which places meet in a round. InitRoundMap fills the shared RoundMap from the configuration
 * table and must run before GetRoundConfigs can return any rounds. Battles are found by going from
 * the round to its league, from there to the league's rule number, and then to the rule row for
 * that round number.
 */
#include "game/competition/calendar/RoundHelp.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/config/tables/RoundBattleRuleConfig.h"
#include "game/config/tables/RoundConfig.h"

namespace {

constexpr int WeeklyRounds = 38;

// Each limit is the last round of its phase, so the comparisons include it and must stay in
// ascending order.
int PhaseOfRound(int round) {
    if (round <= GameConst::MLB_ROUND_FLAG) return LeaguePhase::Regular;
    if (round <= GameConst::MLB_8TO4) return LeaguePhase::Top8;
    return round <= GameConst::MLB_4TO2 ? LeaguePhase::Top4 : LeaguePhase::Final;
}

const RoundConfig& FindOpeningRound(int league, int season) {
    for (const RoundConfig& row : AllConfigs<RoundConfig>()) {
        if (row.league == league && row.season == season && row.round == 1) return row;
    }
    // A season without a first round has no date to count from, so loading stops here instead of
    // going on with a gap.
    throw std::runtime_error(fmt::format("Season {} of league {} has no first round", season, league));
}

// The big league plays daily and ends in playoffs; the others play once a week.
void AppendSeason(RoundHelp::Rounds& rounds, const RoundConfig& opening) {
    const bool daily = opening.league == GameConst::LEAGUE_MLB;
    const int count = daily ? GameConst::MLB_FINAL : WeeklyRounds;
    const std::int64_t interval = daily ? GameConst::DAY : GameConst::WEEK;
    for (int number = 1; number <= count; ++number) {
        // Each round is a copy of the opening row, so columns not overwritten below, such as the
        // league and season, carry over.
        const auto round = std::make_shared<RoundConfig>(opening);
        // League 2, season 3, round 5 gives 2000 + 300 + 5 = 2305.
        round->id = RoundHelp::GetUniqRoundId(opening.league, opening.season, number);
        round->round = static_cast<std::uint8_t>(number);
        // Round 1 keeps the opening day; in a weekly league round 3 falls two weeks after it.
        round->time = opening.time + (number - 1) * interval;
        round->type = static_cast<std::uint8_t>(PhaseOfRound(number));
        rounds.push_back(round);
    }
}

}  // namespace

void RoundHelp::InitRoundMap() {
    // Seasons are appended to, so without clearing first a second call would double every round.
    // Clearing also ends the life of lists that GetRoundConfigs handed out by reference.
    ClearRoundMap();
    for (const RoundConfig& row : AllConfigs<RoundConfig>()) {
        AppendSeason(RoundMap[GetRoundMapKey(row.league, row.season)], FindOpeningRound(row.league, row.season));
    }
}

const RoundHelp::Rounds& RoundHelp::GetRoundConfigs(int lid, int season) {
    // A static empty list lets the function return a valid reference for an unknown season.
    static const Rounds none;
    const auto found = RoundMap.find(GetRoundMapKey(lid, season));
    return found == RoundMap.end() ? none : found->second;
}

// Each failed lookup is logged and gives an empty list, so the caller simply gets no battles.
std::vector<BattleStruct> RoundHelp::GetNormalRoundBattles(engine::Ptr<const RoundConfig> round) {
    if (!round) {
        engine::Log::Error("Get BattleFormatConfig error config error ");
        return {};
    }
    const auto league = FindConfig<LeagueConfig>(round->league);
    if (!league) {
        engine::Log::Error("Get BattleFormatConfig error id = {}", round->league);
        return {};
    }
    const auto rule = GetRuleConfig(league->RoundBattleRule, round->round);
    if (!rule) {
        engine::Log::Error("Get RoundBattleRuleConfig error id = {}", league->RoundBattleRule);
        return {};
    }
    return rule->GetBattles(round->id);
}

engine::Ptr<const RoundBattleRuleConfig> RoundHelp::GetRuleConfig(int roundBattleRule, int round) {
    for (const RoundBattleRuleConfig& row : AllConfigs<RoundBattleRuleConfig>()) {
        if (row.roundBattleRule == roundBattleRule && row.round == round) return &row;
    }
    engine::Log::Error("get rule config error round battle rule = {} round = {}", roundBattleRule, round);
    return nullptr;
}
