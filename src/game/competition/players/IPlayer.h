#pragma once

#include <string>

#include "engine/OrderedMap.h"

class BattlePlayer;
struct AbilityMin;

// A ball player as clubs and the match engine see him: the user's character or a non-player player.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    bool IsCaptain = false;

    std::string Name() const { return GetName(); }
    virtual std::string GetName() const = 0;
    virtual int Num() const = 0;
    virtual int GetID() const = 0;
    virtual int GetPositionId() const = 0;

    virtual int GetBattleAtk() const = 0;
    virtual int GetBattleDef() const = 0;
    virtual int GetBattleAtkAndDef() const = 0;
    // Strength outside matches: rosters, rankings and the salary share.
    virtual int GetAtkAndDef() const = 0;

    // 0 when the player may play, else a Reason code.
    virtual int CanPlay(int battleType) const = 0;
    virtual void ClearClub() = 0;
    virtual int GetAbilityLevel(int abilityId) const = 0;
    // The player's levels in the abilities of a position that need not be his own.
    virtual engine::OrderedMap<int, AbilityMin> GetAbilitysByPosition(int positionId) const = 0;

    virtual void BattleSummary(int battleType, int resultType, const BattlePlayer& player) = 0;
    virtual void HalfBattleSummary(int battleType, int resultType, const BattlePlayer& player) = 0;
    virtual float GetPropertyRatio() const = 0;
};

// What a set of abilities adds up to.
int TotalAtk(const engine::OrderedMap<int, AbilityMin>& abilities);
int TotalDef(const engine::OrderedMap<int, AbilityMin>& abilities);
