#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"

class Club;
class League;
struct BattleMiniData;
struct LeagueSaveData;

// The registry of the leagues of the open career. Only the user's league is ever played.
class LeagueManager : public Singleton<LeagueManager> {
public:
    // Whether the user's league has played during the current advance.
    bool UserCurRoundHadBattle = false;

    void LoadConfig(int lid = 0);
    void Dispose();
    void Logout() { Dispose(); }
    engine::OrderedMap<int, LeagueSaveData> PackData() const;
    void LoadData(const engine::OrderedMap<int, LeagueSaveData>& data);

    void InitLeaguesSeason();
    void DoSeasonBegin();
    engine::Task<> BattleByDate(std::int64_t day);
    engine::Ptr<BattleMiniData> GetUserBattleByDate(std::int64_t day) const;
    void OnTimeChange() { CheckAllLeagueSeasonEnd(); }
    void CheckAllLeagueSeasonEnd();
    void ForceFinishAllLeagueNowseason();

    engine::Ptr<League> GetLeague(int lid) const;
    engine::Ptr<League> GetUserInLeague() const;
    engine::Ptr<League> GetUpLeague(engine::Ptr<League> league) const;
    engine::Ptr<League> GetDownLeague(engine::Ptr<League> league) const;
    std::vector<std::shared_ptr<League>> GetAllLeague() const;

    // Positions in the list of normal leagues. An unknown league has -1, and stepping wraps around.
    engine::Ptr<League> GetLeagueByIndex(int index) const;
    int GetLeagueIndex(int lid) const;
    int GetPreLeagueIndex(int index) const;
    int GetNextLeagueIndex(int index) const;

    void ChangeClubLeague(Club& club, League& from, League& to);
    void DoUpgradeLeague(League& league, League& upLeague);
    void DoDowngradeLeague(League& league, League& downLeague);
    // The leagues are closed: no club is promoted or relegated between seasons.
    void DoUpgradeAndDowngrade() {}
    void UserJoinNewLeague(int /*lid*/) {}

private:
    engine::OrderedMap<int, std::shared_ptr<League>> _dic;
    std::vector<std::shared_ptr<League>> _reserveList;
    std::vector<std::shared_ptr<League>> _normalList;
};
