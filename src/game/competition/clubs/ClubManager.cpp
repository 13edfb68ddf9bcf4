/*
 * Builds and shares out the clubs of a career, keyed by id. LoadConfig has to run first, because
 * loading saves, results and players skips clubs that are not registered. A saved career returns
 * in two parts: LoadData restores last season's outcome, and LoadResult rebuilds the running
 * record match by match.
 */
#include "game/competition/clubs/ClubManager.h"

#include "engine/Log.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/Coach.h"
#include "game/competition/leagues/League.h"
#include "game/competition/match/GoalHelp.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/MatchClubGradeConfig.h"
#include "game/save/records/ClubSaveData.h"

void ClubManager::LoadConfig() {
    for (const ClubConfig& row : AllConfigs<ClubConfig>()) {
        // A club already registered is kept with its state, so a repeated call adds only missing
        // ones.
        if (!_dic.contains(row.id)) _dic.Add(row.id, std::make_shared<Club>(row.id));
    }
}

void ClubManager::Dispose() {
    // A panel may keep a club beyond its coach, and the coaches outlive the clubs until the next career.
    for (const auto& [id, club] : _dic) {
        // The coach's side is cut first, since club->Coach is the way to reach him.
        if (club->Coach) club->Coach->ClearClub();
        club->Coach = nullptr;
    }
    _dic.clear();
}

engine::Ptr<Club> ClubManager::GetClub(int clubId) const {
    const auto* club = _dic.Find(clubId);
    return club ? club->get() : nullptr;
}

// The list shares ownership, so its clubs outlive a Dispose.
SharedClubs ClubManager::GetClubs() const {
    SharedClubs clubs;
    for (const auto& [id, club] : _dic) clubs.push_back(club);
    return clubs;
}

void ClubManager::AddClubNpcPlayer(int clubId, const std::shared_ptr<NPCPlayer>& player) {
    const auto club = GetClub(clubId);
    if (!club) return;
    // Player and club are linked in both directions; with an unknown club neither changes.
    player->SetClub(club);
    club->LoadNpcPlayer(player);
}

SharedClubs ClubManager::GetPlayerContractClubList(int userClubId, bool upgrade) const {
    engine::Log::Info("userClubId : {}", userClubId);
    // The user's club must be registered.
    int grade = GetClub(userClubId)->GetConfig()->Grade;
    // Grade 1 is the best: an upgrade from 3 looks for grade 2, while from 1 it stays at 1.
    if (upgrade && grade > 1) --grade;

    SharedClubs clubs;
    for (const auto& [id, club] : _dic) {
        const auto league = club->GetBelongLeague();
        // Clubs without a league or in a league of another type make no offers, nor does the
        // user's own club.
        if (league && league->Type == LeagueType::NORMAL && id != userClubId && club->GetConfig()->Grade == grade) {
            clubs.push_back(club);
        }
    }
    return clubs;
}

// Both limits are inclusive and the first fitting row wins; 0 means that no row covers the level.
int ClubManager::GetClubGradeListByLevel() const {
    const int level = User::Instance().AbilityManager->GetTotalAbilityLevel();
    for (const MatchClubGradeConfig& row : AllConfigs<MatchClubGradeConfig>()) {
        if (row.MinLevel <= level && level <= row.MaxLevel) return row.Grade;
    }
    return 0;
}

ClubManagerSaveData ClubManager::PackData() const {
    ClubManagerSaveData data;
    for (const auto& [id, club] : _dic) data.ClubList.push_back(club->PackData());
    return data;
}

// Without data the clubs stay as built from the table.
void ClubManager::LoadData(const std::optional<ClubManagerSaveData>& data) {
    if (!data) return;
    for (const auto& saved : data->ClubList) {
        if (const auto club = GetClub(saved.Id)) club->LoadData(saved);
    }
}

// Uses AddResult, not EndBattle, so replaying posts no streak news. It does not check the kind of
// match, and streaks come out right only if fixtures arrive in the order played, once each.
void ClubManager::LoadResult(const BattleMiniData& fixture) {
    const auto home = GetClub(fixture.HomeId);
    const auto away = GetClub(fixture.AwayId);
    if (!home || !away) return;
    // A 2:1 home win gives the home club 2 for and 1 against, and the away club the reverse with a
    // defeat.
    home->AddResult(fixture.HomeGoal, fixture.AwayGoal, GoalHelp::GetResult(fixture.HomeGoal, fixture.AwayGoal));
    away->AddResult(fixture.AwayGoal, fixture.HomeGoal, GoalHelp::GetResult(fixture.AwayGoal, fixture.HomeGoal));
}
