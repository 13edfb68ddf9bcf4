/*
 * Draws the playoff bracket from the clubs that the season lists for each round. The static tables
 * name the scene objects of every series, so one set of helpers serves all rounds. OnPropertiesSet
 * clears the whole bracket first, since the later steps fill in only what is already known, and
 * then sets the champion's award and the last eight, four and two. Scores, win marks and lines all
 * come out of ShowWins, fed with win counts from the user's battle manager.
 */
#include "ui/screens/playoffs/LeagueMLBPlayoffRiseResultUI.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/competition/leagues/Season.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;
using Bracket = LeagueMLBPlayoffRiseResultUI;

// The objects of the bracket that show one series. The final has no lines.
struct Bracket::Series {
    // The phase whose wins GetClubWinNum counts for this series.
    int Phase;
    // 3 in a series of up to five games, 4 in one of up to seven.
    int WinsNeeded;
    // This and the names below are looked up under "mid".
    std::string_view Score;
    std::string_view Year;
    std::array<std::string_view, 2> Nodes;
    // Each club's line is in two legs, "<name>1Rise" and "<name>2Rise"; from where they meet, one line leads on.
    std::array<std::string_view, 2> Lines = {};
    // Empty means the series has no lines, and ShowWins then stops after the nodes.
    std::string_view LineOnward = {};
};

// clang-format off
const Bracket::Series Bracket::FirstRound[] = {
    {LeaguePhase::Top8, 3, "ALDS12/TextScore", "ALDS12/TextSeason", {"ClubNode1", "ClubNode2"}, {"Line1", "Line2"}, "Line12ARise"},
    {LeaguePhase::Top8, 3, "ALDS34/TextScore", "ALDS34/TextSeason", {"ClubNode3", "ClubNode4"}, {"Line3", "Line4"}, "Line34ARise"},
    {LeaguePhase::Top8, 3, "NLDS56/TextScore", "NLDS56/TextSeason", {"ClubNode5", "ClubNode6"}, {"Line5", "Line6"}, "Line56ARise"},
    {LeaguePhase::Top8, 3, "NLDS78/TextScore", "NLDS78/TextSeason", {"ClubNode7", "ClubNode8"}, {"Line7", "Line8"}, "Line78ARise"},
};
// The last digit of a node follows the first-round series, from 1: the winner of FirstRound[2]
// stands in "ClubNode13".
const Bracket::Series Bracket::SecondRound[] = {
    {LeaguePhase::Top4, 4, "ALCS/TextScore", "ALCS/TextSeason", {"ClubNode11", "ClubNode12"}, {"Line421", "Line422"}, "Line4212BRise"},
    {LeaguePhase::Top4, 4, "NLCS/TextScore", "NLCS/TextSeason", {"ClubNode13", "ClubNode14"}, {"Line423", "Line424"}, "Line4234BRise"},
};
// The left node is for the AL's club, the right one for the NL's.
const Bracket::Series Bracket::Final =
    {LeaguePhase::Final, 4, "TextFinalScore", "TextLeagueSeason", {"ClubNodeLeft", "ClubNodeRight"}};
// clang-format on

void Bracket::AddListeners() {
    ShowNextOnTap(NextBtn, NoSound);
    OnTap(AwardConfirmBtn, {this, &Bracket::OnClickBtnConfirm}, NoSound);
}

void Bracket::OnPropertiesSet() {
    PlaySound(SoundId::ROUND_RESULT_LIST);
    AwardBg->SetColor(Color::Black.WithAlpha(0.8f));
    InitCurView();
    SetChampionView();
    TextDate->SetText(GameTime::GetNowTimeDate());
    const auto league = LeagueManager::Instance().GetUserInLeague();
    TextLeagueName->SetText(league ? league->GetName() : "");
    SetTop8ClubView();
    SetTop4ClubView();
    SetTop2ClubView();
}

void Bracket::InitCurView() {
    const auto reset = [this](const Series& series) {
        for (const auto node : series.Nodes) Node(node).Reset();
        FindChild<Text>(*mid, series.Year).SetNumber(GetSeason().GetBeginYear());
        // No wins on either side writes "wait", takes back the win marks and hides the lines.
        ShowWins(series, 0, 0);
    };
    std::ranges::for_each(FirstRound, reset);
    std::ranges::for_each(SecondRound, reset);
    reset(Final);
    Node("ClubNodeWinner").Reset();
    ShowAward(false);
}

void Bracket::SetChampionView() {
    const auto champion = GetSeason().Champion;
    // The award then stays hidden, as InitCurView left it.
    if (!champion) return;
    ShowAward(true);
    SetClubIcon(*AwardIcon, champion->Icon);
    AwardClubName->SetText(champion->Name);
    AwardDesc->SetText(Strings::ReplaceAll(Lang::Get(LangID::BBMLBChampionDesc), "{Year}",
                                           std::to_string(GetSeason().GetBeginYear())));
}

void Bracket::SetTop8ClubView() {
    const SharedClubs& clubs = GetSeason().MLBTop8ClubList;
    // Neighbours in the list are opponents. Place 5 belongs to series 5 / 2 = 2 and its node 5 % 2
    // = 1, "ClubNode6"; a ninth club would have no node.
    for (std::size_t place = 0; place < std::min(clubs.size(), 2 * std::size(FirstRound)); ++place) {
        const Series& series = FirstRound[place / 2];
        const BracketNode node = Node(series.Nodes.at(place % 2));
        node.SetClub(*clubs[place]);
        node.SetLabel(clubs[place]->teamLogo);
        // Wins can be compared only once the second club of the pair is placed.
        if (place % 2 == 1) ShowSeries(series, *clubs[place - 1], *clubs[place]);
    }
}

void Bracket::SetTop4ClubView() {
    const SharedClubs& clubs = GetSeason().MLBTop4ClubList;
    for (const auto& club : clubs) {
        Node(fmt::format("ClubNode1{}", GetClubIndexFromT8ToT4(club->Id) + 1)).SetClub(*club);
    }
    if (clubs.size() != 4) return;
    // Clubs find their nodes by first-round series but their wins by place in the list, so the
    // list has to be in bracket order.
    ShowSeries(SecondRound[0], *clubs[0], *clubs[1]);
    ShowSeries(SecondRound[1], *clubs[2], *clubs[3]);
}

void Bracket::SetTop2ClubView() {
    const SharedClubs& clubs = GetSeason().MLBTop2ClubList;
    for (const auto& club : clubs) {
        // Areas 1 to 3 are the AL's; anything above counts as NL.
        const bool inNL = User::GetMLBAreaById(club->Id) > 3;
        Node(Final.Nodes.at(inNL ? 1 : 0)).SetClub(*club);
    }
    if (clubs.size() != 2) return;
    ShowSeries(Final, *clubs[0], *clubs[1]);
    if (const auto champion = GetSeason().Champion) {
        const BracketNode winner = Node("ClubNodeWinner");
        winner.SetClub(*champion);
        winner.SetWon(true);
    }
}

int Bracket::GetClubIndexFromT8ToT4(int clubId) const {
    const SharedClubs& clubs = GetSeason().MLBTop8ClubList;
    // Places 4 and 5 of the list both give 2, the third series.
    return static_cast<int>(std::ranges::find(clubs, clubId, &Club::Id) - clubs.begin()) / 2;
}

void Bracket::ShowAward(bool show) {
    AwardObject->SetActive(show);
    // The way on is hidden while the award shows, so the user has to confirm the award first.
    NextBtn->SetActive(!show);
}

void Bracket::ShowSeries(const Series& series, const Club& first, const Club& second) {
    const auto battles = User::Instance().BattleManager;
    ShowWins(series, battles->GetClubWinNum(series.Phase, first.Id), battles->GetClubWinNum(series.Phase, second.Id));
}

void Bracket::ShowWins(const Series& series, int firstWins, int secondWins) {
    const bool begun = firstWins > 0 || secondWins > 0;
    FindChild<Text>(*mid, series.Score).SetText(begun ? fmt::format("{} - {}", firstWins, secondWins) : "wait");

    // With 3 needed, wins of 3 and 1 mark the first club as the winner, light both legs of its
    // line and the line onward, and leave the second club's legs dark.
    const std::array won{firstWins >= series.WinsNeeded, secondWins >= series.WinsNeeded};
    for (const int side : {0, 1}) Node(series.Nodes.at(side)).SetWon(won.at(side));
    if (series.LineOnward.empty()) return;

    FindChild(*mid, series.LineOnward).SetActive(won[0] || won[1]);
    for (const int side : {0, 1}) {
        for (const int leg : {1, 2})
            FindChild(*mid, fmt::format("{}{}Rise", series.Lines.at(side), leg)).SetActive(won.at(side));
    }
}
