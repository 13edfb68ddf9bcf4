#include "game/career/User.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "support/AppTest.h"

using StartScreenTest = AppTest;

TEST_F(StartScreenTest, OffersPlayAndNoSignInThatCannotWork) {
    Start();
    Look("LoadingUI");
    EXPECT_TRUE(ShowsText("Play"));
    EXPECT_FALSE(ShowsText("Sign in"));
    EXPECT_EQ(Logged("Init Review Service Manager Result: "), 1);
    EXPECT_EQ(Logged("Init sdk end...."), 1);
}

TEST_F(StartScreenTest, EntersAPreparedCareer) {
    EnterCareer("name Ty Brand, league 2001, advances 2, before PropertyUI, money 1234");
    EXPECT_EQ(User::Instance().Money(), 1234);
    EXPECT_EQ(LeagueManager::Instance().GetUserInLeague()->Lid, 2001);
}
