#pragma once

#include <functional>

#include "engine/ui/Widgets.h"
#include "services/game-layer/analytics/VideoConfig.h"

// Makes the button on its object an offer to watch a video for a reward.
class VideoBtn : public engine::Widget {
public:
    // Pair every call with one RemoveListener. A tap is dropped while `checkFunc` answers false.
    VideoBtn& InitCallback(VideoConfig::VideoId videoId, std::function<void()> rewardCallback,
                           std::function<bool()> checkFunc = {});
    void RemoveListener();
    void OnReward();

private:
    engine::Button& OwnButton() const;
    void OnClick();

    engine::Bound<engine::Button> btn{this, "btn", engine::Need::Optional};

    VideoConfig::VideoId _videoId{};
    std::function<bool()> _checkFunc;
    std::function<void()> _rewardCallback;
};
