#pragma once

// The limits of the slot list and the bases of the ids that slots hand out.
struct SaveConst {
    static constexpr int MaxSaveCount = 25;
    static constexpr int InitialSaveCount = 3;
    static constexpr int id = 100000000;       // a player's id is this plus the record id
    static constexpr int coachId = 200000000;  // a coach's record id is this plus the coach index
};
