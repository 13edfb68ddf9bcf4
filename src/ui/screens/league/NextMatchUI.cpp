#include "ui/screens/league/NextMatchUI.h"

#include <algorithm>

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"

void NextMatchUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(preBtn, {this, &NextMatchUI::OnPreLeague});
    OnTap(nextBtn, {this, &NextMatchUI::OnNextLeague});
}

void NextMatchUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const auto league = User::Instance().ClubManager->GetLeague();
    // A free agent starts at the first league.
    ShowLeagueAt(league ? std::max(0, LeagueManager::Instance().GetLeagueIndex(league->Lid)) : 0);
}

void NextMatchUI::OnPreLeague() {
    ShowLeagueAt(LeagueManager::Instance().GetPreLeagueIndex(leagueIndex));
}

void NextMatchUI::OnNextLeague() {
    ShowLeagueAt(LeagueManager::Instance().GetNextLeagueIndex(leagueIndex));
}

void NextMatchUI::ShowLeagueAt(int index) {
    leagueIndex = index;
    const auto league = LeagueManager::Instance().GetLeagueByIndex(index);
    titleText->SetText(league->GetName());
    listAdapter->SetData(league->Lid);
    emptyNote->SetActive(listAdapter->Data().empty());
}
