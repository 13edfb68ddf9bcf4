#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "services/module-layer/Factories.h"

namespace Narvo::Client::SDK {

// The start-up of one outside SDK.
class ISDK {
public:
    virtual ~ISDK() = default;

    virtual std::string Name() const = 0;
    // Yields whether the SDK is ready.
    virtual engine::Task<bool> Initialize() = 0;
};

// Starts all the outside SDKs together, so that loading waits for the slowest and not for their sum.
class SDKManager : public IModule, public ModuleSingleton<SDKManager> {
public:
    static void AddSDKFactory(std::shared_ptr<ISDKFactory> factory);

    // Yields whether every SDK is ready. There is no time-out.
    engine::Task<bool> Initialize();

private:
    static inline std::vector<std::shared_ptr<ISDKFactory>> _factories;
};

}  // namespace Narvo::Client::SDK
