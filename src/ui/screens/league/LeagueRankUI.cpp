/*
 * Fills the standings and the title each time the properties are set; the rows come from the
 * user's league, the title from LeagueId.
 */
#include "ui/screens/league/LeagueRankUI.h"

#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"

void LeagueRankUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    listAdapter->SetData();
    const auto league = LeagueManager::Instance().GetLeague(Properties->LeagueId);
    leagueNameText->SetText(league ? league->GetName() : Lang::Get(LangID::None));
}
