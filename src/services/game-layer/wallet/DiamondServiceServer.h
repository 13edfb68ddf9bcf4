#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "services/game-layer/wallet/DiamondService.h"

namespace Narvo::SDK::ThirdPart::ServerDiamond {

// The wallet kept by the wallet service. It mirrors the server's balance, trusts only signed replies, and remembers
// the confirmed spends so that a replayed confirmation buys nothing.
class DiamondServiceServer : public DiamondService, public std::enable_shared_from_this<DiamondServiceServer> {
public:
    static constexpr const char* OPERATE_IDS_FILE_NAME = "operate_ids.log";

    static std::string URL();
    static std::string SIGN();

    // Makes a new server wallet the game's wallet.
    static void InitOnRuntime();

    void TestAddDiamond(int count) override;
    void Init() override;
    void Sync(int count, Callback callback) override;
    void Add(int scene, const std::string& operationId, int count, Callback callback) override;
    void Get(Callback callback) override;
    void Cost(const std::string& operateId, int cost, int reason, CostCallback callback) override;

private:
    // Acts on a genuine reply. It refuses the reply by throwing.
    using ReplyHandler = std::function<void(int state, const engine::Json& reply)>;

    void Post(const char* path, const engine::Json& members, ReplyHandler handler, Callback callback);
    ReplyHandler BalanceReader();
    void ConfirmCost(const std::string& operateId, const engine::Json& reply);
    void LoadCostOperateIds();
    void SaveCostOperateIds(const std::string& operateId);

    std::vector<std::string> _confirmedOperateIds;
};

}  // namespace Narvo::SDK::ThirdPart::ServerDiamond
