#pragma once

#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "services/game-layer/wallet/DiamondService.h"

namespace Narvo::SDK {

// The game's one door to the diamond wallet. Any callback may be empty.
class DiamondServiceManager : public NarvoSingleton<DiamondServiceManager> {
public:
    // Results of wallet requests. Any other value is a state of the server, passed on as it came.
    struct Error {
        static constexpr int Unknown = -1;
        static constexpr int Succ = 0;
        static constexpr int Timeout = 1;
        static constexpr int NoEnougnDiamond = 103;
        static constexpr int AlreadyAdded = 107;
    };

    struct Event {
        // Its one argument is the new balance.
        static constexpr const char* DiamondChanged = "__DiamondChanged";
    };

    // The preference that lists failed credits, as scene:operationId:count joined by "|".
    static constexpr const char* DiamondReplaceKey = "___DiamondReplace__";

    int Diamond() const { return _service->Diamond(); }
    bool CanCost(int cost) const { return Diamond() >= cost; }
    void ResetLocalDiamond() { _service->ResetLocalDiamond(); }
    void TestAddDiamond(int addNum) { _service->TestAddDiamond(addNum); }

    void Sync(int count, DiamondService::Callback callback);
    void Get(DiamondService::Callback callback);
    void Cost(const std::string& operateId, int cost, int reason, DiamondService::CostCallback callback);
    void Add(int scene, const std::string& operationId, int count, DiamondService::Callback callback = {});

    void SetDiamondServiceHandler(std::shared_ptr<DiamondService> service) { _service = std::move(service); }

    // Uploads the log once ten credits have failed, for support to look into. Failed credits are never sent again.
    void CheckDiamondReplace();

protected:
    void WhenStarted() override;

private:
    std::shared_ptr<DiamondService> _service = std::make_shared<DiamondServiceDefault>();
};

}  // namespace Narvo::SDK
