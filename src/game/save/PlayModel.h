#pragma once

// The play mode of the running career.
struct PlayModel {
    // 1 (PlayModelType::Player) is a player career, anything else a coach career.
    static inline int Type = 1;

    static bool IsPlayer() { return Type == 1; }
};
