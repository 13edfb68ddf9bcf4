#pragma once

#include <optional>
#include <string>

#include "engine/Task.h"

namespace Narvo::Client::SDK::GoogleAccount {

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool UseGameSignIn = false;
    bool RequestEmail = false;
    bool RequestIdToken = false;
};

struct GoogleUser {
    std::string IdToken;
};

// What the adapter needs of Google's sign-in.
class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    virtual bool IsAvailable() const { return true; }
    // The task fails when the player cancels or the sign-in fails.
    virtual engine::Task<GoogleUser> SignIn() = 0;
    virtual void SignOut() = 0;

    // Used by every sign-in; none until the adapter sets it.
    std::optional<GoogleSignInConfiguration> Configuration;
};

}  // namespace Narvo::Client::SDK::GoogleAccount
