/*
 * Fills the panel for a promotion or a relegation. One flag in the properties picks the sound, the
 * picture and the message, and the target league gives the name in the message.
 */
#include "ui/screens/seasons/ClubLevelChangeUI.h"

#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"

void ClubLevelChangeUI::OnPropertiesSet() {
    SetSound();
    UpGrade->SetActive(Properties->IsUpGrade);
    DownGrade->SetActive(!Properties->IsUpGrade);
    // The bonus is written in UpdateShow as well, so without the league neither the message nor
    // the money changes.
    if (const auto league = LeagueManager::Instance().GetLeague(Properties->TargetLid)) UpdateShow(league->GetName());
}

void ClubLevelChangeUI::SetSound() const {
    PlaySound(Properties->IsUpGrade ? SoundId::TEAM_PROMOTE : SoundId::TEAM_RELEGATE);
}

void ClubLevelChangeUI::UpdateShow(const std::string& leagueName) {
    const int message = Properties->IsUpGrade ? LangID::ClubUpGrade : LangID::ClubDownGrade;
    MessageText->SetText(Lang::Get(message, {{"LeagueName", leagueName}}));
    MoneyText->SetText("+" + std::to_string(Properties->Bonus));
}
