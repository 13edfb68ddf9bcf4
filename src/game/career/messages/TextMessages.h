#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/career/messages/MessageBase.h"

// A kind's constructor without arguments makes the blank that a saved message is loaded into.

// The outcome of a story event, or any other ready text.
class UserGameEventMessage : public TextMessage {
public:
    explicit UserGameEventMessage(std::string message = {});
};

// The report of a training week, from the ids of the abilities that were trained and of those that rose.
class TrainMessage : public TextMessage {
public:
    TrainMessage();
    TrainMessage(const std::vector<int>& abilitys, const std::vector<int>& levelUpAbilitys);
};

enum class BanMessageBanType { YELLOW_CARD = 1, RED_CARD = 2 };

// The player is suspended.
class BanMessage : public TextMessage {
public:
    BanMessage();
    BanMessage(const std::string& clubName, BanMessageBanType type);
};

// A personal trainer has left.
class StopPTMessage : public TextMessage {
public:
    StopPTMessage();
    explicit StopPTMessage(const std::string& name);
};

// The treatment that the player chose, with the seconds that it will take.
class TreatmentMessage : public TextMessage {
public:
    TreatmentMessage();
    TreatmentMessage(int type, std::int64_t time);
};

// What the early-morning camp gave to an ability.
class LosAngeles4amTrainResultMessage : public TextMessage {
public:
    LosAngeles4amTrainResultMessage();
    LosAngeles4amTrainResultMessage(int id, int addon);
};

// An injury is over.
class InjuredRecoveryMessage : public TextMessage {
public:
    InjuredRecoveryMessage();
    explicit InjuredRecoveryMessage(int reason);
};

// The club will not renew the contract. It wears the club's badge.
class RefuseRenewMessage : public TextMessage {
public:
    RefuseRenewMessage();
    explicit RefuseRenewMessage(int clubId);

    int ClubId = 0;

    std::string GetIcon() const override;
    MessageSaveData PackData() const override;
    void LoadData(const MessageSaveData& data) override;
};

// The press on a signing. It stays silent during the playoffs.
class AgreeContractMessage : public TextMessage {
public:
    AgreeContractMessage();
    AgreeContractMessage(int type, const std::string& clubName, int rank, const std::string& userName);
};

// A coach's dismissal. It does not come back from a save.
class ClassOverMessage : public TextMessage {
public:
    explicit ClassOverMessage(int lanId);
};

// The player has retired.
class PlayerRetireMessage : public TextMessage {
public:
    PlayerRetireMessage();
};

// How a coach's players did in a match.
class ClubBattlePlayerShowMessage : public TextMessage {
public:
    ClubBattlePlayerShowMessage();
    ClubBattlePlayerShowMessage(double aveScore, int resultType);
};

// How a row in the locker room ended.
class LockerRoomRiotResultMessage : public TextMessage {
public:
    LockerRoomRiotResultMessage();
};

// How a team talk went.
class CollectiveTalkResultMessage : public TextMessage {
public:
    CollectiveTalkResultMessage();
};

// A dismissal for making trouble.
class MakeTroubleFireMessage : public TextMessage {
public:
    MakeTroubleFireMessage();
    explicit MakeTroubleFireMessage(const std::string& clubName);
};

// Advice on the line-up.
class BattleTacticsFormationMessage : public TextMessage {
public:
    BattleTacticsFormationMessage();
};
