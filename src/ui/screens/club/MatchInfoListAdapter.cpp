/*
 * Shows a club's fixtures as rows and passes the index of the last game played along with them. A
 * row names both clubs and shows either the score with its colon or the "vs" sign, depending on
 * whether the game has ended.
 */
#include "ui/screens/club/MatchInfoListAdapter.h"

#include <algorithm>

#include "game/career/GameTime.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "game/config/TimeStamp.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

void MatchInfoViewsHolder::UpdateViews(const Item& fixture) {
    background.Fade(ItemIndex(), 1, 0);
    ShowClub(fixture->HomeId, homeTeamIcon, homeTeamNameText);
    ShowClub(fixture->AwayId, awayTeamIcon, awayTeamNameText);
    if (fixture->LeagueType == BattleType::LEAGUE) {
        dateText.SetText(TimeStamp::GetDayString(fixture->Time));
        QIcon.SetActive(false);
    }

    const bool played = fixture->State == BattleState::BATTLE_END;
    for (Text* part : {&homeTeamScoreText, &colon, &awayTeamScoreText}) part->SetActive(played);
    vs.SetActive(!played);
    // Written for unplayed games too, whose score texts have just been switched off.
    homeTeamScoreText.SetNumber(fixture->HomeGoal);
    awayTeamScoreText.SetNumber(fixture->AwayGoal);
}

void MatchInfoListAdapter::SetData(Fixtures fixtures) {
    // Must come before the move below, after which the fixtures can no longer be relied on.
    const int lastPlayed = LastPlayed(fixtures);
    ResetItems(std::move(fixtures), lastPlayed);
}

int MatchInfoListAdapter::LastPlayed(const Fixtures& fixtures) {
    // The games from before the player came to the league stay unplayed for good.
    const auto next = std::ranges::find_if(fixtures, [](const Item& fixture) {
        // Both tests are needed: the state alone would stop at an old game that was never played.
        return fixture->State == BattleState::INIT && fixture->Time >= GameTime::NowTime;
    });
    const auto played = next == fixtures.end() ? 0 : static_cast<int>(next - fixtures.begin());
    // The game before the next one: a next game at index 5 gives 4. A next game at index 0 gives
    // 0, not -1, and so does a list without a game to come.
    return std::max(played - 1, 0);
}
