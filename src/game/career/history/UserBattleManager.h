#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "game/career/history/UserBattleHistory.h"

class BattlePlayer;
class Club;
class PlayerBattle;
struct BattleSaveData;

// The career's memory of matches, and the bookkeeping that follows each match of the player's club.
class UserBattleManager {
public:
    // Being left out this many times in a row brings the offer of the camp.
    static constexpr int NEED_LOSANGELES_TRAIN_MIN_TIMES = 2;

    // The club's match of the current advance.
    std::shared_ptr<PlayerBattle> CurBattle;
    engine::Ptr<Club> MLBFinalWinner;
    // The end of the season cool-down in real time; 0 for none.
    std::int64_t SeasonCdEndTime = 0;
    int SeasonEndRoundId = 0;
    std::int64_t UpdateTime = 0;
    // The matches that the player played, and those that he was in the squad for.
    int PlayingTimes = 0;
    int TotalPlayTimes = 0;
    bool FirstMvpFlag = false;
    bool FirstMvpBuff = false;

    void PrepareBattle();
    void EndBattle(const std::shared_ptr<PlayerBattle>& battle);

    // The playoffs. Phase 1 is the round of eight, 2 the round of four and 3 the final.
    void EndMLB8To4Battle(const PlayerBattle& battle);
    void EndMLB4To2Battle(const PlayerBattle& battle);
    void EndMLB2To1Battle(const PlayerBattle& battle);
    std::vector<UserBattleHistory> GetMLB8To4BattleListByClubId(int clubId) const;
    std::vector<UserBattleHistory> GetMLB4To2BattleListByClubId(int clubId) const;
    std::vector<UserBattleHistory> GetMLB2To1BattleListByClubId(int clubId) const;
    int GetClubWinNum(int leaguePhaseType, int clubId) const;
    bool ClubRiseToNextPhase(int leaguePhaseType, int clubId) const;

    // The sum of the player's scores for the club in the newest `maxcount` matches; 0 when he sat out one of them,
    // scored less than `minscore` in one, or has had fewer matches.
    double CheckBattleScore(int clubid, int maxcount, double minscore) const;
    double GetTenBattleScoreAve(int seasonId, int clubId) const;
    // The matches played, the MVP awards and the runs.
    std::array<int, 3> GetClubSeasonPlayingCount(int seasonId, int clubId) const;
    int GetInClubPlayingCount(int clubId, int count) const;

    bool IsNotPlayingInLastMatch() const;
    bool IsLastMvp(int clubId) const;
    // A newcomer starts his first three matches.
    bool MustPlaying() const;
    bool IsMvpInFirstBattle() const;
    bool NeedFirstMvp() const;
    void FirstMvpBuffEnd();

    BattleSaveData PackData() const;
    void LoadData(const std::optional<BattleSaveData>& data);
    void Dispose();

private:
    template <class Manager, class Record, class Copy>
    static void PairSavedFields(Manager& manager, Record& record, Copy copy);

    void AddHistory(const PlayerBattle& battle);
    void AddPlayTimes(const BattlePlayer& player);

    // The history is newest first; the playoff rounds are oldest first and span all seasons.
    std::vector<UserBattleHistory> _historyList;
    std::vector<UserBattleHistory> _mlb8To4HistoryList;
    std::vector<UserBattleHistory> _mlb4To2HistoryList;
    std::vector<UserBattleHistory> _mlb2To1HistoryList;
    int _needLosAngelesTrain = 0;
};
