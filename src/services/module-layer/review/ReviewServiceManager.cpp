/*
 * Gets a review service from the current factory and passes review requests to it. A store's
 * factory must be set before Initialize, which creates the service; Review can be called after
 * that.
 */
#include "services/module-layer/review/ReviewServiceManager.h"

#include "engine/Log.h"

namespace Narvo::Client::SDK {

namespace Log = engine::Log;

namespace {

std::shared_ptr<IReviewServiceFactory>& Factory() {
    static std::shared_ptr<IReviewServiceFactory> factory = std::make_shared<ReviewServiceEditorFactory>();
    return factory;
}

}  // namespace

void ReviewServiceManager::SetReviewServiceFactory(std::shared_ptr<IReviewServiceFactory> factory) {
    Factory() = std::move(factory);
}

engine::Task<bool> ReviewServiceManager::Initialize() {
    Log::Info("ReviewServiceManager Init Begin ...");
    _reviewService = Factory()->CreateReviewService();
    Log::Info("ReviewServiceManager Init End ...");
    co_return true;
}

void ReviewServiceManager::Review() {
    Log::Info("Start review");
    // The Ptr wrapper makes a call without a service throw instead of using a null pointer.
    engine::Ptr<IReviewService>(_reviewService)->Review();
}

}  // namespace Narvo::Client::SDK
