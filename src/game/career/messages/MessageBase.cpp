/*
 * Implements what the message kinds share: the creation time, the expiry, saving and loading,
 * icons and state labels. Subclasses hand their type and text to the constructor, and override the
 * state or icon where theirs depends on something else.
 */
#include "game/career/messages/MessageBase.h"

#include <utility>

#include "game/career/GameTime.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/RecordManager.h"
#include "game/save/records/MessageSaveData.h"

// Stamps the message with the current game time; LoadData later replaces the stamp with the saved
// one.
MessageBase::MessageBase(int type, std::string message)
    : _message(std::move(message)), _type(type), _ctime(GameTime::NowTime) {}

std::string MessageBase::GetTime() const {
    return TimeStamp::GetUnixTimeString(_ctime, "yyyy/MM/dd HH:mm:ss");
}

std::int64_t MessageBase::GetRemoveTime() const {
    return _ctime + 4 * GameConst::DAY;
}

MessageSaveData MessageBase::PackData() const {
    // The stored _state is packed, not the result of GetState(), which some kinds compute. The
    // animator state isn't saved.
    return {.Message = _message, .Type = _type, .Ctime = _ctime, .State = _state};
}

// The type isn't restored, so the object must already have been built as the right kind. A record
// without a text loads as an empty one.
void MessageBase::LoadData(const MessageSaveData& data) {
    _message = data.Message.value_or("");
    _ctime = data.Ctime;
    _state = data.State;
}

std::string PersonalMessage::GetIcon() const {
    return ResPath::MESSAGE_ICON + std::to_string(GetMessageType());
}

std::int64_t PersonalMessage::GetRemoveTime() const {
    // Shortens the four days of the base class to one, counted in game time from the creation.
    return GetCtime() + GameConst::DAY;
}

std::string PersonalMessage::ClubIcon(int clubId) {
    const auto club = FindConfig<ClubConfig>(clubId);
    return club ? ResPath::CLUB_ICON + club->icon : "";
}

TextMessage::TextMessage(int type, std::string message) : PersonalMessage(type, std::move(message)) {}

int TextMessage::GetShowType() const {
    return MessageShowType::TEXT;
}

int TextMessage::GetState() const {
    // Constant, whatever _state a save brought back.
    return MessageState::INIT;
}

std::string TextMessage::GetStateText() const {
    return Lang::Get(LangID::None);
}

FunctionMessage::FunctionMessage(int type, std::string message) : PersonalMessage(type, std::move(message)) {
    _state = MessageState::INIT;
}

int FunctionMessage::GetShowType() const {
    return MessageShowType::FUNCTION;
}

std::string FunctionMessage::GetStateText() const {
    // Goes through the virtual GetState(), so a kind that computes its state gets the matching
    // label without overriding this.
    return Lang::Get(GetState() == MessageState::INIT ? LangID::NeedProcesse : LangID::Processed);
}

void FunctionMessage::Handle() {
    // The state must change before the save, or the record would still hold the message as open.
    _state = MessageState::HANDLED;
    RecordManager::Instance().SaveRecord();
}

WorldMessage::WorldMessage(std::string message) : MessageBase(MessageType::WORLD, std::move(message)) {}

int WorldMessage::GetShowType() const {
    return MessageShowType::WORLD;
}

int WorldMessage::GetState() const {
    // News asks for no action, so it counts as handled from the start.
    return MessageState::HANDLED;
}

std::string WorldMessage::GetStateText() const {
    return Lang::Get(LangID::None);
}
