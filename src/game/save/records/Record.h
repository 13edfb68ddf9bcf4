#pragma once

#include <optional>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"
#include "game/save/records/ClubSaveData.h"
#include "game/save/records/GameEventSaveData.h"
#include "game/save/records/LeagueSaveData.h"
#include "game/save/records/TimeSaveData.h"
#include "game/save/records/TutorialSaveData.h"
#include "game/save/records/UserMiniSaveData.h"
#include "game/save/records/UserSaveData.h"

// One career file.
// A record is stored as the array of its `Fields`, so a new field goes at the end and none is ever removed.
struct Record {
    std::optional<UserMiniSaveData> UserMini;
    std::optional<UserSaveData> User;
    std::optional<TimeSaveData> Time;
    std::optional<GameEventSaveData> GameEvent;
    std::optional<TutorialSaveData> TutorialData;
    std::optional<ClubManagerSaveData> ClubManagerData;
    SaveMap<int, LeagueSaveData> Leagues;

    static constexpr auto Fields = std::tuple{
        Field{"UserMini", &Record::UserMini},
        Field{"User", &Record::User},
        Field{"Time", &Record::Time},
        Field{"GameEvent", &Record::GameEvent},
        Field{"TutorialData", &Record::TutorialData},
        Field{"ClubManagerData", &Record::ClubManagerData},
        Field{"Leagues", &Record::Leagues},
    };
};
