/*
 * Holds the state that belongs to the installation and not to one career: slots, login flags,
 * reward counters and honors. It is a flat record without logic, and Fields gives the order in
 * which its values are stored. Several members only make sense together, such as the record list
 * with its last id, or the daily diamonds with their day, and the code that changes one has to
 * keep the other in step.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// The settings and slot bookkeeping that all careers of an installation share.
struct SaveConfig {
    // Static and absent from Fields, so the constant itself is not stored; the member below it is.
    static constexpr int CURRENT_VERSION = 4;

    // A new config starts at the current number, while one read from a file takes the number
    // stored there as its first value.
    int version = CURRENT_VERSION;
    bool privacy = false;
    int unlocked = 0;     // slots unlocked beyond the first ones
    // Not the same as the number of records. If ids 1, 2 and 3 were handed out and 2 was deleted,
    // records holds 1 and 3 while this stays 3. Deriving the next id from the list size would give
    // 3 a second time.
    int recordIndex = 0;  // the last record id handed out
    int lastPlayed = 0;
    bool evaluated = false;  // the review prompt was answered
    bool waitingIDFAResult = false;
    bool receiveIDFAReward = false;
    bool unlockCoach = false;
    SaveList<int> records;  // the existing careers, in creation order
    // Easily confused with the bool unlockCoach above: this is a number with its own place, value
    // 10 against value 8 counted from zero.
    int unlockedCoach = 0;
    int coachRecordIndex = 0;
    int lastPlayedCoach = 0;
    SaveList<int> coachRecords;
    // Being optional, the text can be absent, which is distinct from being empty.
    std::optional<std::string> accountId;
    bool diamondHasSynced = false;
    bool googlePlayLogin = false;
    bool gameCenterLogin = false;
    int recruitCount = 0;
    std::optional<std::string> loginTime;  // when the recruit notice was last shown
    bool IsPlayerSeasonFinished = false;
    bool IsCoachGamePlayed = false;
    bool IsUploadUserInfo = false;
    int WCLGoalCount = 0;
    int WCLAssistCount = 0;
    int WCLChampionCount = 0;
    int FirstAchievement = 0;
    int SecondAchievement = 0;
    int InnerScore = 0;
    std::optional<std::string> WCLPlayerName;
    std::optional<std::string> ChinesePlayerName;
    int ChineseGoalCount = 0;
    // Must change together with TodayDiamondDic: counts left from another day would otherwise pass
    // as those of this one.
    int DayOfYear = 0;                  // the day that TodayDiamondDic counts
    SaveMap<int, int> TodayDiamondDic;  // honor scene -> diamonds
    // The name in Fields has the same spelling. That string is data and does not follow a rename
    // of the member.
    SaveMap<int, int> TotoalDiamondDic;
    // The two bytes take up values 35 and 36 in the stored array, so they must remain even where
    // nothing uses them.
    std::uint8_t ReserveA = 0;
    std::uint8_t ReserveB = 0;
    SaveMap<int, int> NativeFirstAchievement;  // the Native maps are keyed by national team
    SaveMap<int, int> NativeSecondAchievement;
    SaveMap<int, int> NativeWCScore;
    // An entry can exist with a null name, so finding the key does not yet mean that there is a
    // text.
    SaveMap<int, std::optional<std::string>> NativePlayerName;
    SaveMap<int, int> NativeGoalCount;
    int CLGoalCount = 0;
    int CLAssistCount = 0;
    int CLChampionCount = 0;
    // Holds value 45 of the array and the next member value 46. Dropping either would shift
    // CLPlayerName and CLScore.
    int A = 0;
    int B = 0;
    std::optional<std::string> CLPlayerName;
    int CLScore = 0;

    // The position in this list ties a stored value to its member, counted from zero: version is
    // 0, records is 9 and CLScore is 48. Entries with the same type can be swapped without any
    // compile error, and existing files would then load with the two values exchanged. The order
    // of the declarations above has no such effect.
    static constexpr auto Fields = std::tuple{
        Field{"version", &SaveConfig::version},
        Field{"privacy", &SaveConfig::privacy},
        Field{"unlocked", &SaveConfig::unlocked},
        Field{"recordIndex", &SaveConfig::recordIndex},
        Field{"lastPlayed", &SaveConfig::lastPlayed},
        Field{"evaluated", &SaveConfig::evaluated},
        Field{"waitingIDFAResult", &SaveConfig::waitingIDFAResult},
        Field{"receiveIDFAReward", &SaveConfig::receiveIDFAReward},
        Field{"unlockCoach", &SaveConfig::unlockCoach},
        Field{"records", &SaveConfig::records},
        Field{"unlockedCoach", &SaveConfig::unlockedCoach},
        Field{"coachRecordIndex", &SaveConfig::coachRecordIndex},
        Field{"lastPlayedCoach", &SaveConfig::lastPlayedCoach},
        Field{"coachRecords", &SaveConfig::coachRecords},
        Field{"accountId", &SaveConfig::accountId},
        Field{"diamondHasSynced", &SaveConfig::diamondHasSynced},
        Field{"googlePlayLogin", &SaveConfig::googlePlayLogin},
        Field{"gameCenterLogin", &SaveConfig::gameCenterLogin},
        Field{"recruitCount", &SaveConfig::recruitCount},
        Field{"loginTime", &SaveConfig::loginTime},
        Field{"IsPlayerSeasonFinished", &SaveConfig::IsPlayerSeasonFinished},
        Field{"IsCoachGamePlayed", &SaveConfig::IsCoachGamePlayed},
        Field{"IsUploadUserInfo", &SaveConfig::IsUploadUserInfo},
        Field{"WCLGoalCount", &SaveConfig::WCLGoalCount},
        Field{"WCLAssistCount", &SaveConfig::WCLAssistCount},
        Field{"WCLChampionCount", &SaveConfig::WCLChampionCount},
        Field{"FirstAchievement", &SaveConfig::FirstAchievement},
        Field{"SecondAchievement", &SaveConfig::SecondAchievement},
        Field{"InnerScore", &SaveConfig::InnerScore},
        Field{"WCLPlayerName", &SaveConfig::WCLPlayerName},
        Field{"ChinesePlayerName", &SaveConfig::ChinesePlayerName},
        Field{"ChineseGoalCount", &SaveConfig::ChineseGoalCount},
        Field{"DayOfYear", &SaveConfig::DayOfYear},
        Field{"TodayDiamondDic", &SaveConfig::TodayDiamondDic},
        Field{"TotoalDiamondDic", &SaveConfig::TotoalDiamondDic},
        Field{"ReserveA", &SaveConfig::ReserveA},
        Field{"ReserveB", &SaveConfig::ReserveB},
        Field{"NativeFirstAchievement", &SaveConfig::NativeFirstAchievement},
        Field{"NativeSecondAchievement", &SaveConfig::NativeSecondAchievement},
        Field{"NativeWCScore", &SaveConfig::NativeWCScore},
        Field{"NativePlayerName", &SaveConfig::NativePlayerName},
        Field{"NativeGoalCount", &SaveConfig::NativeGoalCount},
        Field{"CLGoalCount", &SaveConfig::CLGoalCount},
        Field{"CLAssistCount", &SaveConfig::CLAssistCount},
        Field{"CLChampionCount", &SaveConfig::CLChampionCount},
        Field{"A", &SaveConfig::A},
        Field{"B", &SaveConfig::B},
        Field{"CLPlayerName", &SaveConfig::CLPlayerName},
        Field{"CLScore", &SaveConfig::CLScore},
    };
};
