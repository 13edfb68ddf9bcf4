/*
 * Shows the playoff series of the user's club: both clubs with their wins, and a slot for each
 * game. OnPropertiesSet first puts the slots into their unplayed look, then writes the titles and
 * sides, and last fills the slots from the user's battle history. The phase in the properties
 * picks the series name, the list of games and the win counts alike. InitView has to come before
 * SetItem, which leaves the slots of unplayed games as they are.
 */
#include "ui/screens/playoffs/LeagueMLBPlayoffResultUI.h"

#include <fmt/format.h>

#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleHistory.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/clubs/ClubBase.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/competition/match/PlayerBattleClub.h"
#include "game/config/GameConst.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

namespace {

constexpr int MostGames = 7;
// A series to three wins lasts five games at most.
constexpr int FirstRoundGames = 5;

}  // namespace

void LeagueMLBPlayoffResultUI::OnPropertiesSet() {
    PlaySound(SoundId::ROUND_RESULT_LIST);
    InitView();
    TextDate->SetText(GameTime::GetNowTimeDate());
    TextLeagueSeason->SetNumber(GameTime::GetYearInt());
    ShowSeriesName();

    const PlayerBattle& battle = *Properties->battleData;
    // The battle's home club may be either one; the swap puts the user's club into the "Home"
    // fields.
    const bool atHome = battle.HomeClub->Id() == User::Instance().GetClubId();
    ShowSide(atHome ? *battle.HomeClub : *battle.AwayClub, *TextHomeName, *ImageHomeIcon, *TextHomeWinNum);
    ShowSide(atHome ? *battle.AwayClub : *battle.HomeClub, *TextAwayName, *ImageAwayIcon, *TextAwayWinNum);

    const auto games = GetGames();
    for (int number = 1; number <= MostGames; ++number) {
        // In the first round slots 6 and 7 stay hidden, while an unplayed game 4 or 5 still shows
        // its dashes.
        Slot(number).SetActive(Phase() != LeaguePhase::Top8 || number <= FirstRoundGames);
        SetItem(games, Slot(number), number);
    }
}

std::string LeagueMLBPlayoffResultUI::GetLeagueModel() const {
    const int division = User::GetMLBAreaById(User::Instance().GetClubId());
    // Divisions 1 to 3 are the AL and 11 to 13 the NL: a club of division 12 in the Top4 phase
    // gives "NLCS". The final, or a division outside both ranges, gives "WORLD".
    const bool inAL = division >= 1 && division <= 3;
    const bool inNL = division >= 11 && division <= 13;
    if (inAL || inNL) {
        if (Phase() == LeaguePhase::Top8) return inAL ? "ALDS" : "NLDS";
        if (Phase() == LeaguePhase::Top4) return inAL ? "ALCS" : "NLCS";
    }
    return "WORLD";
}

std::vector<UserBattleHistory> LeagueMLBPlayoffResultUI::GetGames() const {
    const auto battles = User::Instance().BattleManager;
    const int clubId = User::Instance().GetClubId();
    switch (Phase()) {
        case LeaguePhase::Top8: return battles->GetMLB8To4BattleListByClubId(clubId);
        case LeaguePhase::Top4: return battles->GetMLB4To2BattleListByClubId(clubId);
        case LeaguePhase::Final: return battles->GetMLB2To1BattleListByClubId(clubId);
        default: return {};
    }
}

void LeagueMLBPlayoffResultUI::ShowSeriesName() {
    const std::string series = GetLeagueModel();
    TextLeagueName->SetText(series);
    // Shows the title object named exactly like the series and hides the others, so the strings of
    // GetLeagueModel must match the object names.
    for (const auto& title : LeagueTitle->Children()) title->SetActive(title->Name() == series);
}

void LeagueMLBPlayoffResultUI::ShowSide(const BattleClubBase& side, Text& name, Image& icon, Text& wins) const {
    name.SetText(side.Name());
    SetClubIcon(icon, side.Club->Icon);
    wins.SetNumber(User::Instance().BattleManager->GetClubWinNum(Phase(), side.Id()));
}

SceneObject& LeagueMLBPlayoffResultUI::Slot(int number) const {
    return FindChild(*content, fmt::format("Battle{}", number));
}

void LeagueMLBPlayoffResultUI::InitView() {
    for (int number = 1; number <= MostGames; ++number) {
        SceneObject& slot = Slot(number);
        FindChild(slot, "ImageNormal").SetActive(true);
        for (const char* mark : {"ImageHadPK", "TextWinLeft", "TextLoseLeft"}) FindChild(slot, mark).SetActive(false);
        for (const char* score : {"TextScoreLeft", "TextScoreRight"}) FindChild<Text>(slot, score).SetText("-");
        slot.SetActive(false);
    }
}

void LeagueMLBPlayoffResultUI::SetItem(const std::vector<UserBattleHistory>& games, SceneObject& slot, int number) {
    // Numbers start at 1: with three games played, slots 4 and up return here.
    if (std::ssize(games) < number) return;
    const UserBattleHistory& game = games.at(number - 1);
    const bool atHome = game.HomeClubId == User::Instance().GetClubId();
    // Both results are looked at, so a game that neither side won gets neither mark.
    const bool homeWon = game.HomeBattleResultType == BattleResultType::WIN;
    const bool awayWon = game.AwayBattleResultType == BattleResultType::WIN;

    FindChild(slot, "ImageNormal").SetActive(false);
    FindChild(slot, "ImageHadPK").SetActive(true);
    // The user's goals go left. If his club was away and lost 2 to 5, HomeGoal 5 goes right,
    // AwayGoal 2 left, and homeWon turns on the lose mark.
    FindChild<Text>(slot, "TextScoreLeft").SetNumber(atHome ? game.HomeGoal : game.AwayGoal);
    FindChild<Text>(slot, "TextScoreRight").SetNumber(atHome ? game.AwayGoal : game.HomeGoal);
    FindChild(slot, "TextWinLeft").SetActive(atHome ? homeWon : awayWon);
    FindChild(slot, "TextLoseLeft").SetActive(atHome ? awayWon : homeWon);
}
