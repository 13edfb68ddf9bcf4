#pragma once

#include "engine/ScreenProperties.h"

// The raise that a season has earned, and the figures behind it.
struct SalaryAdjustmentProperties : engine::ScreenProperties {
    SalaryAdjustmentProperties(int playingCount, int mvpCount, int clubRank, int oldSalary, int newSalary)
        : playingCount(playingCount),
          mvpCount(mvpCount),
          clubRank(clubRank),
          oldSalary(oldSalary),
          newSalary(newSalary) {}

    int playingCount;
    int mvpCount;
    int clubRank;
    int oldSalary;
    int newSalary;
};
