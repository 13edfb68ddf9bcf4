/*
 * Fills the award panel of one league from that league's current season. OnPropertiesSet looks the
 * league up once and hands it, or its season, to helpers that each write one group of texts. Names
 * and clubs are resolved from player ids, with the user's own handled apart from the NPC players.
 * For a normal league the end of the season is also counted in the preferences and reported to
 * analytics.
 */
#include "ui/screens/seasons/LeagueSeasonEndUI.h"

#include <fmt/format.h>

#include "engine/Preferences.h"
#include "game/career/User.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "ui/screens/seasons/SeasonTexts.h"
#include "ui/widgets/common/ClubIcon.h"

namespace {

// How many seasons have ended on this machine.
constexpr const char* StagePassKey = "Stage_Pass";

}  // namespace

void LeagueSeasonEndUI::OnPropertiesSet() {
    PlaySound(SoundId::OTHER_BATTLE_RESULT_UI_2);
    const auto league = LeagueManager::Instance().GetLeague(Properties->LeagueId);
    // Has to come before the helpers, since SetTitle dereferences GetNowSeason without a check of
    // its own. On this return the texts stay as they were and nothing is reported.
    if (!league || !league->GetNowSeason()) return;
    const Season& season = *league->GetNowSeason();

    SetTitle(*league);
    SetKing(season, StatisticsType::Goal, LangID::BBGoal, *goalKingName, *goalKingGoalNum);
    SetKing(season, StatisticsType::HR, LangID::BBCount, *HRKingName, *HRKingNum);
    SetKing(season, StatisticsType::K, LangID::BBCount, *KKingName, *KKingNum);
    SetKing(season, StatisticsType::H, LangID::BBCount, *HKingName, *HKingNum);
    SetMvp(league->MvpPlayerId);
    // Other league types show their awards without adding to the stage count.
    if (league->GetConfig()->Type == LeagueType::NORMAL) ReportStagePass(season);
}

void LeagueSeasonEndUI::SetTitle(const League& league) {
    const Season& season = *league.GetNowSeason();
    clubNameText->SetText(season.Champion ? season.Champion->Name : Lang::Get(LangID::None));
    // Without a champion the name falls back to the None text and the icon to "wait", so both
    // still get a value.
    SetClubIcon(*clubIcon, season.Champion ? season.Champion->Icon : "wait");
    titleText->SetText(SeasonTexts::Years(season) + Lang::Get(LangID::SeasonClubEndTitle));
    leagueNameText->SetText(league.GetName());
}

void LeagueSeasonEndUI::SetKing(const Season& season, int statistic, int countText, engine::Text& name,
                                engine::Text& detail) {
    const auto leader = season.StatisticsHelper->GetRankTop(statistic);
    if (!leader) {
        // Both texts are emptied so that a statistic without a leader does not keep wording set
        // earlier.
        name.SetText("");
        detail.SetText("");
        return;
    }
    name.SetText(SeasonTexts::PlayerName(leader->Id));
    const std::string count = Lang::Get(countText, {{"Count", std::to_string(leader->Count)}});
    // A leader from a club named Lions whose count text reads "12 times" gives "(Lions 12 times)".
    detail.SetText(fmt::format("({} {})", GetPlayerClubName(leader->Id), count));
}

void LeagueSeasonEndUI::SetMvp(int playerId) {
    mvpName->SetText(SeasonTexts::PlayerName(playerId));
    mvpPlayerClub->SetText("(" + GetPlayerClubName(playerId) + ")");
}

void LeagueSeasonEndUI::ReportStagePass(const Season& season) {
    const auto club = ClubManager::Instance().GetClub(User::Instance().GetClubId());
    engine::Preferences::SetInt(StagePassKey, engine::Preferences::GetInt(StagePassKey) + 1);
    auto& analytics = Narvo::SDK::AppEventManager::Instance();
    // A user whose club is not found is reported with rank 0.
    analytics.StagePass(season.SeasonRound, 0, club ? club->Rank : 0);
    analytics.AddUserProperties({{"current_stage_pass", 1}});
}

std::string LeagueSeasonEndUI::GetPlayerClubName(int playerId) {
    const User& user = User::Instance();
    int clubId = user.GetClubId();
    // The user's club comes from User, another player's from the NPC manager. An unknown player or
    // one without a club gets id 0, which goes through the same lookup below.
    if (playerId != user.GetID()) {
        const auto player = NpcPlayerManager::Instance().GetNpcPlayer(playerId);
        clubId = player && player->Club ? player->Club->Id : 0;
    }
    const auto club = FindConfig<ClubConfig>(clubId);
    if (!club) return Lang::Get(LangID::None);
    // Colours the club by comparing ids, so the user's NPC teammates get the highlight too, not
    // just the user.
    return clubId == user.GetClubId() ? SeasonTexts::Mine(club->name()) : club->name();
}
