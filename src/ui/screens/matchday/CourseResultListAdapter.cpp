/*
 * Fills a list with the games of one round and colours each club's name by how it fared. SetData
 * copies the games into row models with a common height, UpdateViews draws a row from its model,
 * and Present scrolls to the user's game and starts the shift effect. Data and initialization may
 * come in either order, as both lead to Present.
 */
#include "ui/screens/matchday/CourseResultListAdapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/career/User.h"
#include "game/competition/calendar/CourseRound.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/effects/ShiftFX.h"

using namespace engine;

namespace {

// The user's club keeps its own colour whatever the result. For the others only these runs count:
// at 5:3 the winner is opaque and the loser half transparent.
Color NameColor(int clubId, int runs, int runsAgainst) {
    if (clubId == User::Instance().GetClubId()) return CourseResultItemColor::MineColor;
    if (runs == runsAgainst) return CourseResultItemColor::DrawColor;
    return runs > runsAgainst ? CourseResultItemColor::WinColor : CourseResultItemColor::LoseColor;
}

}  // namespace

void CourseResultItemViewHolder::UpdateViews(const CourseResultItemModel& model) {
    const BattleMiniData& game = model.data;
    Rect::Of(Root).SetHeight(model.height);
    background.Fade(ItemIndex(), 0, 1);
    ShowClub(game.HomeId, HomeClubIcon, HomeClubName);
    ShowClub(game.AwayId, AwayClubIcon, AwayClubName);
    HomeClubName.SetColor(NameColor(game.HomeId, game.HomeGoal, game.AwayGoal));
    // The runs are swapped here, since NameColor expects the club's own runs first.
    AwayClubName.SetColor(NameColor(game.AwayId, game.AwayGoal, game.HomeGoal));
    penalty.SetActive(game.InShootoutTime);
    ReslutGoalText.SetText(fmt::format("{}:{}", game.HomeGoal, game.AwayGoal));
}

void CourseResultListAdapter::SetData(const CourseBase* round) {
    if (!round) return;
    // Counting an empty round as one game avoids a division by zero.
    const auto count = static_cast<float>(std::max<std::size_t>(round->BattleDic.size(), 1));
    // A list 600 high gives 8 games 75 each; 3 games are held to 104 and 20 games to 60, which
    // then need scrolling. std::clamp requires that minRowHeight is not above maxRowHeight.
    const float height = std::clamp(GetRect().Height() / count, *minRowHeight, *maxRowHeight);
    std::vector<Item> items;
    for (const auto& [id, game] : round->BattleDic) items.push_back({*game, height});
    ResetItems(std::move(items));
    // Before initialization this is left to WhenInitialized, which presents the rows already set.
    if (IsInitialized()) Present();
}

void CourseResultListAdapter::Present() {
    ScrollTo(GetScrollTarget());
    if (const auto shift = GetObject().GetComponentInChildren<ShiftFX>()) shift->Show();
}

// Brings the user's game to the last row but one, when that is less than a page away.
int CourseResultListAdapter::GetScrollTarget() const {
    const auto mine = std::ranges::find_if(Data(), [](const Item& item) { return item.data.CheckUserIn(); });
    if (mine == Data().end()) return 0;
    const int visible = VisibleItemsCount();
    // With 8 rows visible and the user's game at index 9, the target is 9 + 2 - 8 = 3, so rows 3
    // to 10 show. Index 2 gives -4 and index 14 gives 8, and both fall back to the top.
    const int target = static_cast<int>(mine - Data().begin()) + 2 - visible;
    return target > 0 && target < visible ? target : 0;
}
