#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "framework/core/Singleton.h"
#include "game/career/IAPOperation.h"

// The one door through which diamonds are spent. Only a spend that the wallet confirms reaches the feature.
class IAPManager : public ComponentSingleton<IAPManager> {
public:
    using Callback = std::function<void()>;

    // At most one of the callbacks runs, perhaps before this returns; either may be empty.
    // Neither runs when the career that asked has been closed in the meantime.
    void Buy(IAPOperation operation, int cost, Callback success, Callback failed = nullptr);

    // Makes a new id for a spend of this kind and keeps it as the kind's pending one.
    std::string GetOperationId(IAPOperation operation);
    engine::Routine PrepareShowNetworkDelayUI(float delay, bool showProcessing);

private:
    struct Spend;

    void OnReply(const Spend& spend, int code, const std::string& operationId);

    // A failed spend is repeated under the same id, so that the wallet cannot charge it twice.
    std::map<IAPOperation, std::string> _pendingIds;
};
