#pragma once

#include <memory>
#include <string>

#include "game/career/club/Contract.h"
#include "game/career/messages/MessageBase.h"

// An offer. It wears the club's badge, and is open as long as its contract is.
class ContractMessage : public FunctionMessage {
public:
    explicit ContractMessage(std::shared_ptr<::Contract> c = {});

    std::shared_ptr<::Contract> Contract;

    int GetState() const override;
    std::string GetIcon() const override;
    MessageSaveData PackData() const override;
    void LoadData(const MessageSaveData& data) override;

private:
    // Outlasts an offer that is gone when the career is loaded.
    int _contractId = 0;
};

// The player's current injury, suffered against the named club.
class InjuredMessage : public FunctionMessage {
public:
    InjuredMessage();
    explicit InjuredMessage(const std::string& clubName);

    std::string GetStateText() const override;
    void HandleRecovery();
    bool CheckRecovery() const;
};

// The player is running out of stamina.
class HpNotEnoughMessage : public FunctionMessage {
public:
    HpNotEnoughMessage();
};

// The offer of the early-morning camp. It is open until the camp is accepted or declined.
class LosAngeles4amMessage : public FunctionMessage {
public:
    LosAngeles4amMessage();

    int GetState() const override;
};

// The medicine has one, two or three uses left.
class MedicineMessage : public FunctionMessage {
public:
    MedicineMessage();
    explicit MedicineMessage(int count);
};
