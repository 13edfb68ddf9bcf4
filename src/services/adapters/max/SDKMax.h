/*
 * Declares the start-up of MAX, which spans two calls: Initialize hands out a task, and the
 * initialization event completes it.
 */
#pragma once

#include "services/adapters/max/IMaxSdk.h"
#include "services/module-layer/SDKManager.h"

namespace Narvo::Client::SDK::Max {

// Starts MAX with the key of the project settings.
class SDKMax : public ISDK, public engine::Object {
public:
    explicit SDKMax(std::shared_ptr<IMaxSdk> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Max"; }
    engine::Task<bool> Initialize() override;

private:
    // May run on a thread other than the main one.
    void OnInitializeCompleted(const SdkConfiguration& configuration);

    std::shared_ptr<IMaxSdk> _sdk;
    // Joins the two: Initialize renews it and returns its task, and OnInitializeCompleted sets the
    // result.
    engine::CompletionSource<bool> _tcs;
};

using SDKMaxFactory = SDKFactory<SDKMax>;

}  // namespace Narvo::Client::SDK::Max
