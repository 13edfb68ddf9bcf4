/*
 * Fills the season's end for the club and league that the properties name. The club itself
 * supplies its name, standing, wins, losses and goals; the other totals and the five rankings are
 * counted player by player from the league's statistics. The title and the standing are written
 * for a normal league only, the totals and rankings for every type.
 */
#include "ui/screens/seasons/ClubSeasonEndUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/competition/players/IPlayer.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/tables/LeagueConfig.h"
#include "ui/screens/seasons/SeasonTexts.h"
#include "ui/widgets/common/ClubIcon.h"

namespace {

// One count for each player of the club.
std::vector<PlayerStatisticsMin> Counts(const Club& club, const BattleStatisticsHelper& book, int type) {
    std::vector<PlayerStatisticsMin> counts;
    // Only players who are in the club's list at this moment are counted, in the totals as in the
    // rankings.
    for (const auto& player : club.Players) {
        counts.push_back({player->GetID(), book.GetClubPlayerCount(type, player->GetID(), club.Id)});
    }
    return counts;
}

}  // namespace

void ClubSeasonEndUI::OnPropertiesSet() {
    PlaySound(SoundId::OTHER_BATTLE_RESULT_UI_2);
    engine::Log::Info(
        fmt::format("ClubSeasonEndUI  , leagueId : {} , clubId : {}", Properties->LeagueId, Properties->ClubId));
    const auto league = LeagueManager::Instance().GetLeague(Properties->LeagueId);
    const auto club = ClubManager::Instance().GetClub(Properties->ClubId);
    // Nothing is filled if one of these is missing. The button is wired in AddListeners, so the
    // chain can still go on.
    if (!league || !league->GetNowSeason() || !club) return;

    SetClubIcon(*clubIcon, club->Icon);
    clubName->SetText(club->Name);
    // Other league types skip the title, rank, win ratio, wins and losses, whose texts then stay
    // as they were.
    if (league->GetConfig()->Type == LeagueType::NORMAL) {
        SetTitle(*league->GetNowSeason());
        SetClubInfo(*club);
    }
    SetClubData(*club, *league->GetStatisticsHelper());
    SetRank(*club, *league->GetStatisticsHelper());
}

void ClubSeasonEndUI::SetTitle(const Season& season) {
    titleText->SetText(SeasonTexts::Years(season) + Lang::Get(LangID::SeasonTitle));
}

void ClubSeasonEndUI::SetClubInfo(const Club& club) {
    rankName->SetText(Lang::Get(LangID::LeagueRank));
    rankText->SetText(Lang::Get(LangID::RankText, {{"Rank", std::to_string(club.Rank)}}));
    // Draws are passed as 0, so the ratio is wins over wins plus losses.
    SetBattleResult(club.WinCount, 0, club.LoseCount);
}

void ClubSeasonEndUI::SetBattleResult(int wins, int draws, int losses) {
    winRatioText->SetText(GetWinRatio(wins, draws, losses));
    winText->SetNumber(wins);
    loseText->SetNumber(losses);
}

std::string ClubSeasonEndUI::GetWinRatio(int wins, int draws, int losses) {
    const int games = wins + draws + losses;
    // Draws count as games but not as wins: 3 wins, 1 draw and 1 loss give 300.0 / 5, or "60%".
    // The check avoids a division by zero before the first game.
    return engine::FormatFixed(games > 0 ? 100.0 * wins / games : 0.0, 0) + "%";
}

void ClubSeasonEndUI::SetClubData(const Club& club, const BattleStatisticsHelper& book) {
    // Walks all players again for each type, so hits and at-bats are kept in variables for their
    // second use.
    const auto total = [&](int type) {
        int sum = 0;
        for (const auto& player : Counts(club, book, type)) sum += player.Count;
        return sum;
    };
    const int hits = total(StatisticsType::H);
    const int atBats = total(StatisticsType::AB);
    engine::Log::Info(fmt::format("totalH : {} , totalAB : {}", hits, atBats));

    BAText->SetText(SeasonTexts::BattingAverage(hits, atBats));
    // Comes from the club's own counter, unlike the sums in the lines below.
    Goal->SetData(club.TotalGetGoal);
    AB->SetData(atBats);
    HR->SetData(total(StatisticsType::HR));
    K->SetData(total(StatisticsType::K));
}

void ClubSeasonEndUI::SetRank(const Club& club, const BattleStatisticsHelper& book) {
    const auto fill = [&](const engine::BoundList<SeasonEndRankItem>& rows, int type) {
        auto players = Counts(club, book, type);
        // The sort is stable, so players whom Cmp holds equal keep the order of the club's list.
        std::ranges::stable_sort(players, PlayerStatisticsHelper::Cmp);
        // The shorter side sets the limit: five rows and three players fill three rows, and with
        // more players than rows the lowest places are left out.
        for (std::size_t place = 0; place < std::min(rows.size(), players.size()); ++place) {
            rows[place]->SetValue(SeasonTexts::PlayerName(players[place].Id), players[place].Count);
        }
    };
    fill(goalRankList, StatisticsType::Goal);
    fill(ABRankList, StatisticsType::AB);
    fill(HRStlsRankList, StatisticsType::HR);
    fill(KStlsRankList, StatisticsType::K);
    fill(HStlsRankList, StatisticsType::H);
}
