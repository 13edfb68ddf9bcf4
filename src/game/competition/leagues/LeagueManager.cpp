/*
 * Holds the leagues and drives them together: it loads them, starts their seasons, plays the
 * user's match days, checks for season ends and moves clubs between leagues. _dic finds a league
 * by id, while _normalList sets the order for the season steps, the save data and the index
 * methods. When one league ends its season, ForceFinishAllLeagueNowseason closes the others', and
 * DoSeasonBegin later replaces the ended ones. Promotion and relegation read the standings of the
 * current season, so they must run before DoSeasonBegin replaces it.
 */
#include "game/competition/leagues/LeagueManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/events/GameEventManager.h"
#include "game/competition/leagues/League.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/panels/ChainProperties.h"
#include "game/save/records/LeagueSaveData.h"

void LeagueManager::LoadConfig(int /*lid*/) {
    // Leagues are added to what is already there, so Dispose must run before a reload.
    for (const LeagueConfig& row : AllConfigs<LeagueConfig>()) {
        const auto league = std::make_shared<League>(row.id, row.Type, row.Level);
        league->LoadConfig();
        _dic.Add(row.id, league);
        // Leagues of other types stay out of the season steps and the save data.
        if (row.Type == LeagueType::NORMAL) _normalList.push_back(league);
    }
}

void LeagueManager::Dispose() {
    _dic.clear();
    _reserveList.clear();
    _normalList.clear();
    UserCurRoundHadBattle = false;
}

engine::OrderedMap<int, LeagueSaveData> LeagueManager::PackData() const {
    engine::OrderedMap<int, LeagueSaveData> data;
    for (const auto& league : _normalList) data.Add(league->Lid, league->PackData());
    return data;
}

void LeagueManager::LoadData(const engine::OrderedMap<int, LeagueSaveData>& data) {
    for (const auto& [lid, saved] : data) {
        // The leagues must already exist from LoadConfig; a record whose id GetLeague does not
        // find is dropped.
        if (const auto league = GetLeague(lid)) league->LoadData(saved);
    }
}

void LeagueManager::InitLeaguesSeason() {
    // Unlike DoSeasonBegin, this replaces a season even if it is still running.
    for (const auto& league : _normalList) league->NewSeason();
}

void LeagueManager::DoSeasonBegin() {
    for (const auto& league : _normalList) {
        // A running season is left alone; only a missing or ended one is replaced.
        if (league->NowSeason && league->NowSeason->State != SeasonState::END) continue;
        league->NewSeason();
        if (league->UserIn())
            BattleResultUIManager::Instance().AddSeasonBegin(SeasonBeginProperties::SeasonBeginType::Normal);
    }
}

engine::Task<> LeagueManager::BattleByDate(std::int64_t day) {
    const auto league = GetUserInLeague();
    if (!league) {
        engine::Log::Error("未能找到玩家所在的联赛，请检查");
    } else if (league->NowSeason && !league->NowSeason->OffSeason) {
        // Only the season of the user's league is played here; the other leagues are not touched.
        co_await league->NowSeason->BattleByDate(day);
    }
}

engine::Ptr<BattleMiniData> LeagueManager::GetUserBattleByDate(std::int64_t day) const {
    const auto league = User::Instance().ClubManager->GetLeague();
    // A season that was closed with another league's may still hold rounds, which will not be played.
    if (!league || !league->NowSeason || league->NowSeason->OffSeason) return nullptr;
    return league->NowSeason->GetUserBattleByDate(day, league->LeaguePhaseType);
}

void LeagueManager::CheckAllLeagueSeasonEnd() {
    for (const auto& league : _normalList) {
        // Standings are refreshed first, so that whatever CheckSeasonEnd decides rests on current
        // ranks.
        league->UpdateRank();
        league->CheckSeasonEnd();
    }
}

void LeagueManager::ForceFinishAllLeagueNowseason() {
    for (const auto& league : _normalList) {
        if (!league->NowSeason) continue;
        // The two flags have different readers: OffSeason stops further matches from being played
        // or looked up, and END lets DoSeasonBegin start a new season.
        league->NowSeason->OffSeason = true;
        league->NowSeason->State = SeasonState::END;
    }
}

engine::Ptr<League> LeagueManager::GetLeague(int lid) const {
    const auto* league = _dic.Find(lid);
    const auto config = league ? (*league)->GetConfig().Get() : nullptr;
    if (!config) return nullptr;
    // The type is taken from the table row. A league of another type is held in _dic and yet
    // answers null here.
    return config->Type == LeagueType::NORMAL || config->Type == LeagueType::CHAMPIONS_LEAGUE_RESERVE ? league->get()
                                                                                                      : nullptr;
}

engine::Ptr<League> LeagueManager::GetUserInLeague() const {
    for (const auto& league : _normalList) {
        if (league->UserIn()) return league;
    }
    return nullptr;
}

engine::Ptr<League> LeagueManager::GetUpLeague(engine::Ptr<League> league) const {
    // Neighbouring leagues are expected to have neighbouring ids: above 1012 comes 1011. Where the
    // next id is no league, the answer is null.
    return league ? GetLeague(league->Lid - 1).Get() : nullptr;
}

engine::Ptr<League> LeagueManager::GetDownLeague(engine::Ptr<League> league) const {
    return league ? GetLeague(league->Lid + 1).Get() : nullptr;
}

std::vector<std::shared_ptr<League>> LeagueManager::GetAllLeague() const {
    auto leagues = _normalList;
    for (const auto& league : _reserveList) {
        // Normal leagues come first, and a league that is in both lists appears once.
        if (std::find(leagues.begin(), leagues.end(), league) == leagues.end()) leagues.push_back(league);
    }
    return leagues;
}

engine::Ptr<League> LeagueManager::GetLeagueByIndex(int index) const {
    // An index out of range throws, and so does the -1 that GetLeagueIndex returns for an unknown
    // id.
    return _normalList.at(index);
}

int LeagueManager::GetLeagueIndex(int lid) const {
    for (int index = 0; index < std::ssize(_normalList); ++index) {
        if (_normalList[index]->Lid == lid) return index;
    }
    return -1;
}

int LeagueManager::GetPreLeagueIndex(int index) const {
    // Wraps round: with five leagues, 0 leads to 4. With no leagues the result is -1.
    return index > 0 ? index - 1 : static_cast<int>(_normalList.size()) - 1;
}

int LeagueManager::GetNextLeagueIndex(int index) const {
    // With five leagues, 4 leads back to 0, which is also the result when there are none.
    return index + 1 < std::ssize(_normalList) ? index + 1 : 0;
}

void LeagueManager::ChangeClubLeague(Club& club, League& from, League& to) {
    // Removal must come first: it sets LeagueId to 0, so in the reverse order the club would end
    // up listed in its new league with no league id.
    from.RemoveClub(club);
    to.AddClub(club);
    GameEventManager::Instance().AddClubChangeLeagueEvent(club.Id, club.LeagueId);
}

void LeagueManager::DoUpgradeLeague(League& league, League& upLeague) {
    const SharedClubs& ranked = league.GetRankList();
    // Clubs move only if at least one ranked club would stay behind. A league without a season has
    // an empty list and stops here too.
    if (ranked.size() <= GameConst::UP_GRADE_COUNT) return;
    // The list belongs to the season, so moving a club changes Clubs but not the range being
    // walked, and the list keeps the club alive between removal and adding.
    std::for_each_n(ranked.begin(), GameConst::UP_GRADE_COUNT,
                    [&](const auto& club) { ChangeClubLeague(*club, league, upLeague); });
}

void LeagueManager::DoDowngradeLeague(League& league, League& downLeague) {
    const SharedClubs& ranked = league.GetRankList();
    if (ranked.size() <= GameConst::DOWN_GRADE_COUNT) return;
    // Walks from the end of the standings, so the lowest club moves first.
    std::for_each_n(ranked.rbegin(), GameConst::DOWN_GRADE_COUNT,
                    [&](const auto& club) { ChangeClubLeague(*club, league, downLeague); });
}
