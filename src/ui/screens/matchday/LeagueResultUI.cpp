/*
 * Fills the results panel with the current round of the league given in the properties.
 */
#include "ui/screens/matchday/LeagueResultUI.h"

#include "game/competition/calendar/CourseRound.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/TimeStamp.h"
#include "ui/widgets/utilities/ScreenUtil.h"

void LeagueResultUI::WhenCreated() {
    ScreenUtil::BottomBtnFit(nextBtn->GetRect());
    // The list is filled only after the opening transition, so its scrolling and shift effect do
    // not run during it.
    InTransitionFinished.Add({this, &LeagueResultUI::SetList});
}

void LeagueResultUI::SetList() {
    const auto league = LeagueManager::Instance().GetLeague(Properties->Lid);
    const auto round = league ? league->GetNowRound() : nullptr;
    if (!round) return;
    titleText->SetText(round->GetRoundTitle());
    dateText->SetText(TimeStamp::GetDayString(round->Time));
    listAdapter->SetData(round.Get());
}
