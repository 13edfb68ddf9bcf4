#pragma once

#include "engine/Task.h"
#include "services/game-layer/account/ThirdLoginType.h"

// Links outside accounts to the local one, through the account service. A refusal shows a toast and yields false.
namespace AccountLinking {

// After an outside sign-in. Without a local account, this adopts the one that the service has for that user, or
// else makes a new one. Throws when the user's id or name is missing, or the saves can't be loaded.
engine::Task<bool> Bind(Narvo::SDK::ThirdLoginType type, Narvo::SDK::ThirdUserInfo info);

// Whether both ids that Unbind needs are known.
bool CanUnbind(Narvo::SDK::ThirdLoginType type);
engine::Task<bool> Unbind(Narvo::SDK::ThirdLoginType type);

}  // namespace AccountLinking
