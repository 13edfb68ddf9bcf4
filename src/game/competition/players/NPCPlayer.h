/*
 * Splits a non-player player into a base that needs only his table row and a subclass that adds a
 * club. The base turns the row into abilities when constructed, caches their sums and keeps the
 * card and ban counters. The subclass supplies the match hooks that read and update those
 * counters. Strength in a match and outside it comes from the same sums.
 */
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/career/player/AbilityMin.h"
#include "game/competition/players/IPlayer.h"

class Club;
struct PlayerConfig;

// A player whose name, position and abilities are fixed by his row of the player table.
class NpcPlayerBase : public IPlayer {
public:
    // Reads the row at once for the id and the abilities, so config must not be null.
    explicit NpcPlayerBase(engine::Ptr<const PlayerConfig> config);

    int id = 0;
    // Runs on from match to match; ClearBanState zeroes it only when it lifts a ban.
    int YellowCard = 0;
    // Also tells apart two rows with one id: NpcPlayerManager::LoadConfig compares this pointer to
    // find the row that made the player.
    engine::Ptr<const PlayerConfig> Config;

    std::string GetName() const override;
    int Num() const override;
    int GetID() const override { return id; }
    int GetPositionId() const override;
    int Position() const { return GetPositionId(); }

    int GetAtk() const;
    int GetDef() const;
    int GetBattleAtk() const override { return GetAtk(); }
    int GetBattleDef() const override { return GetDef(); }
    int GetBattleAtkAndDef() const override { return GetAtk() + GetDef(); }
    int GetAtkAndDef() const override { return GetAtk() + GetDef(); }
    float GetPropertyRatio() const override { return 1.0F; }

    engine::Ptr<const AbilityMin> GetAbility(int abilityId) const;
    int GetAbilityLevel(int abilityId) const override;
    engine::OrderedMap<int, AbilityMin> GetAbilitysByPosition(int positionId) const override;

    virtual void Clear();
    virtual void SetYellowCard(int battleType, int count);
    void ClearBanState(int battleType);
    void HalfBattleSummary(int, int, const BattlePlayer&) override {}

protected:
    bool IsBanned() const { return _redCardBanCount > 0; }

private:
    engine::OrderedMap<int, AbilityMin> _abilitys;
    // Above 0 means banned. SetYellowCard sets it to 1, and ClearBanState takes it back to 0 in
    // one step.
    int _redCardBanCount = 0;
    // Sums over the abilities; 0 until first asked for.
    mutable int _atk = 0;
    mutable int _def = 0;
};

// A non-player player and the club he plays for.
class NPCPlayer : public NpcPlayerBase {
public:
    using NpcPlayerBase::NpcPlayerBase;

    // Null while he has no club; GetClubId then gives 0.
    engine::Ptr<::Club> Club;

    // Neither of these touches the club's roster.
    void SetClub(engine::Ptr<::Club> club) { Club = club; }
    void ClearClub() override { Club = nullptr; }

    int GetClubId() const;
    std::string GetClubName() const;

    void Clear() override;
    int CanPlay(int battleType) const override;
    void BattleSummary(int battleType, int resultType, const BattlePlayer& player) override;
};
