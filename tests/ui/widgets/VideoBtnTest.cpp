/*
 * Checks that a tap on a video button pays out only while a callback is bound and its condition
 * holds, and that a video placement without a name is shown by its number.
 */
#include "ui/widgets/common/VideoBtn.h"

#include "support/AppTest.h"

namespace {

using VideoBtnTest = AppTest;

TEST_F(VideoBtnTest, RewardsOnlyWhileBoundAndAllowed) {
    Start();
    auto& button = engine::CreateWidget<engine::Button>("Video", nullptr);
    auto& video = button.GetObject().AddComponent<VideoBtn>();
    int rewards = 0;
    bool allowed = false;
    const auto rewardsAfterTap = [&] {
        button.Tap();
        Game->Wait(0.2);
        return rewards;
    };

    // The condition captures allowed by reference, so changing it later needs no second
    // InitCallback.
    video.InitCallback(
        VideoConfig::VideoId::SeasonCd, [&] { ++rewards; }, [&] { return allowed; });
    EXPECT_EQ(rewardsAfterTap(), 0);
    allowed = true;
    EXPECT_EQ(rewardsAfterTap(), 1);
    video.RemoveListener();
    EXPECT_EQ(rewardsAfterTap(), 1);
}

TEST(VideoConfigTest, APlacementWithoutANameIsReportedByItsNumber) {
    EXPECT_EQ(VideoConfig::Name(VideoConfig::VideoId::VersusPowerRecovery), "VersusPowerRecovery");
    EXPECT_EQ(VideoConfig::Name(static_cast<VideoConfig::VideoId>(12)), "12");
}

}  // namespace
