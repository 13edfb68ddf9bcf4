#pragma once

#include <map>
#include <vector>

#include "engine/Handle.h"
#include "game/competition/match/BattleClubBase.h"

struct FormationConfig;

// A player's place in a formation.
struct FormationPosition {
    int Index = 0;
    engine::Ptr<IPlayer> Player;
};

// Chooses a side's formation and starters. It works on one side at a time and reuses its lists from match to match.
class FormationHelper {
public:
    static constexpr int BACKUP_FORMATION_ID = 99;

    static void Choose(IMakeFormationBattleClub& club, int battleType);
    static void Clear();

    // These work on the side that Choose was last given.
    static engine::Ptr<BattlePlayer> GetUserPlayer();
    static bool UserPlayerIn() { return GetUserPlayer() != nullptr; }
    static void PlayerFirstPlaying(int id, int fakePosition);
    static void RemovePlayerFirstPlaying(int id);

private:
    using Candidates = std::vector<BattlePlayer*>;

    static void PreparePlayer();
    static void PrepareFormation();
    static bool CheckFormation(const FormationConfig& formation);
    static void CheckUserPlayer();
    static void RankAllPositionPlayer();
    static void CalculateFirstPlayer();
    static void CheckUserPlayerMustPlaying();
    static Candidates RandPlayerByPosition(int position, int num);
    static void Start(BattlePlayer& player, int fakePosition);

    static void FillBackupFormation();
    static int FillFrom(int sourcePosition, int position, int count);
    static void FillShortfalls();
    static void FillWithSparePlayer(int position);

    static inline engine::Ptr<IMakeFormationBattleClub> _club;
    static inline engine::Ptr<const FormationConfig> _formationCfg;
    static inline int _battleType = 0;
    static inline int _modelType = 0;
    static inline std::map<int, Candidates> _positionPlayer;
    static inline std::map<int, int> _lackCount;
};
