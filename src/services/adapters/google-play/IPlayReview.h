#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Task.h"

namespace Narvo::Client::SDK::GooglePlay {

// How a step of a review ended. Code 0 is no error.
struct ReviewError {
    int Code = 0;
    std::string Name;
};

// The store's answer to a request for a review. Without an error it holds the information that launches the prompt.
struct ReviewRequest {
    ReviewError Error;
    std::string ReviewInfo;
};

// What the adapter needs of Google Play for one attempt at a review.
class IPlayReview {
public:
    virtual ~IPlayReview() = default;

    virtual engine::Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual engine::Task<ReviewError> LaunchReviewFlow(std::string reviewInfo) = 0;
};

// Makes a new review manager for each attempt.
using PlayReviewSource = std::function<std::shared_ptr<IPlayReview>()>;

}  // namespace Narvo::Client::SDK::GooglePlay
