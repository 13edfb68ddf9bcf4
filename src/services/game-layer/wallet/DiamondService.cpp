/*
 * Stores the balance, announces its changes, and implements the wallet that works in memory. That
 * wallet changes the balance through SetDiamond or RaiseDiamond and runs its callbacks before the
 * request returns.
 */
#include "services/game-layer/wallet/DiamondService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"

namespace Narvo::SDK {

using Error = DiamondServiceManager::Error;

void DiamondService::SetDiamond(int value) {
    // The new balance is stored before the event goes out, so a listener that asks for it gets the
    // same number as the argument.
    const int old = std::exchange(_diamond, value);
    engine::Log::Warning("Diamond , old : {} , _diamond : {}", old, value);
    if (value != old) {
        EventManager::Instance().Dispatch(DiamondServiceManager::Event::DiamondChanged, value);
    }
}

void DiamondService::RaiseDiamond(int count) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where it cannot overflow, and then held to the range of int:
    // 2147483000 + 1000 gives 2147483647.
    SetDiamond(
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_diamond} + count, Limits::min(), Limits::max())));
}

void DiamondServiceDefault::TestAddDiamond(int count) {
    RaiseDiamond(count);
}

void DiamondServiceDefault::Sync(int count, Callback callback) {
    SetDiamond(count);
    callback(Error::Succ);
}

void DiamondServiceDefault::Add(int, const std::string&, int count, Callback callback) {
    RaiseDiamond(count);
    callback(Error::Succ);
}

void DiamondServiceDefault::Get(Callback callback) {
    callback(Error::Succ);
}

void DiamondServiceDefault::Cost(const std::string& operateId, int cost, int, CostCallback callback) {
    // A cost equal to the balance is accepted: 50 from 50 leaves 0. A refusal changes nothing.
    if (Diamond() < cost) {
        callback(Error::NoEnougnDiamond, operateId);
        return;
    }
    SetDiamond(Diamond() - cost);
    callback(Error::Succ, operateId);
}

}  // namespace Narvo::SDK
