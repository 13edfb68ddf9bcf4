#pragma once

#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "game/competition/statistics/BattleStatisticsHelper.h"

class Club;

// A competition that begins and ends once.
class ISeason {
public:
    virtual ~ISeason() = default;

    virtual void SeasonEnd() = 0;
    virtual void SeasonBegin() = 0;
};

// What every kind of season has: its ids, its dates, its champion and its statistics book.
class SeasonBase : public ISeason {
public:
    int Id = 0;
    // The season's number within its league, from 1.
    int SeasonRound = 0;
    // The round played last; 0 before the first.
    int NowRoundId = 0;
    int Lid = 0;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    int State = 0;
    engine::Ptr<Club> Champion;
    std::shared_ptr<BattleStatisticsHelper> StatisticsHelper = std::make_shared<BattleStatisticsHelper>();

    void SeasonEnd() override;
    void SeasonBegin() override;
    int GetBeginYear() const;

protected:
    SeasonBase(int lid, int seasonRound);
};
