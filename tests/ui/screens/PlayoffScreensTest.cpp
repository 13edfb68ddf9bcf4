#include <gtest/gtest.h>

#include "engine/ui/panels/ScreenFrame.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/TimeStamp.h"
#include "game/panels/ChainProperties.h"
#include "support/AppTest.h"
#include "ui/widgets/knockout/ChampionFX.h"

using namespace engine;

namespace {

class PlayoffScreensTest : public AppTest {
protected:
    static SceneObject& Root(const std::string& id) {
        return UIController::Instance().Frame()->Register(id)->GetObject();
    }
};

TEST_F(PlayoffScreensTest, TheBracketTracesTheChampionsWay) {
    EnterCareer("league 2001, seasons 1");
    const auto season = LeagueManager::Instance().GetUserInLeague()->NowSeason;
    Open("LeagueMLBPlayoffRiseResultUI", LeagueMLBPlayoffRiseResultUIProperties(3, season->shared_from_this()));
    EXPECT_EQ(TextAt("AwardClubName"), season->Champion->Name);
    Look("LeagueMLBPlayoffRiseResultUI-champions");
    Tap("AwardConfirmBtn");
    Look("LeagueMLBPlayoffRiseResultUI");

    SceneObject& mid = FindChild(Root("LeagueMLBPlayoffRiseResultUI"), "mid");
    for (int place = 1; place <= 8; ++place) {
        const bool through = std::ranges::count(season->MLBTop4ClubList, season->MLBTop8ClubList.at(place - 1)) == 1;
        EXPECT_EQ(FindChild(mid, fmt::format("ClubNode{}/BgWin", place)).IsActiveSelf(), through) << place;
        EXPECT_EQ(FindChild(mid, fmt::format("Line{}2Rise", place)).IsActiveSelf(), through) << place;
    }
    EXPECT_TRUE(Strings::Contains(TextAt("TextFinalScore"), "4"));
    Tap("NextBtn");
    EXPECT_FALSE(Shows("LeagueMLBPlayoffRiseResultUI"));
}

TEST_F(PlayoffScreensTest, TheKnockoutRevealEndsOnEveryDate) {
    EnterCareer();
    const std::string id = "FullScreenLeagueRankUI";
    SceneObject& stage = FindChild(Root(id), "CLEliminationStage");
    stage.SetActive(true);
    int opened = 0;
    UIController::Instance().Frame()->Find(id)->InTransitionFinished.Add([&opened] { ++opened; });

    // The last two days play nothing.
    const std::tuple<int, int, bool> days[] = {{3, 5, true},  {3, 12, true},  {4, 8, true}, {5, 14, true},
                                               {6, 16, true}, {6, 22, false}, {7, 1, false}};
    for (const auto& [month, day, reveals] : days) {
        SCOPED_TRACE(fmt::format("{}/{}", month, day));
        opened = 0;
        GameTime::NowTime = TimeStamp::DateTimeToTimeStamp({2026, month, day});
        Open(id, LeagueRankProperties(User::Instance().GetUserClubLeagueId()));
        EXPECT_EQ(opened, reveals ? 0 : 1);
        Game->Wait(5);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(FindChild<Text>(stage, "top1/Tie1/score1").GetText(), "3-1");
        EXPECT_EQ(FindChild<Image>(stage, "top2/Tie1/leftIcon").GetSprite(),
                  FindChild<Image>(stage, "top1/Tie1/leftIcon").GetSprite());
        if (month == 5) Look(id + "-knockout");
        Tap(id + "/closeBtn");
    }
}

}  // namespace
