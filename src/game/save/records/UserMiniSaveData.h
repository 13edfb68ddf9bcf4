#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// The summary of a career that the slot chooser shows.
struct UserMiniSaveData {
    std::optional<std::string> Icon;
    std::optional<std::string> Name;
    int ClubId = 0;
    int Country = 0;
    int Position = 0;
    int Age = 0;
    int Fans = 0;
    int Money = 0;
    std::int64_t CreateTime = 0;
    int AbilityTotalLevel = 0;
    int TotalHonorCount = 0;
    int GainHonorCount = 0;
    float SpeedP = 0;  // the six attribute shares, 0 to 1
    float PowerP = 0;
    float TechP = 0;
    float DefP = 0;
    float AtkP = 0;
    float StrengthP = 0;
    bool IsRetire = false;
    int Version = 0;  // the data version of the tables that the career is played with
    std::optional<std::string> ClubName;
    std::optional<std::string> ClubIcon;

    // Stores the whole part of the amount, held within the range of `Money`.
    void SetMoney(double money);

    bool operator==(const UserMiniSaveData&) const = default;

    static constexpr auto Fields = std::tuple{
        Field{"Icon", &UserMiniSaveData::Icon},
        Field{"Name", &UserMiniSaveData::Name},
        Field{"ClubId", &UserMiniSaveData::ClubId},
        Field{"Country", &UserMiniSaveData::Country},
        Field{"Position", &UserMiniSaveData::Position},
        Field{"Age", &UserMiniSaveData::Age},
        Field{"Fans", &UserMiniSaveData::Fans},
        Field{"Money", &UserMiniSaveData::Money},
        Field{"CreateTime", &UserMiniSaveData::CreateTime},
        Field{"AbilityTotalLevel", &UserMiniSaveData::AbilityTotalLevel},
        Field{"TotalHonorCount", &UserMiniSaveData::TotalHonorCount},
        Field{"GainHonorCount", &UserMiniSaveData::GainHonorCount},
        Field{"SpeedP", &UserMiniSaveData::SpeedP},
        Field{"PowerP", &UserMiniSaveData::PowerP},
        Field{"TechP", &UserMiniSaveData::TechP},
        Field{"DefP", &UserMiniSaveData::DefP},
        Field{"AtkP", &UserMiniSaveData::AtkP},
        Field{"StrengthP", &UserMiniSaveData::StrengthP},
        Field{"IsRetire", &UserMiniSaveData::IsRetire},
        Field{"Version", &UserMiniSaveData::Version},
        Field{"ClubName", &UserMiniSaveData::ClubName},
        Field{"ClubIcon", &UserMiniSaveData::ClubIcon},
    };
};

// The file of all slot summaries, by record id.
struct MiniRecords {
    SaveMap<int, UserMiniSaveData> MiniSaveDataDict = std::nullopt;

    static constexpr auto Fields = std::tuple{
        Field{"MiniSaveDataDict", &MiniRecords::MiniSaveDataDict},
    };
};
