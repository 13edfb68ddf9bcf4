#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/competition/clubs/ClubBase.h"

class League;
class NPCPlayer;
class UserModel;
struct BattleMiniData;
struct ClubSaveData;
struct ClubTargetConfig;

// A club of the game world: it signs players, plays in a league and has a target for each season.
class Club : public ClubBase, public std::enable_shared_from_this<Club> {
public:
    using ClubBase::ClubBase;

    engine::Ptr<League> GetBelongLeague() const;
    int GetUserPlayerAdd() const override;
    void EndBattle(int battleType, int goalsFor, int goalsAgainst, int resultType) override;

    void LoadNpcPlayer(std::shared_ptr<NPCPlayer> player);
    // Signs a player in place of the weakest one of his kind.
    void AddNpcPlayer(std::shared_ptr<IPlayer> player);
    void AddUser(std::shared_ptr<UserModel> model);
    void UserLeave(const IPlayer& user);

    // The club's fixtures of the current season; absent when the club has no league.
    std::optional<std::vector<std::shared_ptr<BattleMiniData>>> GetSeasonCourse() const;
    engine::Ptr<const ClubTargetConfig> GetSeasonTarget() const;
    void CheckSeasonTargetAchieve(PlayoffRun run);
    std::string GetMineRankText() const;

    ClubSaveData PackData() const;
    void LoadData(const ClubSaveData& data);

private:
    int GetPlayoffTargetId() const;
    bool MeetsTarget(const ClubTargetConfig& target, PlayoffRun run) const;
};

using SharedClubs = std::vector<std::shared_ptr<Club>>;
