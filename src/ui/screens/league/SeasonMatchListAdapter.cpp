/*
 * Lays a season out as one flat list, in which each round gives a heading followed by its games.
 * SetData picks the league and Fill builds the rows, noting in _nextRoundItem where the round to
 * come begins. WhenInitialized falls back on the user's league only if the list is still empty,
 * then scrolls to that place.
 */
#include "ui/screens/league/SeasonMatchListAdapter.h"

#include "engine/Strings.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"

using namespace engine;

void RoundVH::UpdateViews(const RoundModel& round) {
    roundText.SetText(
        Strings::ReplaceAll(Lang::Get(LangID::RoundNameText), "{Round}", std::to_string(round.roundName)));
}

void MatchVH::UpdateViews(const BattleMiniData& game) {
    background.Fade(ItemIndex(), 0.33f, 1);
    ShowFixture(game);
    const bool played = game.State == BattleState::BATTLE_END;
    homeTeamScoreText.SetActive(played);
    awayTeamScoreText.SetActive(played);
    colon.SetActive(played);
    vs.SetActive(!played);
    homeTeamScoreText.SetNumber(game.HomeGoal);
    awayTeamScoreText.SetNumber(game.AwayGoal);
}

void SeasonMatchListAdapter::SetData(int leagueId) {
    const auto league = LeagueManager::Instance().GetLeague(leagueId);
    if (!league) return;
    // Reset first, since Fill leaves it alone when no round's id equals NowRoundId; the list then
    // opens at the top.
    _nextRoundItem = 0;
    if (league->NowSeason) {
        Fill(*league->NowSeason);
    } else {
        ResetItems({});
    }
}

void SeasonMatchListAdapter::WhenInitialized() {
    const auto league = User::Instance().LeagueIfAny();
    if (league && Data().empty()) SetData(league->Lid);
    ScrollTo(_nextRoundItem);
}

// Playoff rounds are shorter than the others, so the next round's place is noted rather than worked out.
void SeasonMatchListAdapter::Fill(const Season& season) {
    std::vector<Item> items;
    bool followsLastPlayed = false;
    for (const auto& [id, round] : season.Courses) {
        const bool isLastPlayed = id == season.NowRoundId;
        // The last played round is noted first and then overwritten by the one after it, so a
        // finished season stays on its last round. With 15 games a round and the third last
        // played, the place goes to 32 and then to 48.
        if (isLastPlayed || followsLastPlayed) _nextRoundItem = static_cast<int>(items.size());
        followsLastPlayed = isLastPlayed;
        items.emplace_back(RoundModel{round->RoundName});
        for (const auto& [battleId, game] : round->BattleDic) items.emplace_back(*game);
    }
    ResetItems(std::move(items), _nextRoundItem);
}
