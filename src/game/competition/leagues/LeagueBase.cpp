/*
 * Feeds the figures of a finished match into the season's statistics and answers lookups of clubs
 * and of the league's table row. EndBattle walks the players, BookPlayer makes one AddStatistics
 * call per figure, and the derived league stores it.
 */
#include "game/competition/leagues/LeagueBase.h"

#include "game/competition/match/PlayerBattle.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/LeagueConfig.h"

void LeagueBase::EndBattle(const PlayerBattle& battle) {
    // The id is read once for the whole match; League::AddStatistics compares it with its current
    // season.
    const int seasonId = GetNowSeasonId();
    for (const auto& player : battle.GetAllPlayingPlayers()) BookPlayer(*player, seasonId);
}

void LeagueBase::BookPlayer(const BattlePlayer& player, int seasonId) {
    const int clubId = player.ClubId();
    const auto book = [&](int type, double value) {
        // Zeros are not booked: AB 4 and H 0 lead to one call, for AB.
        if (value > 0) AddStatistics(type, seasonId, clubId, player.GetID(), value);
    };
    book(StatisticsType::AB, player.AB);
    book(StatisticsType::H, player.H);
    book(StatisticsType::HR, player.HR);
    book(StatisticsType::K, player.K);
    book(StatisticsType::YellowCard, player.yellowCard);
    book(StatisticsType::Goal, player.goal);
    book(StatisticsType::Assists, player.assists);
    book(StatisticsType::StealsStls, player.stealsStls);
    book(StatisticsType::ZeroKeeper, player.zeroKeeper);
    book(StatisticsType::Mvp, player.mvp);
    // A score is booked only for the user, and only if he is playing; League::AddStatistics counts
    // his game from this same call.
    if (player.IsUser() && player.IsPlaying()) book(StatisticsType::Score, player.score);
}

engine::Ptr<Club> LeagueBase::GetClub(int clubId) const {
    // Find gives a pointer to the stored shared_ptr, or null, hence the two steps to reach the
    // club.
    const auto* club = Clubs.Find(clubId);
    return club ? club->get() : nullptr;
}

SharedClubs LeagueBase::GetClubList() const {
    // A new list in the order of Clubs, which need not be the standings.
    SharedClubs clubs;
    for (const auto& [id, club] : Clubs) clubs.push_back(club);
    return clubs;
}

engine::Ptr<const LeagueConfig> LeagueBase::GetConfig() const {
    return FindConfig<LeagueConfig>(Lid);
}

std::string LeagueBase::GetName() const {
    const auto config = GetConfig();
    return config ? config->Name() : std::string();
}
