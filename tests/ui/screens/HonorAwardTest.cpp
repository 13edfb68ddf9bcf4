/*
 * Hands lists of honor ids to the award panel and checks what is paid, what is recorded and which
 * ids are passed over. The fixture enters a career and opens the hub before each test body.
 */
#include <gtest/gtest.h>

#include "game/panels/ChainProperties.h"
#include "game/save/RecordManager.h"
#include "support/AppTest.h"
#include "ui/widgets/utilities/DiamondPrice.h"

namespace {

// Pays 20 diamonds, and no more than that in a day.
constexpr int CrowdFavorite = 7;
constexpr int Unknown = 9999;

class HonorAwardTest : public AppTest {
protected:
    HonorAwardTest() {
        EnterCareer();
        Game->OpenHub();
    }

    // The wait lets the panel settle, or pass over its ids, before a test looks at it.
    void Award(std::vector<int> ids) {
        HonorProperties honors;
        honors.ids = std::move(ids);
        OpenPanel("HonorGetUI", honors);
        Game->Wait(1);
    }
};

TEST_F(HonorAwardTest, PaysEachHonorWithinItsCaps) {
    const int before = DiamondPrice::Balance();
    // The same honor twice would be worth 40, but the cap leaves 20 in the text, the balance and
    // the record.
    Award({CrowdFavorite, CrowdFavorite});
    Look("HonorGetUI");
    Tap("DiamondBtn");
    EXPECT_EQ(TextAt("diamondCount"), "+20");
    Look("DiamondGetUI");

    Game->Wait(1);
    EXPECT_TRUE(ShowsText("all the diamonds it can"));
    EXPECT_EQ(TextAt("DiamondText"), "");
    Tap("Bg");
    Game->Wait(1);
    EXPECT_FALSE(Shows("HonorGetUI"));
    EXPECT_FALSE(Shows("DiamondGetUI"));
    EXPECT_EQ(DiamondPrice::Balance(), before + 20);
    // The record is kept under the honor's id plus 10000.
    EXPECT_EQ(RecordManager::Instance().GetHonorTotalDiamond(10000 + CrowdFavorite), 20);
}

TEST_F(HonorAwardTest, SkipsHonorsThatTheTableLacks) {
    Award({Unknown});
    EXPECT_FALSE(Shows("HonorGetUI"));

    // The unknown ids on either side must neither stop the known one from showing nor leave the
    // panel open after it.
    Award({Unknown, CrowdFavorite, Unknown});
    EXPECT_TRUE(ShowsText("Crowd Favorite"));
    Tap("Bg");
    Game->Wait(1);
    EXPECT_FALSE(Shows("HonorGetUI"));
}

}  // namespace
