#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Json.h"
#include "engine/Task.h"

namespace Narvo::Client::SDK {

// What every reply of the account service holds. A reply without a code has failed.
struct RequestResult {
    static constexpr int Unusable = -1;

    explicit RequestResult(const engine::Json& reply);
    bool Succeeded() const { return Code == 0; }

    int Code;
    std::string Msg;
};

// The reply to a sign-in. One without an account id has failed.
struct LoginResult : RequestResult {
    explicit LoginResult(const engine::Json& reply);

    std::string AccountId;
    std::optional<std::string> Session;
};

using BindResult = RequestResult;
using UnbindResult = RequestResult;

struct IsBindResult : RequestResult {
    explicit IsBindResult(const engine::Json& reply);

    bool IsBind;
};

struct FacebookIsBindResult : IsBindResult {
    explicit FacebookIsBindResult(const engine::Json& reply);

    std::optional<std::string> UserId;
    std::optional<std::string> Name;
};

struct GoogleIsBindResult : IsBindResult {
    explicit GoogleIsBindResult(const engine::Json& reply);

    std::optional<std::string> Email;
    std::optional<std::string> Name;
};

// The plain JSON requests that the module layer's services send to the account service.
namespace AccountApi {

std::string Url();

// The manager's session as a member of a request: JSON null while there is none.
engine::Json CurrentSession();

// Yields the reply, or JSON null when the request failed.
engine::Task<engine::Json> Post(const std::string& path, const engine::Json& request);

// Yields the reply as a record. The task fails when the request does.
template <class Result>
engine::Task<Result> Request(std::string path, engine::Json request) {
    const engine::Json reply = co_await Post(path, request);
    if (!reply.is_object()) throw std::runtime_error("The account service gave no readable reply to " + path);
    co_return Result(reply);
}

}  // namespace AccountApi
}  // namespace Narvo::Client::SDK
