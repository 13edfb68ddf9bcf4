/*
 * Takes a league with divisions through its playoffs: the choice of the eight clubs, the series,
 * the reloads in between and the start of the next season. WinTheDivision fills in the regular
 * season without playing it, which leaves the calendar on the eve of the playoffs, and from there
 * the tests advance day by day. Describe turns standings, bracket and games into text, so that the
 * state before and after a reload can be compared as a whole. The last suite enters the calendar
 * when the playoffs should already be under way and expects the season to end anyway.
 */
#include <fmt/format.h>

#include "game/career/history/UserBattleManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/CompetitionTest.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/RoundConfig.h"

namespace {

constexpr int East = GameConst::MLB_START_CLUB_ID;
// Ids run through the divisions in blocks of five, so East + 3 shares a division with East and
// Central + 2 one with Central.
constexpr int Central = East + 5;
constexpr int West = East + 10;

class PlayoffsTest : public CompetitionTest {
protected:
    PlayoffsTest() { SignWith(East); }

    static std::vector<int> Ids(const SharedClubs& clubs) {
        std::vector<int> ids;
        for (const auto& club : clubs) ids.push_back(club->Id);
        return ids;
    }

    // The standings, the bracket and every game that was or will be played in the current phase, a line each.
    static std::string Describe() {
        const Season& season = UserSeason();
        std::string text = fmt::format("division title {}\n", season.UserWinDivisionChanmpion);
        for (const auto* clubs :
             {&season.ClubList, &season.MLBTop8ClubList, &season.MLBTop4ClubList, &season.MLBTop2ClubList}) {
            for (const auto& club : *clubs) {
                text += fmt::format("{} #{} {}-{}-{} {}\n", club->Id, club->Rank, club->WinCount, club->DrawCount,
                                    club->LoseCount, club->GetGoalDifference());
            }
        }
        for (const auto& [roundId, round] : season.Courses) {
            for (const auto& [id, game] : round->BattleDic) {
                // Unfinished games of other phases are left out, so the text may be the same even
                // if those differ after a reload.
                if (game->State != BattleState::BATTLE_END && round->leaguePhaseType != UserLeague().LeaguePhaseType)
                    continue;
                text += fmt::format("{} {} {}:{} {} state {}\n", id, game->HomeId, game->HomeGoal, game->AwayGoal,
                                    game->AwayId, game->State);
            }
        }
        return text;
    }

    void ExpectReloadChangesNothing() {
        const std::string described = Describe();
        // Both are taken before the reload, which replaces the season that they are read from.
        const std::string saved = SavedBytes();
        Reload();
        EXPECT_EQ(Describe(), described);
        // Compared inside EXPECT_TRUE so that a failure names the day instead of printing two
        // whole files.
        EXPECT_TRUE(SavedBytes() == saved) << "on " << GameTime::GetNowTimeDate();
    }

    // The whole regular season, won by the user's club and lost by its rivals in every game.
    static void WinTheDivision() {
        for (int number = 1; number < GameConst::MLB_ROUND_FLAG; ++number) {
            // No round is played here, so its state has to be set by hand, or the calendar would
            // still hold it as open.
            Round(number).State = CourseRoundState::BATTLE_END;
            for (const auto& [id, game] : Round(number).BattleDic) {
                // The lower id wins wherever it plays, and the user's club has the lowest. East +
                // 3 at home to East ends 1:2, East at home to East + 3 ends 3:2.
                const bool homeWins = game->HomeId < game->AwayId;
                game->BattleEnd(homeWins ? 3 : 1, 2, false);
                // BattleEnd settles only the game; the standings learn of it here.
                ClubManager::Instance().LoadResult(*game);
            }
        }
        JumpToEveOf(GameConst::MLB_ROUND_FLAG);
    }
};

TEST_F(PlayoffsTest, TheBestLeaderMeetsTheWildCardUnlessTheyShareADivision) {
    // Returns the first four of the eight, two pairings in order: the first club meets the second,
    // the third meets the fourth. Ranks must be current before the eight are chosen.
    const auto firstHalf = [&] {
        UserSeason().UpdateRank();
        UserSeason().ChooseRankTop8Clubs();
        auto ids = Ids(UserSeason().MLBTop8ClubList);
        ids.resize(4);
        return ids;
    };
    ClubOf(East).WinCount = 100;
    ClubOf(Central).WinCount = 95;
    ClubOf(West).WinCount = 90;
    ClubOf(East + 3).WinCount = 80;
    // The wild card, East + 3 with 80 wins, comes from the best leader's own division. East
    // therefore meets West, the weakest leader, and Central gets the wild card.
    EXPECT_EQ(firstHalf(), (std::vector{East, West, Central, East + 3}));
    EXPECT_TRUE(UserSeason().UserWinDivisionChanmpion);

    ClubOf(Central + 2).WinCount = 85;
    // With 85 wins Central + 2 is the new wild card. It shares no division with East, so the two
    // meet, and Central plays West.
    EXPECT_EQ(firstHalf(), (std::vector{East, Central + 2, Central, West}));
}

TEST_F(PlayoffsTest, WinnersKeepTheirPlacesInTheBracket) {
    UserSeason().UpdateRank();
    UserSeason().ChooseRankTop8Clubs();
    const SharedClubs& top8 = UserSeason().MLBTop8ClubList;
    // Winners come in any order and place 0 twice. The list follows the order of the eight and
    // takes a club once, giving places 0, 3, 4 and 7.
    for (const int place : {7, 0, 4, 0, 3}) UserSeason().AddClubToTop4List(top8[place]);
    EXPECT_EQ(UserSeason().MLBTop4ClubList, (SharedClubs{top8[0], top8[3], top8[4], top8[7]}));
}

TEST_F(PlayoffsTest, EachSeriesStopsAtItsWinningGameAndKeepsItsScores) {
    WinTheDivision();
    const auto panels = Game.Advance();
    EXPECT_TRUE(Shows(panels, ScreenIds::LeagueResultUI));
    EXPECT_TRUE(Shows(panels, ScreenIds::PopupCongratulation));
    EXPECT_EQ(User::Instance().StatisticsManager->MLBAreaChampionNum, 1);
    EXPECT_TRUE(Shows(Game.Advance(), ScreenIds::LeagueMLBPlayoffResultUI));
    PlayUntil([] { return UserSeason().OffSeason; });

    const Season& season = UserSeason();
    const auto history = User::Instance().BattleManager;
    // Exact counts: three wins decide the first series and four the later two, so a game played
    // after the decision could push a winner past them.
    for (const auto& club : season.MLBTop4ClubList) EXPECT_EQ(history->GetClubWinNum(LeaguePhase::Top8, club->Id), 3);
    for (const auto& club : season.MLBTop2ClubList) EXPECT_EQ(history->GetClubWinNum(LeaguePhase::Top4, club->Id), 4);
    EXPECT_EQ(history->GetClubWinNum(LeaguePhase::Final, season.Champion->Id), 4);
    EXPECT_EQ(Round(190).GetClubBattleMinData(season.Champion->Id)->State, BattleState::BATTLE_END);
    EXPECT_EQ(GameTime::NowTime, Round(GameConst::MLB_FINAL).Time);
    EXPECT_TRUE(UserClub().LastMLBAreaChampion);
}

TEST_F(PlayoffsTest, ReloadingOnAnyDayKeepsTheStandingsTheBracketAndTheFile) {
    WinTheDivision();
    // WinTheDivision loads results without ranking the clubs, and the ranks are part of the text
    // compared.
    UserSeason().UpdateRank();
    ExpectReloadChangesNothing();
    while (!UserSeason().OffSeason && !HasFailure()) {
        PlayAdvance(Game);
        ExpectReloadChangesNothing();
    }
    EXPECT_TRUE(UserClub().LastMLBAreaChampion);
    // One step further, into the off-season, where the title must still survive a reload.
    PlayAdvance(Game);
    ExpectReloadChangesNothing();
}

TEST_F(PlayoffsTest, TheNextSeasonOpensWithRegularSeasonPanels) {
    WinTheDivision();
    PlayUntil([] { return UserSeason().OffSeason; });
    // Otherwise the rest between seasons would hold the calendar in place.
    User::Instance().ForceClearSeasonCd();
    // An opening game on the season's first day, so that one advance holds both.
    auto& opening = RoundHelp::RoundMap.at(RoundHelp::GetRoundMapKey(GameConst::LEAGUE_MLB, 2)).front();
    // The row is shared and read-only, so an altered copy takes its place in the map.
    const auto early = std::make_shared<RoundConfig>(*opening);
    early->time = TimeStamp::DateTimeToTimeStamp({2024, 4, 1, 0, 0, 0});
    opening = early;
    GameTime::SetTime(early->time - GameConst::DAY);

    const auto panels = Game.Advance();
    EXPECT_TRUE(Shows(panels, ScreenIds::SeasonBeginUI));
    EXPECT_TRUE(Shows(panels, ScreenIds::FullScreenLeagueRankUI));
    // Last season's bracket must not come up again once the new season has begun.
    EXPECT_FALSE(Shows(panels, ScreenIds::LeagueMLBPlayoffResultUI));
}

// The parameter is the round on whose eve the career joins the calendar.
class LateJoinTest : public PlayoffsTest, public testing::WithParamInterface<int> {};

TEST_P(LateJoinTest, TheSeasonEndsWithoutAChampion) {
    JumpToEveOf(GetParam());
    for (int advance = 0; !UserSeason().OffSeason; ++advance) {
        // Bounds the loop, so a season that never closes fails here instead of hanging.
        ASSERT_LT(advance, 25);
        PlayAdvance(Game);
    }
    // The earlier rounds were skipped, so nobody has qualified. The season must still close,
    // without an error from a round and within five weeks of the final's date.
    EXPECT_FALSE(UserSeason().Champion);
    EXPECT_EQ(Logged("DoRound battle round error"), 0);
    EXPECT_LT(GameTime::NowTime, Round(GameConst::MLB_FINAL).Time + 5 * GameConst::WEEK);
    EXPECT_EQ(UserClub().GetTotalBattleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Round, LateJoinTest, testing::Values(190, 196, 203, 208));

}  // namespace
