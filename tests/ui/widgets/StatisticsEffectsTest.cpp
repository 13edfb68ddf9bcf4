/*
 * Interrupts two number and bar animations and checks that they end at the values written in their
 * templates. The danger in both is that a restart takes a half-animated value for the target.
 */
#include "support/ScreenTest.h"
#include "ui/widgets/abilities/AbilityAnimation.h"
#include "ui/widgets/effects/HalftimeFX.h"

using namespace engine;

namespace {

using StatisticsEffectsTest = ScreenTest;

TEST_F(StatisticsEffectsTest, TheCardCountsItsRowsUpAndEndsWhereItBegan) {
    auto& card = Template::Parse(R"(<Column class="HalftimeFX" showTime="0.4">
        <Row class="TechStatisticsItemFX"><Repeat each="home away">
          <Text bind="{i}Score">12</Text><Image bind="{i}GreenProcess" fill="0.75"/><Image bind="{i}GrayProcess"/>
        </Repeat></Row>
        <Button bind="btn" text-bind="btnText" style="primary">Go</Button></Column>)")
                     .Instantiate<HalftimeFX>(nullptr);
    // Sets the numbers to 0 and hides the button, so the targets 12 and 0.75 must be remembered
    // from before.
    card.Init();
    EXPECT_EQ(card.Child<Text>("awayScore").GetText(), "0");
    EXPECT_FALSE(card.Child("btn").IsActiveSelf());

    card.PlayNumberFX();
    FrameLoop::RunFor(0.2);
    // Restarted in mid-count, and then asked to leave at once. The rows must still reach their
    // targets, the callback must run, and the card must be back at height 0.
    card.PlayNumberFX();
    bool left = false;
    card.Quit([&left] { left = true; });
    FrameLoop::RunFor(1);
    EXPECT_EQ(card.Child<Text>("awayScore").GetText(), "12");
    EXPECT_FLOAT_EQ(card.Child<Image>("homeGreenProcess").FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(card.Child<Image>("btn").Alpha(), 1);
    EXPECT_TRUE(left);
    EXPECT_FLOAT_EQ(card.GetRect().AnchoredPosition().Y, 0);
}

TEST_F(StatisticsEffectsTest, AnInterruptedBarStillEndsAtItsFill) {
    auto& bar = Template::Parse(R"(<Box class="AbilityAnimation"><Image bind="process" fill="0.3"/></Box>)")
                    .Instantiate<AbilityAnimation>(nullptr);
    bar.Show(0.5f, 1, 2);
    FrameLoop::RunFor(0.2);
    // The bar swings far above its own fill of 0.3 first. Starting over from here must not make
    // the passing value, above 0.9, the new end.
    EXPECT_GT(bar.Child<Image>("process").FillAmount(), 0.9f);
    bar.Show();
    FrameLoop::RunFor(1);
    EXPECT_FLOAT_EQ(bar.Child<Image>("process").FillAmount(), 0.3f);
}

}  // namespace
