/*
 * Builds the inbox messages that call for an action: contract offers, injuries, low stamina, the
 * camp and the medicine. The texts are rendered in the constructors from the current User and the
 * language tables. Contract and camp messages take their state from the live object they refer to,
 * while the others use the stored state.
 */
#include "game/career/messages/FunctionMessages.h"

#include <utility>

#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/MessageBase.h"
#include "game/career/messages/MessageText.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/RecordManager.h"
#include "game/save/records/MessageSaveData.h"

using MessageText::Fill;
using MessageText::OneOf;

ContractMessage::ContractMessage(std::shared_ptr<::Contract> c)
    : FunctionMessage(MessageType::CONTRACT), Contract(std::move(c)) {
    // A message without a contract, such as one about to be loaded, keeps an empty text and the id
    // 0.
    if (!Contract) return;
    _contractId = Contract->Id;
    if (const auto club = FindConfig<ClubConfig>(Contract->ClubId)) {
        _message = Fill(Lang::Get(Contract->langID), {{"{ClubName}", club->name()}});
    }
}

// The contract decides, not the stored _state, so Handle() alone doesn't change what this returns.
// A missing contract counts as handled.
int ContractMessage::GetState() const {
    return Contract && Contract->State == ContractState::INIT ? MessageState::INIT : MessageState::HANDLED;
}

std::string ContractMessage::GetIcon() const {
    return Contract ? ClubIcon(Contract->ClubId) : "";
}

MessageSaveData ContractMessage::PackData() const {
    MessageSaveData data = FunctionMessage::PackData();
    // The contract itself isn't packed; its id is enough to look it up again in LoadData.
    data.Param = _contractId;
    return data;
}

void ContractMessage::LoadData(const MessageSaveData& data) {
    FunctionMessage::LoadData(data);
    _contractId = data.Param;
    // This needs the ClubManager in place with its contracts, so the messages must be loaded after
    // it. The text comes from the save and isn't rendered again.
    Contract = User::Instance().ClubManager->GetContract(_contractId);
}

InjuredMessage::InjuredMessage() : FunctionMessage(MessageType::INJURED) {}

InjuredMessage::InjuredMessage(const std::string& clubName) : InjuredMessage() {
    // The injury is read from the User, so it must be set before the message is built. Any other
    // type leaves the text empty.
    const int injury = User::Instance().InjuredType();
    if (injury == InjuryType::SLIGHT_INJURY) {
        _message = OneOf(LangID::SlightInjuryMessage1, LangID::SlightInjuryMessage2);
    } else if (injury == InjuryType::SERIOUS_INJURY) {
        _message = Lang::Get(LangID::SeriousInjuryMessage);
    }
    _message = Fill(_message, {{"{ClubName}", clubName}});
}

std::string InjuredMessage::GetStateText() const {
    // Recovery is a third state with its own label; the base class would show it as processed.
    return _state == MessageState::RECOVERY ? Lang::Get(LangID::Revoeried) : FunctionMessage::GetStateText();
}

void InjuredMessage::HandleRecovery() {
    _state = MessageState::RECOVERY;
    RecordManager::Instance().SaveRecord();
}

bool InjuredMessage::CheckRecovery() const {
    // An unhandled injury is over once game time reaches its end, that moment included. A message
    // that was handled without recovery returns false below.
    if (_state == MessageState::INIT) return GameTime::NowTime >= User::Instance().InjuredEndTime();
    return _state == MessageState::RECOVERY;
}

HpNotEnoughMessage::HpNotEnoughMessage()
    : FunctionMessage(MessageType::HP_NOT_ENOUGH, OneOf(LangID::HpNotEnoughMessage1, LangID::HpNotEnoughMessage2)) {}

LosAngeles4amMessage::LosAngeles4amMessage() : FunctionMessage(MessageType::LOS_ANGELES_4AM) {
    // The camp must exist before its offer is built, or the text stays empty. The TrainManager
    // itself is needed too.
    if (const auto& camp = User::Instance().TrainManager->LosAngelesTrain) {
        _message = Fill(Lang::Get(LangID::LosAngeles4amTrainQuestion), {{"{Abilitys}", camp->GetAbilitysName()}});
    }
}

int LosAngeles4amMessage::GetState() const {
    // The feed may still hold this message when its career has been closed.
    const auto training = User::Instance().TrainManager;
    const bool open = training && training->LosAngelesTrain && !training->LosAngelesTrain->IsHandle;
    return open ? MessageState::INIT : MessageState::HANDLED;
}

MedicineMessage::MedicineMessage() : FunctionMessage(MessageType::MEDICINE_MESSAGE) {}

MedicineMessage::MedicineMessage(int count) : MedicineMessage() {
    // Only the counts 1 to 3 have texts; any other leaves the message empty.
    switch (count) {
        case 1: _message = OneOf(LangID::MedicineMessage1_1, LangID::MedicineMessage1_2); break;
        case 2: _message = OneOf(LangID::MedicineMessage2_1, LangID::MedicineMessage2_2); break;
        case 3: _message = OneOf(LangID::MedicineMessage3_1, LangID::MedicineMessage3_2); break;
        default: break;
    }
}
