#pragma once

// What a final rank adds to a club's assets.
class ClubAssetLogic {
public:
    static float GetLastLeagueRate(int rank);
};
