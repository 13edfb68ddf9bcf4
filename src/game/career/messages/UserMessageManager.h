#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/career/messages/IMessage.h"

struct MessageManagerSaveData;

// The career's inbox: personal messages for the hub's feed, and world news for its news line.
class UserMessageManager {
public:
    // Newest first.
    std::vector<std::shared_ptr<IMessage>> MessageList;
    // Oldest first.
    std::vector<std::shared_ptr<IMessage>> WorldMessageList;
    // It stays on show after its time until other news replaces it.
    std::shared_ptr<IMessage> ShowWorldMessage;
    // When the player was last warned of low stamina.
    std::int64_t SendHpMessageTime = 0;

    // Drops a message whose text is empty.
    void AddMessage(std::shared_ptr<IMessage> message);

    // Builds a message of that kind and files it.
    template <class Kind, class... Args>
    void Add(Args&&... args) {
        AddMessage(std::make_shared<Kind>(std::forward<Args>(args)...));
    }

    void OnTimeChange();
    void CheckRemoveMessage();
    // Drops stale news and posts "NewWorldMessage" with the one to show, a std::shared_ptr<IMessage>.
    void CheckWordMessage();
    void HandleInjuredMessage();
    void HandleInjuredMessageRecovery();

    MessageManagerSaveData PackData() const;
    void LoadData(const std::optional<MessageManagerSaveData>& data);
    static std::shared_ptr<IMessage> CreateMessageFromSaveData(const MessageSaveData& data);
    void Dispose();
};
