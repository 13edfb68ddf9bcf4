#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/competition/clubs/ClubBase.h"
#include "game/competition/match/BattleGoal.h"
#include "game/competition/match/BattlePlayer.h"

using BattlePlayers = std::vector<std::shared_ptr<BattlePlayer>>;

// One side of a match: its club, its squad, the players on the field, its runs and its result.
class BattleClubBase {
public:
    explicit BattleClubBase(std::shared_ptr<ClubBase> club);
    BattleClubBase(const BattleClubBase&) = delete;
    BattleClubBase& operator=(const BattleClubBase&) = delete;
    virtual ~BattleClubBase();

    engine::Ptr<ClubBase> Club;
    BattlePlayers Players;
    BattlePlayers PlayingList;
    BattleGoal Goal;
    int ResultType = 0;
    std::vector<::ShootoutResult> ShootoutResult;

    int Id() const { return Club->Id; }
    const std::string& Name() const { return Club->Name; }
    int GetClubGradeAdd() const;
    double GetClubPrestige() const;

    // Throws when the squad already holds the player.
    void AddPlayer(std::shared_ptr<BattlePlayer> player);
    virtual engine::Ptr<BattlePlayer> GetPlayer(int playerId) const;
    engine::OrderedMap<int, std::shared_ptr<BattlePlayer>> PlayerDic() const;
    virtual void AddToPlaying(engine::Ptr<BattlePlayer> player, int beginPlayingTime);
    virtual void RemoveToPlaying(BattlePlayer& player);

    void DoBattleSummary(int battleType);
    BattleGoalInfo GetLastGoalInfo() const;
    // The players to show, starters first. Names a captain when none is on the field.
    BattlePlayers GetShowPlayerList();
    // The same players in the same order, with no captain named.
    BattlePlayers ShownPlayers() const;
    static bool SortToShow(const BattlePlayer& a, const BattlePlayer& b);

private:
    // Keeps Club alive for a panel that still shows the match.
    std::shared_ptr<ClubBase> _club;
};

// A side whose line-up FormationHelper can choose.
class IMakeFormationBattleClub : public BattleClubBase {
public:
    using BattleClubBase::BattleClubBase;

    virtual void CompleteFormation() = 0;
    virtual void SetCoachModelFormationId(int formationId) = 0;
};

// Marks a side whose figures PlayerShowHelper can hand out.
class IPlayerShowHelper {};
