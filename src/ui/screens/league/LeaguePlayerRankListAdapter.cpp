/*
 * Turns a league's ranking in one statistic into numbered rows and draws them. SetData asks the
 * league for its leaders and hands the rows to the list; UpdateViews then looks each player up by
 * id, in User or in NpcPlayerManager. A row keeps only rank and statistics, so names and clubs are
 * those of the moment it is drawn.
 */
#include "ui/screens/league/LeaguePlayerRankListAdapter.h"

#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/MatchConstants.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

namespace {

constexpr int LeaderCount = 100;
constexpr Color UserColor = Color::FromRgb(0x2EA52E);

}  // namespace

void LeaguePlayerItemViewHolder::UpdateViews(const LeaguePlayerItemModel& model) {
    background.Paint(ItemIndex(), RowBand::Pale, RowBand::Grey);
    rankText.SetNumber(model.rank);
    countText.SetNumber(model.player.Count);

    const User& user = User::Instance();
    Ptr<Club> club;
    if (model.player.Id == user.GetID()) {
        // His green would be lost on the grey band.
        background.Paint(ItemIndex(), Color::White, Color::White);
        SetColor(UserColor);
        playerNameText.SetText(AsTyped(user.Name()));
        clubNameText.SetText(user.ClubManager->GetClubName());
        club = user.ClubManager->Club;
    } else {
        const auto player = NpcPlayerManager::Instance().GetNpcPlayer(model.player.Id);
        // A row that last showed the user is still green, so the template's own colour is put
        // back.
        SetColor(textColor);
        playerNameText.SetText(player->GetName());
        clubNameText.SetText(player->GetClubName());
        club = player->Club;
    }
    clubIcon.SetActive(club != nullptr);
    if (club) SetClubIcon(clubIcon, club->Icon);
}

void LeaguePlayerItemViewHolder::SetColor(Color color) {
    for (Text* text : {&rankText, &clubNameText, &countText, &playerNameText}) text->SetColor(color);
}

void LeaguePlayerRankListAdapter::SetData(const LeagueBase* league, int rankType) {
    // Set even when there is no league, or WhenInitialized would replace that empty list with the
    // user's league.
    _filled = true;
    std::vector<Item> items;
    // The rank is the place in the list, so equal figures still get different ranks: the third
    // player finds two items and becomes 3.
    if (const auto leaders = league ? league->GetPlayerRankList(rankType, LeaderCount) : std::nullopt) {
        for (const PlayerStatisticsMin& player : *leaders)
            items.push_back({static_cast<int>(items.size()) + 1, player});
    }
    ResetItems(std::move(items), 0);
}

void LeaguePlayerRankListAdapter::WhenInitialized() {
    if (!_filled) SetData(User::Instance().LeagueIfAny().Get(), StatisticsType::Goal);
}
