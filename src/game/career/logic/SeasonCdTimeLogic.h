#pragma once

// The length of the cool-down after a season.
class SeasonCdTimeLogic {
public:
    // In seconds of real time.
    static int GetCD(int seasonRoundId);
};
