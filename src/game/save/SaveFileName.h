/*
 * Holds the names of save parts as text constants, so that code which writes a part and code which
 * reads it can share one spelling. A constant can be renamed freely, but a changed text no longer
 * matches files already stored under the old one.
 */
#pragma once

// The names of the parts that a career may keep in a folder of its own.
struct SaveFileName {
    static constexpr const char* UserTrain = "UserTrain";
    static constexpr const char* UserAbility = "UserAbility";
    static constexpr const char* UserStatistics = "UserStatistics";
    static constexpr const char* UserCreateData = "UserCreateData";
    // Here the text drops the Manager of the constant's name, as it does for the club, formation
    // and tactics below.
    static constexpr const char* UserBattleManager = "UserBattle";
    static constexpr const char* UserClubManager = "UserClub";
    static constexpr const char* UserData = "UserData";
    static constexpr const char* UserFormationManager = "UserFormation";
    static constexpr const char* UserTacticsManager = "UserTactics";
    static constexpr const char* TimeManager = "TimeManager";
    static constexpr const char* LeagueManager = "LeagueManager";
    static constexpr const char* ClubManager = "ClubManager";
    static constexpr const char* Round = "Round_";
    static constexpr const char* CLRoundGroupStage = "CLRoundGroupStage_";
    static constexpr const char* CLRoundEliminationStage = "CLRoundEliminationStage_";
    static constexpr const char* GameEventData = "GameEvent";
    static constexpr const char* MessageManager = "MessageManager";
    static constexpr const char* PlayerManager = "PlayerManager";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* MarketManager = "MarketManager";
    static constexpr const char* VersusTutorial = "VersusTutorial";
};
