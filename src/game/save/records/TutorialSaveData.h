#pragma once

#include <string>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"
#include "game/save/SaveBase.h"
#include "game/save/TutorialEnums.h"

// The finished tutorial steps of a player career.
struct TutorialSaveData {
    SaveMap<TutorialEnums::TutorialId, bool> Tutorial;

    static constexpr auto Fields = std::tuple{
        Field{"Tutorial", &TutorialSaveData::Tutorial},
    };
};

// The finished tutorial steps of a coach career, which are a file of their own.
struct CoachTutorialSaveData : SaveBase {
    SaveMap<TutorialEnums::TutorialId, bool> Tutorials;

    std::string GetFileName() const override;
    void Save() const override;

    static constexpr auto Fields = std::tuple{
        Field{"Tutorials", &CoachTutorialSaveData::Tutorials},
    };
};
