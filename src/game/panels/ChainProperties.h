#pragma once

// What the panels of the match-end chain are opened with. The records share ownership of the matches,
// leagues and seasons they name, as a panel may outlast the career.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScreenProperties.h"
#include "game/panels/SalaryAdjustmentProperties.h"
#include "game/panels/SkillCompleteProperties.h"

class League;
class PlayerBattle;
class Season;

// The box score of the user's match.
struct BattleDetailProperties : engine::ScreenProperties {
    explicit BattleDetailProperties(std::shared_ptr<PlayerBattle> battle) : battleData(std::move(battle)) {}

    std::shared_ptr<PlayerBattle> battleData;
};

// The results of a league's latest round.
struct LeagueResultProperties : engine::ScreenProperties {
    LeagueResultProperties(int lid, int battleType) : Lid(lid), BattleType(battleType) {}

    int Lid;
    int BattleType;
};

// A league's standings.
struct LeagueRankProperties : engine::ScreenProperties {
    explicit LeagueRankProperties(int leagueId) : LeagueId(leagueId) {}

    int LeagueId;
};

// The congratulation on reaching the next playoff phase.
struct PopupCongratulationProperties : engine::ScreenProperties {};

// The state of the user's playoff series after his match.
struct LeagueMLBPlayoffResultUIProperties : engine::ScreenProperties {
    LeagueMLBPlayoffResultUIProperties(int phase, std::shared_ptr<PlayerBattle> battle,
                                       std::shared_ptr<League> userLeague)
        : league(std::move(userLeague)), battleData(std::move(battle)), curRoundLeaguePhaseType(phase) {}

    std::shared_ptr<League> league;
    std::shared_ptr<PlayerBattle> battleData;
    // The phase in which the match was played; the league may have moved on since.
    int curRoundLeaguePhaseType;
};

// The playoff bracket.
struct LeagueMLBPlayoffRiseResultUIProperties : engine::ScreenProperties {
    LeagueMLBPlayoffRiseResultUIProperties(int phase, std::shared_ptr<Season> playoffSeason)
        : leaguePhaseType(phase), season(std::move(playoffSeason)) {}

    // The phase that has just ended or, on other days, the current one.
    int leaguePhaseType;
    std::shared_ptr<Season> season;
};

// The user's own season in review.
struct SeasonEndProperties : engine::ScreenProperties {
    SeasonEndProperties(int type, int beginYear) : Type(type), BeginYear(beginYear) {}

    int Type;
    int BeginYear;
};

// A club's season in review.
struct ClubSeasonEndProperties : engine::ScreenProperties {
    ClubSeasonEndProperties(int leagueId, int clubId) : ClubId(clubId), LeagueId(leagueId) {}

    int ClubId;
    int LeagueId;
};

// A league's season in review.
struct LeagueSeasonEndProperties : engine::ScreenProperties {
    explicit LeagueSeasonEndProperties(int leagueId) : LeagueId(leagueId) {}

    int LeagueId;
};

// The card that opens a season or a winter break.
struct SeasonBeginProperties : engine::ScreenProperties {
    struct SeasonBeginType {
        static constexpr int Winter = 0;
        static constexpr int Normal = 1;
    };

    explicit SeasonBeginProperties(int beginType) : type(beginType) {}

    int type;
};

// The club's target for the new season.
struct ClubTargetProperties : engine::ScreenProperties {
    ClubTargetProperties(int cfgId, std::string targetContent)
        : TargetContent(std::move(targetContent)), CfgId(cfgId) {}

    std::string TargetContent;
    int CfgId;
};

// Whether the club met its target, and what the user is paid for it.
struct ClubTargetResultProperties : engine::ScreenProperties {
    ClubTargetResultProperties(bool success, std::string targetContent, int bonus)
        : Success(success), TargetContent(std::move(targetContent)), Bonus(bonus) {}

    bool Success;
    std::string TargetContent;
    int Bonus;
};

// A promotion or relegation of the user's club.
struct ClubLevelChangeProperties : engine::ScreenProperties {
    ClubLevelChangeProperties(bool isUpGrade, int targetLid, int bonus)
        : IsUpGrade(isUpGrade), TargetLid(targetLid), Bonus(bonus) {}

    bool IsUpGrade;
    int TargetLid;
    int Bonus;
};

// The prompt to rate the game.
struct EvaluateProperties : engine::ScreenProperties {
    explicit EvaluateProperties(int seasonRound) : season(seasonRound) {}

    int season;
};

// The honors earned during one advance, shown one after another.
struct HonorProperties : engine::ScreenProperties {
    std::vector<int> ids;

    void AddID(int id) { ids.push_back(id); }
};

// The shortlist of a world honor.
struct WorldHonorNoticeProperties : engine::ScreenProperties {
    WorldHonorNoticeProperties(int configId, bool userIn, std::vector<std::string> nameList)
        : ConfigId(configId), UserIn(userIn), NameList(std::move(nameList)) {}

    int ConfigId;
    bool UserIn;
    std::vector<std::string> NameList;
};

// The winner of a world honor.
struct WorldHonorRewardProperties : engine::ScreenProperties {
    WorldHonorRewardProperties(int configId, bool userIn, int playerId)
        : ConfigId(configId), PlayerId(playerId), UserIn(userIn) {}

    int ConfigId;
    int PlayerId;
    bool UserIn;
};

// The rest between seasons, counted down from the server time at which the panel opened.
struct SeasonCdUIProperties : engine::ScreenProperties {
    explicit SeasonCdUIProperties(std::int64_t nowTime) : NowTime(nowTime) {}

    std::int64_t NowTime;
};
