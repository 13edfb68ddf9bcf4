#pragma once

#include "game/career/club/Contract.h"

class Club;

// Draws up the terms of an offer.
class ContractMaker {
public:
    static Contract Make(int id, int type, const Club& club);
    static int GetUserContractSalary(int type, const Club& club);
    static int GetContractSalary(int type, const Club& club);
    // A whole percentage from `a` to `b`, as a factor.
    static float GetRandomRatio(int a, int b);
    static int GetMaxInt(float a, float b);
};
