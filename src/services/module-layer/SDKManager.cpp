#include "services/module-layer/SDKManager.h"

#include <exception>

#include "engine/Log.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Client::SDK {

namespace Log = engine::Log;

namespace {

// Waits for every task, and only then throws the first failure.
engine::Task<> WhenAll(std::vector<engine::Task<bool>> tasks) {
    std::exception_ptr failure;
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void SDKManager::AddSDKFactory(std::shared_ptr<ISDKFactory> factory) {
    _factories.push_back(std::move(factory));
}

engine::Task<bool> SDKManager::Initialize() {
    Log::Info("===========SDKManager initialize begin============");
    std::vector<std::shared_ptr<ISDK>> sdks;
    sdks.reserve(_factories.size());
    for (const auto& factory : _factories) sdks.push_back(factory->CreateSDK());

    std::vector<engine::Task<bool>> startUps;
    for (const auto& sdk : sdks) {
        Log::Info("Begin initialize " + sdk->Name());
        startUps.push_back(sdk->Initialize());
    }
    co_await WhenAll(startUps);

    bool allReady = true;
    for (std::size_t i = 0; i < sdks.size(); ++i) {
        const bool ready = startUps[i].Result();
        allReady = allReady && ready;
        Log::Info("SDK: {} initialize result: {}", sdks[i]->Name(), Core::StringUtils::ToText(ready));
    }
    Log::Info("===========SDKManager initialize end============");
    co_return allReady;
}

}  // namespace Narvo::Client::SDK
