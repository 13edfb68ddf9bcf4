#include "ui/screens/league/NextMatchUI.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/drawing/DisplayList.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"

namespace {

// A step draws in the frames after it, which have no time to spare for the lists a step away.
constexpr std::int64_t FramesBeforeFillingAhead = 10;

}  // namespace

void NextMatchUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(preBtn, {this, &NextMatchUI::OnPreLeague});
    OnTap(nextBtn, {this, &NextMatchUI::OnNextLeague});
    for (const auto& list : aheadLists) {
        engine::DisplayList::DrawAhead(list->GetRect());
        UntilHidden([list] {
            if (list) engine::DisplayList::StopDrawingAhead(list->GetRect());
        });
    }
}

void NextMatchUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    // The games may have been played since the last showing.
    aheadIndexes = {-1, -1};
    const auto league = User::Instance().ClubManager->GetLeague();
    // A free agent starts at the first league.
    ShowLeagueAt(league ? std::max(0, LeagueManager::Instance().GetLeagueIndex(league->Lid)) : 0);
}

void NextMatchUI::LateUpdate() {
    if (IsVisible() && engine::Clock::FrameCount() - leagueShownAt >= FramesBeforeFillingAhead) FillAheadList();
}

// In one frame a list takes the league it is to hold. A list not yet started then makes its rows, a row a frame, and
// starts with that league; the list after waits for it. A league that is on show, or that the other list holds, is
// left.
void NextMatchUI::FillAheadList() {
    const auto& leagues = LeagueManager::Instance();
    const std::array wanted{leagues.GetPreLeagueIndex(leagueIndex), leagues.GetNextLeagueIndex(leagueIndex)};
    for (std::size_t side = 0; side < aheadLists.size() && side < wanted.size(); ++side) {
        if (wanted[side] == leagueIndex || (side > 0 && wanted[side] == wanted[0])) continue;
        auto& list = *aheadLists[side];
        if (aheadIndexes[side] != wanted[side]) {
            list.SetData(leagues.GetLeagueByIndex(wanted[side])->Lid);
            aheadIndexes[side] = wanted[side];
            if (list.IsInitialized()) engine::DisplayList::ChangedAhead();
            return;
        }
        if (!list.IsInitialized() && list.MakeSpareRow()) return;
    }
}

bool NextMatchUI::MakeAhead() {
    return listAdapter->MakeSpareRow();
}

void NextMatchUI::OnPreLeague() {
    ShowLeagueAt(LeagueManager::Instance().GetPreLeagueIndex(leagueIndex));
}

void NextMatchUI::OnNextLeague() {
    ShowLeagueAt(LeagueManager::Instance().GetNextLeagueIndex(leagueIndex));
}

void NextMatchUI::ShowLeagueAt(int index) {
    leagueIndex = index;
    leagueShownAt = engine::Clock::FrameCount();
    const auto league = LeagueManager::Instance().GetLeagueByIndex(index);
    titleText->SetText(league->GetName());
    listAdapter->SetData(league->Lid);
    emptyNote->SetActive(listAdapter->Data().empty());
}
