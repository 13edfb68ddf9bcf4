/*
 * Builds a round's fixtures from the season's draw, finds them by club or battle id, and saves and
 * restores their results. MakeBattleCourse turns the places in the battle rules into club ids and
 * fills BattleDic. It has to run before LoadData, because a save holds only battle ids and goals,
 * and LoadData looks up existing fixtures to put them in.
 */
#include "game/competition/calendar/CourseRound.h"

#include <utility>

#include "game/competition/calendar/RoundHelp.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/config/tables/RoundBattleRuleConfig.h"
#include "game/config/tables/RoundConfig.h"
#include "game/save/records/LeagueSaveData.h"

void CourseBase::AddBattleData(int leagueType, int battleId, int homeId, int awayId, int homeIndex, int awayIndex,
                               std::int64_t time) {
    const BattleMiniData fixture{.LeagueType = leagueType,
                                 .BattleID = battleId,
                                 .HomeId = homeId,
                                 .AwayId = awayId,
                                 .Time = time,
                                 .HomeIndex = homeIndex,
                                 .AwayIndex = awayIndex};
    BattleDic.Add(battleId, std::make_shared<BattleMiniData>(fixture));
}

// Returns 0 for a place that the draw does not fill; MakeBattleCourse reads that as no club.
int CourseBase::GetClubInMap(int index, const ClubDraw& clubMap) {
    const int* clubId = clubMap.Find(index);
    return clubId ? *clubId : 0;
}

engine::Ptr<BattleMiniData> CourseBase::GetClubBattleMinData(int clubId) const {
    for (const auto& [id, fixture] : BattleDic) {
        if (fixture->Involves(clubId)) return fixture;
    }
    return nullptr;
}

engine::Ptr<BattleMiniData> CourseBase::GetBattleMinData(int battleId) const {
    const auto* fixture = BattleDic.Find(battleId);
    return fixture ? fixture->get() : nullptr;
}

// Clubs, places and times are not packed, since they come from the draw and the round's
// configuration.
CourseRoundSaveData CourseBase::PackData() const {
    CourseRoundSaveData data;
    data.State = State;
    data.BattleList.reserve(BattleDic.size());
    for (const auto& [id, fixture] : BattleDic)
        data.BattleList.push_back({fixture->BattleID, fixture->HomeGoal, fixture->AwayGoal});
    return data;
}

CourseRound::CourseRound(std::shared_ptr<const RoundConfig> config)
    : leaguePhaseType(config->type), _config(std::move(config)) {
    // The values are read through `_config`, because the parameter has been moved from by now. The
    // phase type could still be taken from the parameter, as leaguePhaseType is initialised before
    // `_config`.
    RoundID = _config->id;
    RoundName = _config->round;
    Time = _config->time;
}

std::string CourseRound::GetRoundTitle() const {
    return Lang::Get(LangID::RoundTitle, {{"LeagueShortName", FindConfig<LeagueConfig>(_config->league)->ShortName()},
                                          {"RoundName", std::to_string(RoundName)}});
}

void CourseRound::MakeBattleCourse(const ClubDraw& clubMap) {
    for (const BattleStruct& battle : RoundHelp::GetNormalRoundBattles(_config)) {
        const int homeId = GetClubInMap(battle.home, clubMap);
        const int awayId = GetClubInMap(battle.away, clubMap);
        // A battle with an unfilled place gets no fixture, so a later lookup of its id returns
        // null.
        if (homeId == 0 || awayId == 0) continue;
        AddBattleData(BattleType::LEAGUE, battle.battleID, homeId, awayId, battle.home, battle.away, Time);
    }
}

void CourseRound::LoadData(const CourseRoundSaveData& data) {
    State = data.State;
    for (const auto& saved : data.BattleList) {
        const auto fixture = GetBattleMinData(saved.BattleId);
        // Saved battles without a fixture in this round are passed over.
        if (!fixture) continue;
        // No match ends level, so 0:0 is a game that was not played.
        if (saved.HomeGoal == 0 && saved.AwayGoal == 0) {
            fixture->State = BattleState::BATTLE_SKIP;
            continue;
        }
        fixture->LeagueType = BattleType::LEAGUE;
        // The save has no shootout flag, so a restored game is marked as decided without one.
        fixture->BattleEnd(saved.HomeGoal, saved.AwayGoal, false);
        ClubManager::Instance().LoadResult(*fixture);
    }
}
