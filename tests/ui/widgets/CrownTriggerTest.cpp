/*
 * Plays the crown effect on a small template, once as a repeat and once as a first showing, and
 * checks when its callback arrives and which parts are visible.
 */
#include "ui/widgets/effects/CrownTrigger.h"

#include <gtest/gtest.h>

#include "engine/ui/templates/Template.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

using CrownTriggerTest = AppTest;

TEST_F(CrownTriggerTest, OnlyTheFirstShowingDarkensAndSpeaks) {
    // CanShow is asked with a career entered and the hub open.
    EnterCareer();
    Game->OpenHub();
    Game->Wait(1);
    EXPECT_TRUE(CrownTrigger::CanShow());

    auto& crown = Template::Parse(R"(
        <Box class="CrownTrigger DialogFX">
          <Animator><State name="Crown"/></Animator>
          <Box bind="background" bg="black" material="Materials/Hole" active="false"/>
          <Box bind="Crown"/> <Box bind="start1"/> <Box bind="start2"/> <Box bind="start3"/>
          <Box bind="bubble" bg="card" size="400"><Text bind="dialog"/></Box>
        </Box>)")
                      .Instantiate<CrownTrigger>(nullptr);

    // The repeat comes first: the bubble starts out active in the template, so Play has to hide
    // it. The callback is checked 0.1 seconds before the expected end and 0.15 after it, for
    // example at 1.45 and 1.7 seconds.
    for (const auto& [first, seconds] : {std::pair{false, 0.55}, std::pair{true, 1.55}}) {
        bool ended = false;
        crown.Play(first, [&ended] { ended = true; });
        Game->Wait(seconds - 0.1);
        EXPECT_FALSE(ended);
        EXPECT_EQ(crown.Child("background").IsActiveSelf(), first);
        Game->Wait(0.25);
        EXPECT_TRUE(ended);
        EXPECT_EQ(crown.Child("bubble").IsActiveSelf(), first);
    }
}

}  // namespace
