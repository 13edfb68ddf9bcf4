#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/competition/statistics/BattleStatisticsHelper.h"

class NPCPlayer;
struct WorldHonorConfig;

// Decides one yearly award: its shortlist on the notice date and its winner on the reward date.
class IHonorChecker {
public:
    virtual ~IHonorChecker() = default;

    virtual void DoReward() = 0;
    virtual void DoNotice() = 0;
    virtual bool IsTimeToNotice(std::int64_t before, std::int64_t now) const = 0;
    virtual bool IsTimeToReward(std::int64_t before, std::int64_t now) const = 0;
};

// A non-player player on a shortlist.
struct HonorCheckerNpcPlayer {
    explicit HonorCheckerNpcPlayer(int id);

    int Id = 0;
    int Rank = 99;
    engine::Ptr<NPCPlayer> Player;

    int GetAtkAndDef() const;
    // His chance of winning, against the others on the list.
    int GetWeight() const;
};

// An award whose shortlist is drawn from the candidates in its row.
class HonorCheckerBase : public IHonorChecker {
public:
    static constexpr const char* HonorTypeKey = "_HonorTypeKey_";
    static constexpr const char* HonorPlayerKey = "_HonorPlayerKey_";
    static constexpr int MAX_PLAYER_IN = 3;

    explicit HonorCheckerBase(engine::Ptr<const WorldHonorConfig> config) : _config(config) {}

    bool IsTimeToNotice(std::int64_t before, std::int64_t now) const override;
    bool IsTimeToReward(std::int64_t before, std::int64_t now) const override;
    virtual bool IsUserIn() = 0;
    virtual bool IsUserGetReward() = 0;
    virtual int GetHonorId() const = 0;
    virtual void DoUserGetHonor() = 0;
    void DoNotice() override;
    void DoReward() override;

    // Draws the shortlist once a year; it is kept in the preferences, so it survives a restart.
    void MakeNpcInList(bool userIn);
    std::vector<std::string> MakeNameList(bool userIn);

protected:
    engine::Ptr<const WorldHonorConfig> _config;

private:
    std::vector<int> LoadOrDrawShortlist(bool userIn) const;
    int DrawNpcWinner() const;

    std::vector<HonorCheckerNpcPlayer> _list;
};

// The world player of the year.
class WorldPlayerChecker : public HonorCheckerBase {
public:
    using HonorCheckerBase::HonorCheckerBase;

    bool IsUserIn() override;
    bool IsUserGetReward() override;
    int GetHonorId() const override;
    void DoUserGetHonor() override;
};

// The MVP of the five top leagues.
class EuropeMVPChecker : public HonorCheckerBase {
public:
    static constexpr int EUROPE_MVP_BASE_RATIO = 25;

    using HonorCheckerBase::HonorCheckerBase;

    bool IsUserIn() override;
    bool IsUserGetReward() override;
    int GetHonorId() const override;
    void DoUserGetHonor() override {}
};

// The top run scorer of the five top leagues.
class EuropeGoldenChecker : public HonorCheckerBase {
public:
    static constexpr int EUROPE_GOLDEN_BOOT_AWARD_BASE_RATIO = 20;

    using HonorCheckerBase::HonorCheckerBase;

    bool IsUserIn() override;
    bool IsUserGetReward() override;
    int GetHonorId() const override;
    void DoUserGetHonor() override {}
    void DoNotice() override;
    void DoReward() override;

    // Ranks the ten best scorers.
    void MakeRuweiPlayerList();

private:
    std::vector<PlayerStatisticsMin> _list;
};
