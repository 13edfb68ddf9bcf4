#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Handle.h"
#include "framework/core/Singleton.h"

class CoachBase;

// The registry of coaches.
class CoachManager : public Singleton<CoachManager> {
public:
    // Builds the coaches anew: each career may come with another coach table.
    void LoadConfig();
    void AddUserCoach(std::shared_ptr<CoachBase> coach);
    engine::Ptr<CoachBase> GetCoach(int coachId) const;

private:
    std::unordered_map<int, std::shared_ptr<CoachBase>> _dic;
};
