/*
 * Plays whole seasons through PlaySeason, which reports on each and returns nothing once the
 * career is over.
 */
#include "game/competition/CompetitionTest.h"

namespace {

using WholeCareerTest = CompetitionTest;

TEST_F(WholeCareerTest, ASeasonIsPlayedOutAndTheNextBeginsAfterAReload) {
    const auto first = PlaySeason(Game);
    ASSERT_TRUE(first);
    // Twenty clubs that each host all the others once: 20 × 19 = 380.
    EXPECT_EQ(first->Matches, 380);
    EXPECT_EQ(first->Champion, UserSeason().ClubList.front()->Name);

    const std::string saved = SavedBytes();
    Reload();
    EXPECT_TRUE(SavedBytes() == saved);
    EXPECT_EQ(PlaySeason(Game).value().Season, 2);
}

TEST_F(WholeCareerTest, ASensiblePlayerReachesTheBigLeagueAndRetiresAfterTwentySeasons) {
    // Gathers reports until a season comes back empty, which is how retirement ends the loop.
    std::vector<SeasonReport> seasons;
    while (const auto season = PlaySeason(Game)) seasons.push_back(*season);

    ASSERT_EQ(seasons.size(), 20U);
    EXPECT_EQ(seasons.back().League, GameConst::LEAGUE_MLB);
    EXPECT_TRUE(std::ranges::any_of(seasons, &SeasonReport::Playoffs));
    EXPECT_TRUE(std::ranges::all_of(
        seasons, [](const auto& season) { return season.Champion && season.Hits <= season.AtBats; }));
}

}  // namespace
