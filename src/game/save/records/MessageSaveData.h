#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// One message of the inbox.
struct MessageSaveData {
    std::optional<std::string> Message;  // the text as it was rendered when the message was made
    int Type = 0;
    std::int64_t Ctime = 0;
    int Param = 0;  // a contract or club id, for the kinds that have one
    int State = 0;

    static constexpr auto Fields = std::tuple{
        Field{"Message", &MessageSaveData::Message}, Field{"Type", &MessageSaveData::Type},
        Field{"Ctime", &MessageSaveData::Ctime},     Field{"Param", &MessageSaveData::Param},
        Field{"State", &MessageSaveData::State},
    };
};

// The inbox.
struct MessageManagerSaveData {
    SaveList<MessageSaveData> MessageList;
    SaveList<MessageSaveData> WorldMessageList;
    std::optional<MessageSaveData> ShowWorldMessage;
    std::int64_t SendHpMessageTime = 0;

    static constexpr auto Fields = std::tuple{
        Field{"MessageList", &MessageManagerSaveData::MessageList},
        Field{"WorldMessageList", &MessageManagerSaveData::WorldMessageList},
        Field{"ShowWorldMessage", &MessageManagerSaveData::ShowWorldMessage},
        Field{"SendHpMessageTime", &MessageManagerSaveData::SendHpMessageTime},
    };
};
