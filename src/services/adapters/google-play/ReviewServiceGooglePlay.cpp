/*
 * Runs one attempt at a store review as a routine: request the flow, then launch it with the
 * information that came back. Nothing is returned to the caller of Review.
 */
#include "services/adapters/google-play/ReviewServiceGooglePlay.h"

#include "engine/Log.h"
#include "framework/client/modules/Engine.h"

namespace Narvo::Client::SDK::GooglePlay {

namespace Log = engine::Log;

void ReviewServiceGooglePlay::Review() {
    Engine::StartRoutine(StartReview(_source));
}

// Static and given its own copy of the source, so a running attempt doesn't depend on the service
// object.
engine::Routine ReviewServiceGooglePlay::StartReview(PlayReviewSource source) {
    Log::Info("Start google play review");
    // One manager serves both steps, and this pointer keeps it alive across the two waits.
    const std::shared_ptr<IPlayReview> manager = source();
    const ReviewRequest request = co_await manager->RequestReviewFlow();
    if (request.Error.Code != 0) {
        Log::Info("Request flow operation:" + request.Error.Name);
        co_return;
    }
    const ReviewError launch = co_await manager->LaunchReviewFlow(request.ReviewInfo);
    if (launch.Code != 0) {
        Log::Error("Launch flow operation error: " + launch.Name);
    } else {
        Log::Info("Opoen review ovver!");
    }
}

}  // namespace Narvo::Client::SDK::GooglePlay
