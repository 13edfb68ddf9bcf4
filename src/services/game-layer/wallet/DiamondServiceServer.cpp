/*
 * Keeps the player's diamonds on a wallet server and holds a local copy of the balance. Sync, Add,
 * Get and Cost all go through Post, which seals the request, opens the reply, runs a handler on it
 * and then calls back with the state. The handlers take the balance from the server's count and
 * don't work it out themselves. Spending is also tracked by operation id: Init loads the confirmed
 * ids from an encrypted file, and ConfirmCost refuses an id that is already among them.
 */
#include "services/game-layer/wallet/DiamondServiceServer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/StorageManager.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/WalletEnvelope.h"
#include "framework/core/crypto/DesEncryptor.h"
#include "framework/core/time/TimeUtils.h"
#include "services/GameLink.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"

namespace Narvo::SDK::ThirdPart::ServerDiamond {

using engine::Json;
namespace Log = engine::Log;
using Error = DiamondServiceManager::Error;

namespace {

constexpr int TimeoutSeconds = 10;

// Checks the members that every reply carries, and gives its state.
int ReadState(const Json& reply) {
    const int state = JsonMembers::Int(reply, "state");
    const std::string message = JsonMembers::Text(reply, "msg");
    // The results of these two calls are dropped; they are made for the check alone.
    JsonMembers::Int64(reply, "time");
    JsonMembers::Text(reply, "account_id");
    Log::Info("State: {}, Msg: {}", state, message);
    return state;
}

}  // namespace

std::string DiamondServiceServer::URL() {
    return Settings::Current().WalletHost;
}

std::string DiamondServiceServer::SIGN() {
    return Settings::Current().SignKey;
}

void DiamondServiceServer::InitOnRuntime() {
    // The service must be owned by a shared_ptr, because Post calls shared_from_this. The manager
    // runs Init on the service it holds when it starts, so the swap has to come before that for
    // the saved ids to be loaded.
    DiamondServiceManager::Instance().SetDiamondServiceHandler(std::make_shared<DiamondServiceServer>());
}

void DiamondServiceServer::TestAddDiamond(int count) {
    Log::Info("=== count : {}", count);
    // Changes the local copy only. The next balance from the server replaces it.
    RaiseDiamond(count);
}

void DiamondServiceServer::Init() {
    LoadCostOperateIds();
}

void DiamondServiceServer::Sync(int count, Callback callback) {
    // The handler does nothing, so the local balance stays as it is and only the callback learns
    // the result. The wallet in memory, by contrast, takes the count as its balance.
    Post(
        "/diamond/sync", {{"count", count}, {"time", TimeUtils::Now()}}, [](int, const Json&) {}, std::move(callback));
}

void DiamondServiceServer::Add(int scene, const std::string& operationId, int count, Callback callback) {
    const Json members{{"count", count}, {"operate_id", operationId}, {"scene", scene}, {"time", TimeUtils::Now()}};
    Post("/diamond/add", members, BalanceReader(), std::move(callback));
}

void DiamondServiceServer::Get(Callback callback) {
    Post("/diamond/get", {{"time", TimeUtils::Now()}}, BalanceReader(), std::move(callback));
}

void DiamondServiceServer::Cost(const std::string& operateId, int cost, int reason, CostCallback callback) {
    // The id goes out a second time as "ext", which ConfirmCost expects to find unchanged in the
    // reply.
    const Json members{
        {"cost", cost}, {"reason", reason}, {"operate_id", operateId}, {"time", TimeUtils::Now()}, {"ext", operateId}};
    auto confirm = [this, operateId](int state, const Json& reply) {
        if (state == Error::Succ) {
            ConfirmCost(operateId, reply);
        } else {
            // Nothing is spent locally in this case, and the state still reaches the caller
            // through the callback.
            Log::Error("Invalid Response State");
        }
    };
    Post("/diamond/cost", members, confirm, [operateId, callback](int result) { callback(result, operateId); });
}

void DiamondServiceServer::Post(const char* path, const Json& members, ReplyHandler handler, Callback callback) {
    Json request{{"package_name", engine::Application::Info().Identifier},
                 {"account_id", JsonMembers::TextOrNull(GameLink::AccountId())}};
    // The request's own members are merged last and replace common ones of the same name.
    request.update(members);

    // The handler points into this service, which may be replaced while the request is under way.
    auto read = [keepAlive = shared_from_this(), handler](const std::string& response) {
        // A reply that cannot be opened, a failed check or a handler that throws all end as
        // Unknown, so the caller still gets its result. The callback runs outside this block, so
        // an exception of its own is not taken for a bad reply.
        try {
            const Json reply = WalletEnvelope::Open(WalletEnvelope::Direction::Reply, response, SIGN());
            const int state = ReadState(reply);
            handler(state, reply);
            return state;
        } catch (const std::exception& error) {
            Log::Failure(fmt::format("Catch Exception: {}", error.what()));
            return Error::Unknown;
        }
    };
    // A request that failed gives Unknown without its text being read. Through the manager, an Add
    // that ends so is listed as a failed credit.
    HttpService::Instance().AsyncPost(
        URL() + path, WalletEnvelope::Seal(WalletEnvelope::Direction::Request, request, SIGN()),
        [read, callback](bool ok, const std::string& response) { callback(ok ? read(response) : Error::Unknown); },
        TimeoutSeconds);
}

DiamondServiceServer::ReplyHandler DiamondServiceServer::BalanceReader() {
    // The bare this stays valid because Post's keepAlive holds the service until the reply has
    // been read.
    return [this](int state, const Json& reply) {
        if (state == Error::Succ) {
            SetDiamond(JsonMembers::Int(reply, "count"));
        }
    };
}

void DiamondServiceServer::ConfirmCost(const std::string& operateId, const Json& reply) {
    // A reply without "ext" fails too, since an empty optional equals no string.
    if (JsonMembers::FindText(reply, "ext") != operateId) {
        throw std::runtime_error("Check Operate Id Failed!");
    }
    // This comes before any change, so a repeated confirmation alters neither the balance nor the
    // list. The exception makes Post report Unknown.
    if (std::ranges::find(_confirmedOperateIds, operateId) != _confirmedOperateIds.end()) {
        throw std::runtime_error("Operate Id Exist!");
    }
    SetDiamond(JsonMembers::Int(reply, "count"));
    SaveCostOperateIds(operateId);
}

void DiamondServiceServer::LoadCostOperateIds() {
    auto& storage = StorageManager::Instance();
    const auto bytes = storage.Exists(OPERATE_IDS_FILE_NAME) ? storage.LoadBytes(OPERATE_IDS_FILE_NAME) : std::nullopt;
    // Without a file, or with one that gives no bytes, the list simply starts empty.
    if (!bytes) {
        return;
    }
    try {
        // Decryption and splitting are done once, before the first pass of the loop, so text that
        // cannot be deciphered adds no ids.
        for (auto& line :
             engine::Strings::Split(DesEncryptor::DecryptToString(*bytes, Settings::Current().DesKey), '\n')) {
            _confirmedOperateIds.push_back(std::move(line));
        }
    } catch (const std::exception& error) {
        Log::Error("{} cannot be deciphered and starts empty: {}", OPERATE_IDS_FILE_NAME, error.what());
    }
}

void DiamondServiceServer::SaveCostOperateIds(const std::string& operateId) {
    // The list in memory is extended first, so a repeat is refused in this session even if the
    // file is not written.
    _confirmedOperateIds.push_back(operateId);
    // The diamonds are spent by now, so the player gets the purchase even when the file cannot be written. It is
    // written behind the frames, for a purchase not to wait for the disk.
    try {
        // The whole list is written each time, one id to a line, which is the form that
        // LoadCostOperateIds splits.
        const std::string lines = fmt::to_string(fmt::join(_confirmedOperateIds, "\n"));
        // Encryption happens here and now, and only the finished bytes wait for the disk, so later
        // additions to the list don't touch them.
        StorageManager::Instance().StoreLater(OPERATE_IDS_FILE_NAME,
                                              DesEncryptor::Encrypt(lines, Settings::Current().DesKey));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Narvo::SDK::ThirdPart::ServerDiamond
