/*
 * Builds the career messages whose text is settled when they are made. Many constructors with
 * arguments first delegate to the one without, which sets the type, and then choose a language
 * template and fill in names or numbers. Where no case, ability or config row matches, no text is
 * set, and UserMessageManager::AddMessage drops a message whose content is empty.
 * RefuseRenewMessage also carries a club id, which it has to save and load itself.
 */
#include "game/career/messages/TextMessages.h"

#include <set>
#include <utility>

#include "engine/Strings.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/MessageBase.h"
#include "game/career/messages/MessageText.h"
#include "game/career/player/AbilityMin.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/TimeStamp.h"
#include "game/config/XShake.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/ContractMessageConfig.h"
#include "game/save/PlayModel.h"
#include "game/save/RecordManager.h"
#include "game/save/records/MessageSaveData.h"

using namespace engine;
using MessageText::Fill;

namespace {

// Up to `count` different abilities of the list, drawn at random.
std::string SomeAbilityNames(const std::vector<int>& abilityIds, int count) {
    // Keeps an ability that occurs twice from getting a second chance in the draw: the ids 3, 5, 3
    // put two names into the bucket, both with the same weight.
    std::set<int> seen;
    XShakeBucket<std::string> bucket;
    for (const int id : abilityIds) {
        if (seen.insert(id).second) bucket.AddItem(1, AbilityMin{id}.GetName());
    }
    return Strings::Join(bucket.GetN(count), InternationalLogic::IsChinese() ? "、" : ", ");
}

// A duration for which GetWeekString gives no text reads as zero days, so the placeholder is not
// left with an empty value.
std::string DurationText(std::int64_t seconds) {
    std::string text = TimeStamp::GetWeekString(seconds, 0);
    if (!text.empty()) return text;
    return InternationalLogic::IsChinese() ? "0天" : "0" + Lang::Get(LangID::Day);
}

// Chooses the kind of press text from two questions: whether the contract is a renewal, and
// whether the user is a player or a coach. A contract type other than RENEWAL counts as a new
// signing.
int SigningTrigger(int contractType) {
    const bool renewal = contractType == ContractType::RENEWAL;
    if (PlayModel::IsPlayer()) {
        return renewal ? ContractMessageTriggerType::RENEW_CONTRACT : ContractMessageTriggerType::AGREE_CONTRACT;
    }
    return renewal ? ContractMessageTriggerType::COACH_RENEW_CONTRACT
                   : ContractMessageTriggerType::COACH_AGREE_CONTRACT;
}

// The playoffs are on when a season exists, it is not in its off-season and its list of top clubs
// has been filled. A league without a season therefore counts as outside the playoffs.
bool InPlayoffs(const League& league) {
    const auto season = league.GetNowSeason();
    return season && !season->OffSeason && !season->MLBTop8ClubList.empty();
}

}  // namespace

UserGameEventMessage::UserGameEventMessage(std::string message)
    : TextMessage(MessageType::USER_GAME_EVENT, std::move(message)) {}

TrainMessage::TrainMessage() : TextMessage(MessageType::TRAIN) {}

TrainMessage::TrainMessage(const std::vector<int>& abilitys, const std::vector<int>& levelUpAbilitys) : TrainMessage() {
    // When an ability rose, the report names up to two of those that did and leaves the merely
    // trained ones out. Otherwise it names up to three of the trained ones.
    if (levelUpAbilitys.empty()) {
        _message = Fill(Lang::Get(LangID::TrainNotLevelUpMessage), {{"{abilitys}", SomeAbilityNames(abilitys, 3)}});
    } else {
        _message = Fill(Lang::Get(LangID::TrainLevelUpMessage), {{"{abilitys}", SomeAbilityNames(levelUpAbilitys, 2)}});
    }
}

BanMessage::BanMessage() : TextMessage(MessageType::BAN) {}

BanMessage::BanMessage(const std::string& clubName, BanMessageBanType type) : BanMessage() {
    // A type other than RED_CARD takes the yellow card text.
    const LangID text = type == BanMessageBanType::RED_CARD ? LangID::RedCardBanMessage : LangID::YellowCardBanMessage;
    _message = Fill(Lang::Get(text), {{"{ClubName}", clubName}});
}

StopPTMessage::StopPTMessage() : TextMessage(MessageType::STOP_PT) {}

StopPTMessage::StopPTMessage(const std::string& name) : StopPTMessage() {
    _message = Fill(Lang::Get(LangID::StopPTMessage), {{"{PTName}", name}});
}

TreatmentMessage::TreatmentMessage() : TextMessage(MessageType::TREATMENT) {}

TreatmentMessage::TreatmentMessage(int type, std::int64_t time) : TreatmentMessage() {
    // The time matters just for the conservative treatment; giving up has a fixed text. Another
    // type sets no text, so the message is not filed.
    if (type == TreatmentType::CONSERVATIVE) {
        _message = Fill(Lang::Get(LangID::ConservativeTreatmentMessage), {{"{Time}", DurationText(time)}});
    } else if (type == TreatmentType::GIVE_UP) {
        _message = Lang::Get(LangID::GiveUpTreatmentMessage);
    }
}

LosAngeles4amTrainResultMessage::LosAngeles4amTrainResultMessage() : TextMessage(MessageType::LOS_ANGELES_4AM_TRAIN) {}

LosAngeles4amTrainResultMessage::LosAngeles4amTrainResultMessage(int id, int addon)
    : LosAngeles4amTrainResultMessage() {
    // An id without a config row sets no text, because the template needs the ability's name.
    if (const auto ability = FindConfig<AbilityConfig>(id)) {
        _message = Fill(Lang::Get(LangID::LosAngeles4amTrainResult),
                        {{"{Ability}", ability->name()}, {"{GetExp}", std::to_string(addon)}});
    }
}

InjuredRecoveryMessage::InjuredRecoveryMessage() : TextMessage(MessageType::INJURED_RECOVERY) {}

InjuredRecoveryMessage::InjuredRecoveryMessage(int reason) : InjuredRecoveryMessage() {
    // An operation and a conservative treatment share one text. A reason without a case sets none.
    switch (reason) {
        case Reason::RECOVERY_NATURAL: _message = Lang::Get(LangID::RecoveryNaturalMessage); break;
        case Reason::RECOVERY_OPERATION:
        case Reason::RECOVERY_CONSERVATIVE: _message = Lang::Get(LangID::RecoveryConservativeMessage); break;
        case Reason::RECOVERY_DIAMOND: _message = Lang::Get(LangID::OperationTreatmentMessage); break;
        default: break;
    }
}

RefuseRenewMessage::RefuseRenewMessage() : TextMessage(MessageType::REFUSE_RENEW) {}

// Passes type and text straight to the base, since the text has no placeholders. The club id is
// kept for the badge.
RefuseRenewMessage::RefuseRenewMessage(int clubId)
    : TextMessage(MessageType::REFUSE_RENEW, Lang::Get(LangID::RefuseRenewMessage)), ClubId(clubId) {}

// The badge is derived from ClubId at each call, which is why the id must survive a save.
std::string RefuseRenewMessage::GetIcon() const {
    return ClubIcon(ClubId);
}

// Extends the base record instead of building a new one, so what TextMessage saves is kept. The
// club id travels in Param, and LoadData must read it from the same field.
MessageSaveData RefuseRenewMessage::PackData() const {
    MessageSaveData data = TextMessage::PackData();
    data.Param = ClubId;
    return data;
}

void RefuseRenewMessage::LoadData(const MessageSaveData& data) {
    // The base restores its own part of the record first; leaving this out would bring back the
    // club id alone.
    TextMessage::LoadData(data);
    ClubId = data.Param;
}

AgreeContractMessage::AgreeContractMessage() : TextMessage(MessageType::AGREE_CONTRACT) {}

AgreeContractMessage::AgreeContractMessage(int type, const std::string& clubName, int rank, const std::string& userName)
    : AgreeContractMessage() {
    const auto league = User::Instance().ClubManager->GetLeague();
    // Leaving before a text is chosen is what keeps the press silent, as AddMessage drops the
    // message. Without a league the signing is still reported, with league type 1.
    if (league && InPlayoffs(*league)) return;
    // The templates tell the big league (2) from all others (1).
    const int leagueType = league && league->Lid == GameConst::LEAGUE_MLB ? 2 : 1;
    // Draws one of the config rows that fit the trigger, the rank and the league type. Without a
    // fitting row no text is set.
    if (const auto row = ConfigManger::Instance().GetTable<ContractMessageConfigTable>()->GetRandConfig(
            SigningTrigger(type), rank, leagueType)) {
        // The same name fills {name} and {coach}, so a template may use either for the person who
        // signs.
        _message = Fill(row->Lang(), {{"{club}", clubName}, {"{name}", userName}, {"{coach}", userName}});
    }
}

ClassOverMessage::ClassOverMessage(int lanId) : TextMessage(MessageType::COACH_FIRE, Lang::Get(lanId)) {}

// A last coach id of 0 means that no coach has been played yet, which selects the first-time text.
// MessageFactory uses this constructor too, so the lookup also runs while a save is loaded.
PlayerRetireMessage::PlayerRetireMessage() : TextMessage(MessageType::PLAYER_RETIRE) {
    const bool hasCoached = RecordManager::Instance().GetLastPlayedCoachId() != 0;
    _message = Lang::Get(hasCoached ? LangID::PlayerRetireMessage : LangID::PlayerRetireFirstMessage);
}

ClubBattlePlayerShowMessage::ClubBattlePlayerShowMessage() : TextMessage(MessageType::CLUB_BATTLE_PLAYER_SHOW) {}

ClubBattlePlayerShowMessage::ClubBattlePlayerShowMessage(double aveScore, int resultType)
    : ClubBattlePlayerShowMessage() {
    // An average of exactly 8 still gets the good text; 8.1 gets the excellent one. The result of
    // the match then decides which pair of texts is compared.
    const auto praise = [aveScore](LangID good, LangID excellent) {
        return Lang::Get(aveScore <= 8 ? good : excellent);
    };
    if (resultType == BattleResultType::WIN) {
        _message = praise(LangID::ClubBattlePlayerGoodWin, LangID::ClubBattlePlayerExcellentWin);
    } else if (resultType == BattleResultType::DRAW) {
        _message = praise(LangID::ClubBattlePlayerGoodDraw, LangID::ClubBattlePlayerExcellentDraw);
    } else if (resultType == BattleResultType::LOSE) {
        _message = praise(LangID::ClubBattlePlayerGoodLose, LangID::ClubBattlePlayerExcellentLose);
    }
}

// The text needs no arguments, so one constructor serves both a new message and the blank for
// loading.
LockerRoomRiotResultMessage::LockerRoomRiotResultMessage()
    : TextMessage(MessageType::LOCKER_ROOM_RIOT_RESULT, Lang::Get(LangID::LockerRoomRiotResultMessage)) {}

CollectiveTalkResultMessage::CollectiveTalkResultMessage()
    : TextMessage(MessageType::COLLECTIVE_TALK_RESULT, Lang::Get(LangID::CollectiveTalkResultMessage)) {}

MakeTroubleFireMessage::MakeTroubleFireMessage() : TextMessage(MessageType::MAKE_TROUBLE_FIRE) {}

MakeTroubleFireMessage::MakeTroubleFireMessage(const std::string& clubName) : MakeTroubleFireMessage() {
    _message = Fill(Lang::Get(LangID::MakeTroubleFireMessage), {{"{ClubName}", clubName}});
}

BattleTacticsFormationMessage::BattleTacticsFormationMessage()
    : TextMessage(MessageType::BATTLE_TACTICS_FORMATION_MESSAGE, Lang::Get(LangID::BattleTacticsFormationMessage)) {}
