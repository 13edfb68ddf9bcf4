#pragma once

#include <memory>

#include "engine/Task.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "services/module-layer/Factories.h"

namespace Narvo::Client::SDK {

// A store's prompt to rate the game. What the player does there is never reported back.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void Review() = 0;
};

// Stands where there is no store.
class ReviewServiceEditor : public IReviewService {
public:
    void Review() override {}
};

using ReviewServiceEditorFactory = ReviewServiceFactory<ReviewServiceEditor>;

// Asks the store to show its review prompt.
class ReviewServiceManager : public IModule, public ModuleSingleton<ReviewServiceManager> {
public:
    static void SetReviewServiceFactory(std::shared_ptr<IReviewServiceFactory> factory);

    engine::Task<bool> Initialize();

    // Throws before Initialize.
    void Review();

private:
    std::shared_ptr<IReviewService> _reviewService;
};

}  // namespace Narvo::Client::SDK
