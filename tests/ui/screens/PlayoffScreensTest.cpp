/*
 * Drives the playoff bracket and the knockout stage through a running career and checks which
 * nodes light up, what scores they carry and when the reveal ends. The bracket test writes its own
 * season: it fills the club lists of the Season, books series into the battle manager, and only
 * then opens the panel, which takes the season through its properties. The knockout test instead
 * moves the game clock from date to date and opens the same panel again. Both reach scene objects
 * by path below the panel's root.
 */
#include <gtest/gtest.h>

#include "engine/ui/panels/ScreenFrame.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"
#include "game/panels/ChainProperties.h"
#include "game/save/records/BattleSaveData.h"
#include "support/AppTest.h"
#include "ui/widgets/knockout/ChampionFX.h"

using namespace engine;

namespace {

class PlayoffScreensTest : public AppTest {
protected:
    static SceneObject& Root(const std::string& id) {
        return UIController::Instance().Frame()->Register(id)->GetObject();
    }

    static Season& BigLeagueSeason() { return *LeagueManager::Instance().GetUserInLeague()->NowSeason; }

    // Books a series of that phase as the model would, the loser's wins first.
    static void PlaySeries(SaveList<UserBattleHistory> BattleSaveData::*phase, const Club& winner, int wins,
                           const Club& loser, int losses) {
        // The records are taken out, extended and loaded back whole, so a second call for the same
        // phase adds its series to the first instead of replacing it.
        BattleSaveData battles = User::Instance().BattleManager->PackData();
        for (int game = 0; game < wins + losses; ++game) {
            UserBattleHistory history;
            history.SeasonId = BigLeagueSeason().Id;
            history.LeagueId = BigLeagueSeason().Lid;
            // The home club wins each game, so the choice of host decides the score. With 2 wins
            // and 1 loss, game 0 is hosted by the loser and games 1 and 2 by the winner, which
            // gives 2 - 1.
            history.HomeClubId = game < losses ? loser.Id : winner.Id;
            history.AwayClubId = game < losses ? winner.Id : loser.Id;
            history.HomeBattleResultType = BattleResultType::WIN;
            history.AwayBattleResultType = BattleResultType::LOSE;
            (battles.*phase).push_back(history);
        }
        User::Instance().BattleManager->LoadData(battles);
    }
};

TEST_F(PlayoffScreensTest, TheBracketLightsOnlyTheWayOfAWinner) {
    const std::string id = "LeagueMLBPlayoffRiseResultUI";
    EnterCareer("league 2001");
    Season& season = BigLeagueSeason();
    const SharedClubs clubs(season.ClubList.begin(), season.ClubList.begin() + 8);
    season.MLBTop8ClubList = clubs;
    // Only the fourth club is listed for the next round. The first club wins its series 2 - 1 as
    // well, yet its node must stay dark, so the light has to follow this list and not the booked
    // score.
    season.MLBTop4ClubList = {clubs[3]};
    PlaySeries(&BattleSaveData::MLB8To4HistoryList, *clubs[0], 2, *clubs[1], 1);
    PlaySeries(&BattleSaveData::MLB8To4HistoryList, *clubs[3], 3, *clubs[2], 1);

    Open(id, LeagueMLBPlayoffRiseResultUIProperties(1, season.shared_from_this()));
    EXPECT_EQ(TextAt("TextDate"), "2023/04/01");
    EXPECT_EQ(TextAt("ALDS12/TextScore"), "2 - 1");
    EXPECT_EQ(TextAt("ALDS34/TextScore"), "1 - 3");
    // No series was booked for this pair, so a word stands where the score would be.
    EXPECT_EQ(TextAt("NLDS56/TextScore"), "wait");
    const auto lit = [&](const char* path) { return FindChild(FindChild(Root(id), "mid"), path).IsActiveSelf(); };
    for (const char* path : {"ClubNode4/BgWin", "Line41Rise", "Line42Rise", "Line34ARise"})
        EXPECT_TRUE(lit(path)) << path;
    for (const char* path : {"ClubNode1/BgWin", "ClubNode3/BgWin", "Line31Rise", "Line12ARise"})
        EXPECT_FALSE(lit(path)) << path;
    Tap("NextBtn");

    // Champion is a plain pointer; the shared pointers in clubs keep the club alive while the
    // panel shows it.
    season.Champion = clubs[3].get();
    Open(id, LeagueMLBPlayoffRiseResultUIProperties(3, season.shared_from_this()));
    EXPECT_EQ(TextAt("AwardClubName"), clubs[3]->Name);
    Look(id + "-champions");
    Tap("AwardConfirmBtn");
    Tap("NextBtn");
    EXPECT_FALSE(Shows(id));
}

TEST_F(PlayoffScreensTest, TheKnockoutRevealEndsOnEveryDate) {
    EnterCareer();
    const std::string id = "FullScreenLeagueRankUI";
    SceneObject& stage = FindChild(Root(id), "CLEliminationStage");
    stage.SetActive(true);
    int opened = 0;
    // The handler stays registered for the whole loop, which is why the counter goes back to zero
    // before each opening.
    UIController::Instance().Frame()->Find(id)->InTransitionFinished.Add([&opened] { ++opened; });

    // The last two days play nothing.
    const std::tuple<int, int, bool> days[] = {{3, 5, true},  {3, 12, true},  {4, 8, true}, {5, 14, true},
                                               {6, 16, true}, {6, 22, false}, {7, 1, false}};
    for (const auto& [month, day, reveals] : days) {
        SCOPED_TRACE(fmt::format("{}/{}", month, day));
        opened = 0;
        GameTime::NowTime = TimeStamp::DateTimeToTimeStamp({2026, month, day});
        OpenPanel(id, LeagueRankProperties(User::Instance().GetUserClubLeagueId()));
        Game->Wait(0.2);
        // On a day with a reveal the transition is still held back after 0.2 seconds; on the other
        // days it is already over. Five seconds later both kinds must have reported exactly once.
        EXPECT_EQ(opened, reveals ? 0 : 1);
        Game->Wait(5);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(FindChild<Text>(stage, "top1/Tie1/score1").GetText(), "3-1");
        // The same icon in the first tie of both rounds shows that the winner was carried forward,
        // whichever date was opened.
        EXPECT_EQ(FindChild<Image>(stage, "top2/Tie1/leftIcon").GetSprite(),
                  FindChild<Image>(stage, "top1/Tie1/leftIcon").GetSprite());
        // One date in the table falls in May, so a single picture is taken under this name.
        if (month == 5) Look(id + "-knockout");
        Tap(id + "/closeBtn");
    }
}

}  // namespace
