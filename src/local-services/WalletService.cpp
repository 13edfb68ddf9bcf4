/*
 * Turns a signed wallet request into a signed reply. `Answer` leads each request through `Read`,
 * which opens and checks the message, then `Apply`, which calls the store, and finally `Reply`,
 * which seals the result. Errors while reading become Refused, and errors while applying become
 * Unavailable, so the caller gets a state in both cases. The store may be absent for the whole
 * life of the service, which shows only when an operation is applied.
 */
#include "local-services/WalletService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/WalletEnvelope.h"

using engine::Json;
using Narvo::WalletEnvelope;
namespace JsonMembers = Narvo::JsonMembers;

// What `Read` takes from a message. `OperateId` stays empty for Sync and Get, and `Count` stays 0
// for Get.
struct WalletService::Request {
    std::string Account;
    std::string OperateId;
    int Count = 0;
    std::optional<std::string> Ext;
};

namespace {

std::string ReadId(const Json& message, const char* key) {
    std::string id = JsonMembers::Text(message, key);
    if (id.empty()) throw std::runtime_error(fmt::format("\"{}\" is empty", key));
    return id;
}

int ReadCount(const Json& message, const char* key) {
    const int count = JsonMembers::Int(message, key);
    // Both ends are allowed: 0 and 1,000,000 pass, -1 and 1,000,001 do not. A negative cost could
    // otherwise work as a gain.
    if (count < 0 || count > WalletService::MaxCount)
        throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    return count;
}

}  // namespace

WalletService::WalletService(const std::filesystem::path& file, int openingBalance, std::string signKey)
    : _signKey(std::move(signKey)) {
    try {
        _store.emplace(file, openingBalance);
    } catch (const std::exception& error) {
        // The exception ends here, so the service is still built, with `_store` empty, and can
        // answer requests.
        engine::Log::Failure(fmt::format("The wallet cannot be opened: {}", error.what()));
    }
}

std::string WalletService::Answer(Operation operation, std::string_view body) {
    Request request;
    try {
        request = Read(operation, body);
    } catch (const std::exception& error) {
        // `Read` threw before anything was assigned, so the request is still blank: the reply has
        // an empty account and neither "ext" nor a balance.
        return Reply(State::Refused, error.what(), request);
    }

    try {
        const auto [verdict, balance] = Apply(operation, request);
        using enum WalletStore::Verdict;
        if (verdict == NotEnough) return Reply(State::NotEnough, "Not enough diamonds", request, balance);
        if (verdict == TooMany) return Reply(State::Refused, "The wallet is full", request, balance);
        // A spend is sent again when its reply was lost, and must then succeed for the player to get what was paid for.
        if (verdict == Repeated && operation == Operation::Add)
            return Reply(State::AlreadyAdded, "Already added", request, balance);
        // A repeated Cost ends up here too, with the same state as the first one.
        return Reply(State::Done, "OK", request, balance);
    } catch (const std::exception& error) {
        // The details go to the log only; the game gets a fixed text.
        engine::Log::Failure(fmt::format("The wallet cannot be used: {}", error.what()));
        return Reply(State::Unavailable, "The wallet is unavailable", request);
    }
}

WalletService::Request WalletService::Read(Operation operation, std::string_view body) const {
    if (body.size() > MaxRequestBytes) throw std::runtime_error("The request is too long");
    // The envelope is opened with the key before any field is read, so no value is taken from a
    // message that fails to open.
    const Json message = WalletEnvelope::Open(WalletEnvelope::Direction::Request, body, _signKey);
    Request request;
    request.Account = ReadId(message, "account_id");
    request.Ext = JsonMembers::FindText(message, "ext");
    // A Cost carries its amount as "cost", Sync and Add as "count". Get has none, so a missing
    // amount is no error there.
    if (operation != Operation::Get)
        request.Count = ReadCount(message, operation == Operation::Cost ? "cost" : "count");
    if (operation == Operation::Cost || operation == Operation::Add) request.OperateId = ReadId(message, "operate_id");
    return request;
}

WalletStore::Outcome WalletService::Apply(Operation operation, const Request& request) {
    // `Answer` catches this and replies with Unavailable, on each request for as long as the store
    // is missing.
    if (!_store) throw std::runtime_error("its file is not open");
    switch (operation) {
        case Operation::Sync: return _store->Sync(request.Account, request.Count);
        case Operation::Cost: return _store->Cost(request.Account, request.OperateId, request.Count);
        case Operation::Add: return _store->Add(request.Account, request.OperateId, request.Count);
        // Get leaves the switch for the return below it, so that every path gives an outcome.
        case Operation::Get: break;
    }
    return _store->Get(request.Account);
}

std::string WalletService::Reply(State state, std::string_view message, const Request& request,
                                 std::optional<int> balance) const {
    Json reply{
        {"state", state}, {"msg", message}, {"time", engine::Clock::UnixSeconds()}, {"account_id", request.Account}};
    // Tests whether there is a balance, not its value, so a balance of 0 is still sent.
    if (balance) reply["count"] = *balance;
    if (request.Ext) reply["ext"] = *request.Ext;
    return WalletEnvelope::Seal(WalletEnvelope::Direction::Reply, reply, _signKey);
}
