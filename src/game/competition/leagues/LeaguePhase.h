#pragma once

// The values of a league's LeaguePhaseType and a round's leaguePhaseType. Only the big league leaves Regular.
struct LeaguePhase {
    static constexpr int NotStarted = -1;
    static constexpr int Regular = 0;
    static constexpr int Top8 = 1;
    static constexpr int Top4 = 2;
    static constexpr int Final = 3;
};
