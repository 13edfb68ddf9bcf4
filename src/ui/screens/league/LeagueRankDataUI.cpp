/*
 * Shows one league's leaders in the statistic whose toggle is on. Opening the panel stores the
 * league's id, turns the first toggle on and fills the list; a toggle later changes _rankType and
 * runs ShowPlayerRank again, which looks the league up anew.
 */
#include "ui/screens/league/LeagueRankDataUI.h"

#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"

using namespace LeagueRankDataUIType;

void LeagueRankDataUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnRankToggle(goalToggle, GOAL_RANK);
    OnRankToggle(HToggle, H_RANK);
    OnRankToggle(HRToggle, HR_RANK);
    OnRankToggle(KToggle, K_RANK);
}

void LeagueRankDataUI::OnRankToggle(engine::Toggle* toggle, int rankType) {
    Listen(toggle->OnValueChanged, [this, rankType](bool on) {
        PlaySound(SoundId::NORMAL_BTN_CLICK);
        // A toggle that goes off reports too, so only the one that goes on refills the list.
        if (!on) return;
        _rankType = rankType;
        ShowPlayerRank();
    });
}

void LeagueRankDataUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    _leagueId = Properties->LeagueId;
    const auto league = LeagueManager::Instance().GetLeague(_leagueId);
    leagueNameText->SetText(league ? league->GetName() : Lang::Get(LangID::None));
    _rankType = GOAL_RANK;
    // Its group turns the others off.
    goalToggle->SetIsOn(true);
    // Called outright, since a toggle that was already on need not report a change.
    ShowPlayerRank();
}

void LeagueRankDataUI::ShowPlayerRank() {
    // An id without a league passes null, which empties the list and brings up the note.
    listAdapter->SetData(LeagueManager::Instance().GetLeague(_leagueId).Get(), _rankType);
    emptyNote->SetActive(listAdapter->Data().empty());
    textRankTypeDes->SetText(GetCountItemString());
}

std::string LeagueRankDataUI::GetCountItemString() const {
    switch (_rankType) {
        case GOAL_RANK: return Lang::Get(LangID::BBScoreRankText);
        case H_RANK: return Lang::Get(LangID::BBHRankText);
        case HR_RANK: return Lang::Get(LangID::BBHRRankText);
        case K_RANK: return Lang::Get(LangID::BBKRankText);
        default: return {};
    }
}
