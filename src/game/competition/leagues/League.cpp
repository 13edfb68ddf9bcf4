/*
 * Runs one league through its seasons: NewSeason starts a numbered season, match figures arrive
 * through AddStatistics, and CheckSeasonEnd decides when it is over. Outside LEAGUE_MLB a finished
 * season goes straight to SeasonEnd; there, the phase first climbs from the regular season to the
 * final. CheckSeasonEnd acts only for the user's league, whose SeasonEnd also marks the seasons of
 * the manager's other normal leagues as over. The season is owned through _season but used through
 * NowSeason, so SetSeason changes both together.
 */
#include "game/competition/leagues/League.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/ClubConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/RecordManager.h"
#include "game/save/records/LeagueSaveData.h"

namespace {

// By the phase that has just ended.
constexpr std::array EliminationLogs{"玩家未能进入季后赛", "玩家未能进入4强", "玩家未能进入2强"};

// The deepest phase is tested first and the first hit decides, so a user in the top two gets Final
// even if the other tests hold too.
int DeepestUserPhase(const Season& season) {
    if (season.UserEnterMLBTop2()) return LeaguePhase::Final;
    if (season.UserEnterMLBTop4()) return LeaguePhase::Top4;
    return season.UserEnterMLBTop8() ? LeaguePhase::Top8 : LeaguePhase::Regular;
}

void CheckSeasonAchievements(const Club& club) {
    using AchievementConst::AchievementId;
    auto& achievements = AchievementManager::Instance();
    achievements.Check(AchievementId::NeverLoseInOneSeason, &club);
    for (const auto id : {AchievementId::ClubLoseGoalInOneSeason, AchievementId::WithoutYellowAndRedCardInOneSeason,
                          AchievementId::BestShootInAllSNormalLeague, AchievementId::AssistKingInAllSNormalLeague,
                          AchievementId::StealKingInAllSNormalLeague, AchievementId::BestGKInAllSNormalLeague,
                          AchievementId::MVPInAllSNormalLeague, AchievementId::ContinuousHealthSeasonCount}) {
        achievements.Check(id);
    }
}

}  // namespace

League::League(int lid, int type, int level) : LeagueBase(lid) {
    Type = type;
    Level = level;
}

void League::LoadClubs() {
    for (const ClubConfig& row : AllConfigs<ClubConfig>()) {
        if (row.league != Lid) continue;
        // The clubs must be in ClubManager by now; a row whose club is missing is skipped.
        if (const auto club = ClubManager::Instance().GetClub(row.id)) AddClub(*club);
    }
}

void League::AddClub(Club& club) {
    // A club already listed is left alone, LeagueId included. shared_from_this needs a club that a
    // shared_ptr already owns.
    if (Clubs.try_emplace(club.Id, club.shared_from_this()).second) club.LeagueId = Lid;
}

void League::RemoveClub(Club& club) {
    if (!Clubs.contains(club.Id)) return;
    // LeagueId is cleared before the erase, which may drop the last reference to the club.
    club.LeagueId = 0;
    Clubs.erase(club.Id);
}

bool League::UserIn() const {
    const auto club = User::Instance().ClubManager->Club;
    return club && club->LeagueId == Lid;
}

SharedClubs League::GetRandClubList(int count) const {
    XShakeBucket<std::shared_ptr<Club>> clubs;
    for (const auto& [id, club] : Clubs) clubs.AddItem(1, club);
    return clubs.GetN(count);
}

void League::SetSeason(std::shared_ptr<Season> season) {
    _season = std::move(season);
    NowSeason = _season;
}

void League::NewSeason() {
    LeaguePhaseType = LeaguePhase::Regular;
    // The count goes up before the season is built, so a fresh league starts with season round 1.
    // The old season stays in NowSeason until the new one and the clubs have begun.
    auto season = std::make_shared<Season>(*this, ++_nowSeasonRound);
    season->SeasonBegin();
    for (const auto& [id, club] : Clubs) club->SeasonBegin();
    SetSeason(std::move(season));
}

void League::CheckSeasonEnd() {
    if (!NowSeason || NowSeason->State == SeasonState::END || NowSeason->OffSeason || !UserIn()) return;

    const bool ended = NowSeason->CheckSeasonEnd(LeaguePhaseType);
    if (Lid != GameConst::LEAGUE_MLB) {
        if (ended) SeasonEnd();
        return;
    }
    // The panel needs the phase that was just played, so it is added before EndPlayoffPhase moves
    // the phase on.
    if (ended || LeaguePhaseType > LeaguePhase::Regular)
        BattleResultUIManager::Instance().AddMLBPlayoffRiseUI(LeaguePhaseType, _season);
    if (ended) EndPlayoffPhase();
}

void League::EndPlayoffPhase() {
    // The final has no next phase, so it closes the season. A phase below Regular takes neither
    // branch and only the event is sent.
    if (LeaguePhaseType == LeaguePhase::Final) {
        engine::Log::Info("MLB联盟总决赛结束");
        SeasonEnd();
    } else if (LeaguePhaseType >= LeaguePhase::Regular && LeaguePhaseType < LeaguePhase::Final) {
        StartNextPlayoffPhase();
    }
    Narvo::EventManager::Instance().Dispatch("RefreshMatchInfo");
}

void League::StartNextPlayoffPhase() {
    // The phase advances first because the checks below are about the new one; the old one is kept
    // to pick the log text.
    const int endedPhase = LeaguePhaseType++;
    if (LeaguePhaseType == LeaguePhase::Top8) NowSeason->ChooseRankTop8Clubs();

    if (NowSeason->UserEnterPlayoffPhase()) {
        BattleResultUIManager::Instance().AddMLBUserEnterPlayoffPhase();
        AwardPlayoffTitle();
    } else {
        // The ended phase is itself the index, so the phases before the final must be numbered 0
        // to 2; at() throws for any other value.
        engine::Log::Info(EliminationLogs.at(endedPhase));
    }
    NowSeason->InitMLBPlayoffData();
}

// For the user's club, on entering the current phase.
void League::AwardPlayoffTitle() const {
    const auto& user = User::Instance();
    // Entering the top eight earns a title only with a division win, and entering the top four
    // earns none. Entering the final is enough for its title.
    if (LeaguePhaseType == LeaguePhase::Top8 && NowSeason->UserWinDivisionChanmpion) {
        user.HonorManager->AddHonor(HonorId::MLB_DIVISION_CHAMPION);
        user.StatisticsManager->AddMLBAreaChampion(1);
    } else if (LeaguePhaseType == LeaguePhase::Final) {
        user.HonorManager->AddHonor(HonorId::MLB_AL_NL_CHAMPION);
        user.StatisticsManager->AddMLBUnitChampion(1);
    }
}

void League::SeasonEnd() {
    // This marks the league's own season as END too, before NowSeason->SeasonEnd runs.
    LeagueManager::Instance().ForceFinishAllLeagueNowseason();
    // Old winners are cleared before the season closes; clearing later would wipe any winner
    // recorded while it closes.
    ClearHonor();
    NowSeason->SeasonEnd();
    PlayerModelSeasonEnd();
    TimeManager::Instance().TriggerSeasonEndEvent();
}

void League::PlayerModelSeasonEnd() {
    // UserIn also proves that the user has a club, which the achievement check dereferences. The
    // save below runs either way.
    if (UserIn()) {
        auto& user = User::Instance();
        user.SeasonEnd(NowSeason);
        BattleResultUIManager::Instance().AddSeasonEnd(Lid, user.GetClubId());
        CheckSeasonAchievements(*user.ClubManager->Club);
    }
    RecordManager::Instance().SavePlayerSeasonFinished();
}

void League::ClearHonor() {
    MvpPlayerId = 0;
    GoldenBootAwardPlayerId = 0;
}

engine::Ptr<CourseRound> League::GetNowRound() const {
    return NowSeason ? NowSeason->GetRound(NowSeason->NowRoundId).Get() : nullptr;
}

engine::Ptr<CourseRound> League::GetNextCourse() const {
    return NowSeason ? NowSeason->GetNextCourse().Get() : nullptr;
}

std::vector<std::shared_ptr<BattleMiniData>> League::GetClubSeasonCourse(int clubId) const {
    std::vector<std::shared_ptr<BattleMiniData>> course;
    if (!NowSeason) return course;

    // Rounds of phases the user has not reached are left out, whichever club is asked for.
    const int lastPhase = DeepestUserPhase(*NowSeason);
    for (const auto& [id, round] : NowSeason->Courses) {
        if (round->leaguePhaseType > lastPhase) continue;
        // The fixture serves only to find the BattleID; the shared pointer for the result comes
        // from BattleDic, where at() throws if the id is missing.
        if (const auto fixture = round->GetClubBattleMinData(clubId))
            course.push_back(round->BattleDic.at(fixture->BattleID));
    }
    return course;
}

void League::UpdateRank() {
    if (NowSeason) NowSeason->UpdateRank();
}

const SharedClubs& League::GetRankList(int /*count*/) const {
    // The result is a reference, so the empty case needs a list that outlives the call. A caller
    // must not hold the season's list after that season is gone.
    static const SharedClubs none;
    return NowSeason ? NowSeason->ClubList : none;
}

std::optional<std::vector<PlayerStatisticsMin>> League::GetPlayerRankList(int type, int maxCount) const {
    // No season gives an empty list rather than an absent one, which is kept for a statistic that
    // is not recorded.
    if (!NowSeason) return std::vector<PlayerStatisticsMin>();
    return NowSeason->StatisticsHelper->GetRank(type, maxCount);
}

engine::Ptr<BattleStatisticsHelper> League::GetStatisticsHelper() const {
    return NowSeason ? NowSeason->StatisticsHelper.get() : nullptr;
}

void League::AddStatistics(int type, int seasonId, int clubId, int playerId, double value) {
    // Figures that belong to another season are dropped, so a late call cannot alter the current
    // one.
    if (!NowSeason || seasonId != NowSeason->Id) return;

    auto& book = *NowSeason->StatisticsHelper;
    // A score is passed on with its fraction, without the player's id, and also counts one game
    // played. Other figures are made whole numbers first.
    if (type == StatisticsType::Score) {
        book.AddUserPlayerScore(clubId, value);
        book.Add(StatisticsType::PlayingCount, clubId, playerId, 1);
    } else {
        book.Add(type, clubId, playerId, engine::Truncate(value));
    }
}

LeagueSaveData League::PackData() const {
    return {.Lid = Lid,
            .NowSeasonRound = _nowSeasonRound,
            .MvpPlayerId = MvpPlayerId,
            .GoldenBootAwardPlayerId = GoldenBootAwardPlayerId,
            .NowSeason = NowSeason ? std::optional(NowSeason->PackData()) : std::nullopt,
            .LeaguePhaseType = LeaguePhaseType};
}

void League::LoadData(const LeagueSaveData& data) {
    Lid = data.Lid;
    _nowSeasonRound = data.NowSeasonRound;
    MvpPlayerId = data.MvpPlayerId;
    GoldenBootAwardPlayerId = data.GoldenBootAwardPlayerId;
    LeaguePhaseType = data.LeaguePhaseType;
    // A record without a season leaves NowSeason as it was.
    if (!data.NowSeason) return;

    // The season must be the current one before it loads: series wins are looked up by the current season's id.
    SetSeason(std::make_shared<Season>(*this, _nowSeasonRound));
    NowSeason->LoadData(*data.NowSeason);
}
