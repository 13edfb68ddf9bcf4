#pragma once

#include "game/competition/match/BattleClubBase.h"

// Hands a side's totals out to its players on the field, each unit drawn by weight, and rates the players.
// It works on one side at a time: the one last given to PreparPlayingsShow.
class PlayerShowHelper {
public:
    static void PreparPlayingsShow(IPlayerShowHelper& ext, const BattlePlayers& playingList);

    static void CalculatePlayerGoal(IPlayerShowHelper& ext, int goal, int beginTime, int endTime);
    // The batting figures are dealt in this order, which keeps HR <= H <= AB for every player:
    // each hit is also an at-bat, the side's other at-bats follow, and a home run needs a hit to spare.
    static void CalculatePlayerH(IPlayerShowHelper& ext, int h);
    static void CalculatePlayerAB(IPlayerShowHelper& ext, int ab);
    static void CalculatePlayerHR(IPlayerShowHelper& ext, int hr);
    static void CalculatePlayerK(IPlayerShowHelper& ext, int k);

    // The arguments weigh no injury, one and two.
    static void CalculatePlayerHurt(IPlayerShowHelper& ext, int p0, int p1, int p2);
    static int GetHurtNum(int p0, int p1, int p2);

    static void CalculatePlayerScore(IPlayerShowHelper& ext, int resultType);
    // The weakest player of a kind has rank 1.
    static int GetPlayerRankInClub(int playerId, int postionType);

    static int CalculateYellowCard(IPlayerShowHelper& ext, int low, int hight);
    static int CalculatePlayerStealsStls(IPlayerShowHelper& ext, int low, int hight);
    static void AddPlayerAssists(int id);
    static void CalculateGoalkeeperBlock(IPlayerShowHelper&, int /*opponentGoal*/) {}

private:
    static void PreparTopAtkPlayer();
    static void PreparPlayerShowRandList();
};
