#pragma once

#include <string>

#include "engine/JsonFwd.h"
#include "engine/Task.h"

namespace Narvo::Client::SDK {

// One way of signing in. A service that succeeds writes the account id and the session into the manager itself.
class IAccountService {
public:
    virtual ~IAccountService() = default;

    // The key under which the manager files the service.
    virtual std::string Name() const = 0;
    // False where the outside SDK that it needs is missing.
    virtual bool IsAvailable() const { return true; }
    // Without troubling the player, where the service can do that.
    virtual engine::Task<bool> SilentLogin() = 0;
    virtual engine::Task<bool> Login() = 0;
    virtual engine::Task<bool> Logout() = 0;
    // Ties the current account to this service's identity.
    virtual engine::Task<bool> Bind() = 0;
    virtual engine::Task<bool> Unbind() = 0;
    // The bound identity, or JSON null.
    virtual engine::Task<engine::Json> IsBind() = 0;
};

}  // namespace Narvo::Client::SDK
