#pragma once

#include "engine/Routine.h"
#include "services/adapters/google-play/IPlayReview.h"
#include "services/module-layer/review/ReviewServiceManager.h"

namespace Narvo::Client::SDK::GooglePlay {

// Asks Google Play for its review prompt. Attempts are independent, and every outcome ends in the log.
class ReviewServiceGooglePlay : public IReviewService {
public:
    explicit ReviewServiceGooglePlay(PlayReviewSource source) : _source(std::move(source)) {}

    void Review() override;

private:
    static engine::Routine StartReview(PlayReviewSource source);

    PlayReviewSource _source;
};

using ReviewServiceGooglePlayFactory = ReviewServiceFactory<ReviewServiceGooglePlay>;

}  // namespace Narvo::Client::SDK::GooglePlay
