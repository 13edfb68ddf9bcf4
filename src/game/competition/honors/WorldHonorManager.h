#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "framework/core/Singleton.h"
#include "game/competition/honors/HonorCheckers.h"

// Keeps a checker for each yearly award of the game world that is still to come.
class WorldHonorManager : public Singleton<WorldHonorManager> {
public:
    void LoadConfig();
    void LoadConfig_coach();
    void Logout();

    // Null for an honor that no checker decides.
    static std::unique_ptr<IHonorChecker> CreateChecker(engine::Ptr<const WorldHonorConfig> config);

    // Runs the notices and awards dated from `before` to `now`.
    void CheckAllHonor(std::int64_t before, std::int64_t now) { Check(_list, before, now); }
    void CheckAllCoachHonor(std::int64_t before, std::int64_t now) { Check(_coachCheckerList, before, now); }

private:
    using Checkers = std::vector<std::unique_ptr<IHonorChecker>>;

    static void AddUpcoming(Checkers& checkers, int careerType);
    static void Check(const Checkers& checkers, std::int64_t before, std::int64_t now);

    Checkers _list;
    Checkers _coachCheckerList;
};
