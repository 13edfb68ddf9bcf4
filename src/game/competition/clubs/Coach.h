/*
 * Separates what may be asked of a coach from his link to a club, and adds a head coach backed by
 * a table row. ClubBase::SetCoach sets the link, and ClubManager::Dispose clears it before
 * releasing the clubs.
 */
#pragma once

#include <string>

#include "engine/Handle.h"

class ClubBase;
struct CoachConfig;

// What others may ask of a coach.
class ICoach {
public:
    virtual ~ICoach() = default;

    int Id = 0;

    virtual std::string GetName() const = 0;
    virtual int GetAbilityLevel(int abilityId) const = 0;
    virtual int GetFormationLevel(int formationId) const = 0;
};

// A coach who can be bound to a club.
class CoachBase : public ICoach {
public:
    virtual bool CanPlay() const = 0;
    virtual int GetLastBattleFormation() const = 0;
    virtual engine::Ptr<ClubBase> GetClub() const = 0;
    // Does nothing by default, so a coach that stores no club need not override it.
    virtual void SetClub(engine::Ptr<ClubBase>) {}
    virtual void ClearClub() {}
};

// A head coach from the coach table.
class Coach : public CoachBase {
public:
    explicit Coach(int id);

    // SetClub changes only this end; ClubBase::SetCoach also writes the club's.
    engine::Ptr<ClubBase> Club;

    std::string GetName() const override;
    int GetAbilityLevel(int abilityId) const override;
    int GetFormationLevel(int formationId) const override;
    bool CanPlay() const override { return true; }
    int GetLastBattleFormation() const override { return 0; }
    engine::Ptr<ClubBase> GetClub() const override { return Club; }
    void SetClub(engine::Ptr<ClubBase> club) override { Club = club; }
    void ClearClub() override { Club = nullptr; }

private:
    // Null for an unknown id, which the getters test.
    engine::Ptr<const CoachConfig> _config;
};
