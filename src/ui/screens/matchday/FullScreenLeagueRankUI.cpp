/*
 * Shows the standings of the league named in the properties, with a sound and a title, once those
 * properties are set.
 */
#include "ui/screens/matchday/FullScreenLeagueRankUI.h"

#include "game/competition/calendar/CourseRound.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/GameConst.h"
#include "ui/widgets/utilities/ScreenUtil.h"

void FullScreenLeagueRankUI::WhenCreated() {
    ScreenUtil::BottomBtnFit(closeBtn->GetRect());
}

// An unknown league, or one of another type, leaves the panel's contents untouched and plays no
// sound.
void FullScreenLeagueRankUI::OnPropertiesSet() {
    const auto league = LeagueManager::Instance().GetLeague(Properties->LeagueId);
    if (league && league->Type == LeagueType::NORMAL) UpdateNormalLeague(*league);
}

void FullScreenLeagueRankUI::UpdateNormalLeague(const League& league) {
    PlaySound(SoundId::SCORE_TABLE_LIST);
    const auto round = league.GetNowRound();
    // Without a current round the league's name serves as the title.
    roundText->SetText(round ? round->GetRoundTitle() : league.GetName());
    normalLeague->SetActive(true);
    normalListAdapter->SetData(league);
}
