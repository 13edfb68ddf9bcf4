/*
 * Declares a panel of round results whose button leads on through ShowNextOnTap.
 */
#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/screens/matchday/CourseResultListAdapter.h"
#include "ui/shell/GamePanel.h"

// The day's results from around the league.
class LeagueResultUI : public GamePanel<LeagueResultProperties> {
private:
    void WhenCreated() override;
    void AddListeners() override { ShowNextOnTap(nextBtn); }
    // Only the sound belongs to this step; the texts and the rows wait for SetList, at the end of
    // the transition.
    void OnPropertiesSet() override { PlaySound(SoundId::ROUND_RESULT_LIST); }
    void SetList();

    engine::Bound<engine::Button> nextBtn{this, "nextBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Text> dateText{this, "dateText"};
    engine::Bound<CourseResultListAdapter> listAdapter{this, "listAdapter"};
};
