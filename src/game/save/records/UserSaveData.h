/*
 * Gathers a whole player career in one record: the player's own values, and optional parts for
 * battles, abilities, training, club, messages and statistics. The parts are nested by value, so
 * this record owns them and they go wherever it goes. The `Fields` table at the end names the
 * members for generic code, which can step from there into the parts that have tables of their
 * own. Nothing here checks a value or keeps two members in step; that is left to the code that
 * fills the record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/Field.h"
#include "game/save/records/AbilitySaveData.h"
#include "game/save/records/BattleSaveData.h"
#include "game/save/records/MessageSaveData.h"
#include "game/save/records/StatisticsSaveData.h"
#include "game/save/records/TrainSaveData.h"
#include "game/save/records/UserClubSaveData.h"

// The player and the parts of the career's managers.
struct UserSaveData {
    int id = 0;
    // Unset and empty are different states for the optional texts of this record: a new record has
    // them unset, and code must test for that before reading one.
    std::optional<std::string> icon;
    std::optional<std::string> sourceName;  // the first player of a chain of rebirths
    std::optional<std::string> name;
    int position = 0;
    int country = 0;
    // A double, so it can hold fractions and amounts beyond the range of an int. The `Money` of
    // UserMiniSaveData is an int, and its `SetMoney` drops the fraction.
    double money = 0;
    int nationNum = 0;
    std::int64_t injuredEndTime = 0;
    int injuredType = 0;
    double hp = 0;
    int fans = 0;
    int prestige = 0;
    int salary = 0;
    bool IsCaptain = false;
    // Cards are counted in three separate pairs, one without a prefix, one with `CL` and one with
    // `WCL`. Each pair has its own yellow card count and ban count, so clearing one leaves the
    // other two as they were.
    int YellowCard = 0;
    int RedCardBanCount = 0;
    int CLYellowCard = 0;
    int CLRedCardBanCount = 0;
    int WCLYellowCard = 0;
    int WCLRedCardBanCount = 0;
    std::int64_t Birthday = 0;
    std::int64_t CreateTime = 0;
    int TreatedType = 0;
    bool IsTreatedEnd = false;
    bool IsRetire = false;
    // Unlike the other flags it starts as true, so a new record does not count as waiting.
    bool CreateCd = true;  // false while the season cool-down still waits for the server's time
    int ExperienceBuff = 0;
    int ExperienceBuffCount = 0;
    // This and the next five parts are empty in a new record. Reading through an empty optional is
    // undefined behaviour, so each has to be filled or tested first.
    std::optional<BattleSaveData> BattleData;
    std::optional<AbilitySaveData> AbilityData;
    std::optional<TrainSaveData> TrainData;
    std::optional<UserClubSaveData> ClubData;
    std::optional<MessageManagerSaveData> MessageData;
    std::optional<StatisticsSaveData> StatisticsData;
    int Reborn = 0;
    int WCLGoalCount = 0;
    int WCLAssistCount = 0;
    int WCLChampionCount = 0;
    int FirstAchievement = 0;
    int SecondAchievement = 0;
    int InnerScore = 0;
    std::optional<std::string> WCLPlayerName;
    std::optional<std::string> ChinesePlayerName;
    int CLGoalCount = 0;
    int CLAssistCount = 0;
    int CLChampionCount = 0;
    int A = 0;  // reserved
    int IsUploadWorldCup = 0;
    int CLScore = 0;
    std::optional<std::string> CLPlayerName;

    // The table has to stay below the members, since its initializer can only name what is already
    // declared. The quoted name is separate text that the compiler does not compare with the
    // member, so renaming a member leaves it unchanged, and a new member needs a line of its own
    // here.
    static constexpr auto Fields = std::tuple{
        Field{"id", &UserSaveData::id},
        Field{"icon", &UserSaveData::icon},
        Field{"sourceName", &UserSaveData::sourceName},
        Field{"name", &UserSaveData::name},
        Field{"position", &UserSaveData::position},
        Field{"country", &UserSaveData::country},
        Field{"money", &UserSaveData::money},
        Field{"nationNum", &UserSaveData::nationNum},
        Field{"injuredEndTime", &UserSaveData::injuredEndTime},
        Field{"injuredType", &UserSaveData::injuredType},
        Field{"hp", &UserSaveData::hp},
        Field{"fans", &UserSaveData::fans},
        Field{"prestige", &UserSaveData::prestige},
        Field{"salary", &UserSaveData::salary},
        Field{"IsCaptain", &UserSaveData::IsCaptain},
        Field{"YellowCard", &UserSaveData::YellowCard},
        Field{"RedCardBanCount", &UserSaveData::RedCardBanCount},
        Field{"CLYellowCard", &UserSaveData::CLYellowCard},
        Field{"CLRedCardBanCount", &UserSaveData::CLRedCardBanCount},
        Field{"WCLYellowCard", &UserSaveData::WCLYellowCard},
        Field{"WCLRedCardBanCount", &UserSaveData::WCLRedCardBanCount},
        Field{"Birthday", &UserSaveData::Birthday},
        Field{"CreateTime", &UserSaveData::CreateTime},
        Field{"TreatedType", &UserSaveData::TreatedType},
        Field{"IsTreatedEnd", &UserSaveData::IsTreatedEnd},
        Field{"IsRetire", &UserSaveData::IsRetire},
        Field{"CreateCd", &UserSaveData::CreateCd},
        Field{"ExperienceBuff", &UserSaveData::ExperienceBuff},
        Field{"ExperienceBuffCount", &UserSaveData::ExperienceBuffCount},
        Field{"BattleData", &UserSaveData::BattleData},
        Field{"AbilityData", &UserSaveData::AbilityData},
        Field{"TrainData", &UserSaveData::TrainData},
        Field{"ClubData", &UserSaveData::ClubData},
        Field{"MessageData", &UserSaveData::MessageData},
        Field{"StatisticsData", &UserSaveData::StatisticsData},
        Field{"Reborn", &UserSaveData::Reborn},
        Field{"WCLGoalCount", &UserSaveData::WCLGoalCount},
        Field{"WCLAssistCount", &UserSaveData::WCLAssistCount},
        Field{"WCLChampionCount", &UserSaveData::WCLChampionCount},
        Field{"FirstAchievement", &UserSaveData::FirstAchievement},
        Field{"SecondAchievement", &UserSaveData::SecondAchievement},
        Field{"InnerScore", &UserSaveData::InnerScore},
        Field{"WCLPlayerName", &UserSaveData::WCLPlayerName},
        Field{"ChinesePlayerName", &UserSaveData::ChinesePlayerName},
        Field{"CLGoalCount", &UserSaveData::CLGoalCount},
        Field{"CLAssistCount", &UserSaveData::CLAssistCount},
        Field{"CLChampionCount", &UserSaveData::CLChampionCount},
        Field{"A", &UserSaveData::A},
        Field{"IsUploadWorldCup", &UserSaveData::IsUploadWorldCup},
        Field{"CLScore", &UserSaveData::CLScore},
        Field{"CLPlayerName", &UserSaveData::CLPlayerName},
    };
};
