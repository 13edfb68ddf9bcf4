/*
 * Maps the type number of a saved message to a blank object of the matching kind.
 * UserMessageManager::CreateMessageFromSaveData calls this with the record's Type and then hands
 * the record to the new object's LoadData, so what leaves here does not hold its saved state yet.
 * A kind that should survive a save needs a case here as well as a constructor without arguments.
 */
#include "game/career/messages/MessageFactory.h"

#include "game/career/messages/BattleMessages.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/IMessage.h"
#include "game/career/messages/MessageBase.h"
#include "game/career/messages/TextMessages.h"
#include "game/config/GameConst.h"

std::shared_ptr<IMessage> MessageFactory::Create(int type) {
    switch (type) {
        case MessageType::CONTRACT: return std::make_shared<ContractMessage>();
        case MessageType::USER_GAME_EVENT: return std::make_shared<UserGameEventMessage>();
        case MessageType::BATTLE: return std::make_shared<BattleMessage>();
        // The kinds of world news have no case of their own. Their records become the base class,
        // so an override such as the four weeks of WorldHonorMessage no longer applies after
        // loading.
        case MessageType::WORLD: return std::make_shared<WorldMessage>();
        case MessageType::INJURED: return std::make_shared<InjuredMessage>();
        case MessageType::HP_NOT_ENOUGH: return std::make_shared<HpNotEnoughMessage>();
        case MessageType::TRAIN: return std::make_shared<TrainMessage>();
        case MessageType::BAN: return std::make_shared<BanMessage>();
        case MessageType::STOP_PT: return std::make_shared<StopPTMessage>();
        case MessageType::TREATMENT: return std::make_shared<TreatmentMessage>();
        case MessageType::LOS_ANGELES_4AM: return std::make_shared<LosAngeles4amMessage>();
        case MessageType::LOS_ANGELES_4AM_TRAIN: return std::make_shared<LosAngeles4amTrainResultMessage>();
        case MessageType::INJURED_RECOVERY: return std::make_shared<InjuredRecoveryMessage>();
        case MessageType::REFUSE_RENEW: return std::make_shared<RefuseRenewMessage>();
        case MessageType::AGREE_CONTRACT: return std::make_shared<AgreeContractMessage>();
        // This constructor already chooses a text from the records, so the object is not quite
        // blank before LoadData runs.
        case MessageType::PLAYER_RETIRE: return std::make_shared<PlayerRetireMessage>();
        case MessageType::CLUB_BATTLE_PLAYER_SHOW: return std::make_shared<ClubBattlePlayerShowMessage>();
        case MessageType::LOCKER_ROOM_RIOT_RESULT: return std::make_shared<LockerRoomRiotResultMessage>();
        case MessageType::COLLECTIVE_TALK_RESULT: return std::make_shared<CollectiveTalkResultMessage>();
        case MessageType::MAKE_TROUBLE_FIRE: return std::make_shared<MakeTroubleFireMessage>();
        case MessageType::BATTLE_TACTICS_FORMATION_MESSAGE: return std::make_shared<BattleTacticsFormationMessage>();
        case MessageType::MEDICINE_MESSAGE: return std::make_shared<MedicineMessage>();
        // COACH_FIRE, the type of ClassOverMessage, ends here. The empty pointer tells the loader
        // to leave the record out.
        default: return nullptr;
    }
}
