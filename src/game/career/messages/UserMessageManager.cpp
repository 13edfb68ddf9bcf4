/*
 * Files career messages, removes them when their time is up and converts them to and from save
 * records. AddMessage sorts a message into the personal list or the world news by its type.
 * OnTimeChange then expires both lists and draws the news to show, and the event manager tells
 * listeners about the changes. Loading rebuilds the objects through MessageFactory and does not
 * pass through AddMessage.
 */
#include "game/career/messages/UserMessageManager.h"

#include <utility>

#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/IMessage.h"
#include "game/career/messages/MessageFactory.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/save/records/MessageSaveData.h"

namespace {

using Messages = std::vector<std::shared_ptr<IMessage>>;

// The removal time itself already counts as expired: a message due at 1000 goes when NowTime is
// 1000.
bool HasExpired(const std::shared_ptr<IMessage>& message) {
    return GameTime::NowTime >= message->GetRemoveTime();
}

// Calls the given method on the injuries that are still in INIT, so one that was already dealt
// with is not closed twice. The refresh event goes out even if none was open.
void CloseOpenInjuries(const Messages& messages, void (InjuredMessage::*close)()) {
    for (const auto& message : messages) {
        auto* injury = dynamic_cast<InjuredMessage*>(message.get());
        if (injury && injury->GetState() == MessageState::INIT) (injury->*close)();
    }
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
}

std::vector<MessageSaveData> Pack(const Messages& messages) {
    std::vector<MessageSaveData> records;
    for (const auto& message : messages) records.push_back(message->PackData());
    return records;
}

// Skips records whose type the factory does not make and keeps the order of the rest. AddMessage
// would put each record in front and so reverse the personal list.
Messages Unpack(const std::vector<MessageSaveData>& records) {
    Messages messages;
    for (const auto& record : records) {
        if (auto message = UserMessageManager::CreateMessageFromSaveData(record))
            messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace

void UserMessageManager::AddMessage(std::shared_ptr<IMessage> message) {
    if (!message || message->GetContent().empty()) return;
    if (message->GetMessageType() == MessageType::WORLD) {
        WorldMessageList.push_back(std::move(message));
    } else {
        message->SetAnimator();
        MessageList.insert(MessageList.begin(), std::move(message));
    }
}

void UserMessageManager::OnTimeChange() {
    CheckRemoveMessage();
    CheckWordMessage();
}

void UserMessageManager::CheckRemoveMessage() {
    if (std::erase_if(MessageList, HasExpired) > 0) Narvo::EventManager::Instance().Dispatch("RemoveMessage");
}

void UserMessageManager::CheckWordMessage() {
    // Expiry comes before the draw, so news that has run out cannot be picked again.
    std::erase_if(WorldMessageList, HasExpired);
    XShakeBucket<std::shared_ptr<IMessage>> bucket;
    for (const auto& message : WorldMessageList) bucket.AddItem(1, message);
    // With no news left the draw is empty and the previous item stays, and the event below
    // announces it again.
    if (auto drawn = bucket.GetOne()) ShowWorldMessage = std::move(drawn);
    if (ShowWorldMessage) Narvo::EventManager::Instance().Dispatch("NewWorldMessage", ShowWorldMessage);
}

void UserMessageManager::HandleInjuredMessage() {
    CloseOpenInjuries(MessageList, &InjuredMessage::Handle);
}

void UserMessageManager::HandleInjuredMessageRecovery() {
    CloseOpenInjuries(MessageList, &InjuredMessage::HandleRecovery);
}

MessageManagerSaveData UserMessageManager::PackData() const {
    MessageManagerSaveData data;
    data.MessageList = Pack(MessageList);
    data.WorldMessageList = Pack(WorldMessageList);
    // The news on show is saved on its own because it may already have expired out of
    // WorldMessageList.
    if (ShowWorldMessage) data.ShowWorldMessage = ShowWorldMessage->PackData();
    data.SendHpMessageTime = SendHpMessageTime;
    return data;
}

void UserMessageManager::LoadData(const std::optional<MessageManagerSaveData>& data) {
    // Without saved data the manager keeps its present state.
    if (!data) return;
    MessageList = Unpack(data->MessageList);
    WorldMessageList = Unpack(data->WorldMessageList);
    // This makes an object of its own, separate from the one that the list may hold for the same
    // news.
    if (data->ShowWorldMessage) ShowWorldMessage = CreateMessageFromSaveData(*data->ShowWorldMessage);
    SendHpMessageTime = data->SendHpMessageTime;
}

std::shared_ptr<IMessage> UserMessageManager::CreateMessageFromSaveData(const MessageSaveData& data) {
    auto message = MessageFactory::Create(data.Type);
    if (message) message->LoadData(data);
    return message;
}

// Assigning a fresh manager resets the lists, the news on show and the stamina warning time
// together, and covers fields added later.
void UserMessageManager::Dispose() {
    *this = {};
}
