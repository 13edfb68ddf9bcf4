#pragma once

#include <memory>

#include "game/career/messages/IMessage.h"

// Makes the message that a saved one is loaded into.
class MessageFactory {
public:
    // Empty for a type that does not come back from a save.
    static std::shared_ptr<IMessage> Create(int type);
};
