/*
 * Reads the user's club at each showing and fills in its coach and players. Without a club both
 * are empty, and without a coach only the name is.
 */
#include "ui/screens/club/ClubPlayerUI.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/Coach.h"

void ClubPlayerUI::AddListeners() {
    CloseOnTap(closeBtn);
}

void ClubPlayerUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const auto club = User::Instance().ClubManager->Club;
    coachNameText->SetText(club && club->GetCoach() ? club->GetCoach()->GetName() : "");
    roster->SetData(club ? club->GetPlayers() : Roster{});
}
