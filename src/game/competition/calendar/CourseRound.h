#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/competition/calendar/BattleMiniData.h"

struct CourseRoundSaveData;
struct RoundConfig;

// Club ids by their place, from 1, in a season's draw.
using ClubDraw = engine::OrderedMap<int, int>;

// A round of a competition: the fixtures of one day.
class CourseBase {
public:
    virtual ~CourseBase() = default;

    int State = CourseRoundState::INIT;
    int RoundID = 0;
    // The round's number as the player sees it.
    int RoundName = 0;
    std::int64_t Time = 0;
    engine::OrderedMap<int, std::shared_ptr<BattleMiniData>> BattleDic;

    virtual std::string GetRoundTitle() const = 0;

    // Throws when the round already has that battle id.
    void AddBattleData(int leagueType, int battleId, int homeId, int awayId, int homeIndex, int awayIndex,
                       std::int64_t time);
    static int GetClubInMap(int index, const ClubDraw& clubMap);
    engine::Ptr<BattleMiniData> GetClubBattleMinData(int clubId) const;
    engine::Ptr<BattleMiniData> GetBattleMinData(int battleId) const;

    CourseRoundSaveData PackData() const;
};

// A round of a league season.
class CourseRound : public CourseBase {
public:
    explicit CourseRound(std::shared_ptr<const RoundConfig> config);

    int leaguePhaseType = 0;

    std::string GetRoundTitle() const override;
    void MakeBattleCourse(const ClubDraw& clubMap);
    // Restores the results and replays them into the clubs' records.
    void LoadData(const CourseRoundSaveData& data);

private:
    std::shared_ptr<const RoundConfig> _config;
};
