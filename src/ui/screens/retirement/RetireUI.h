/*
 * Holds a panel that goes one way, from the dialog to the card, and starts over when its
 * properties are set again. Its state is small: two ability texts, made anew for each showing, and
 * a flag that tells whether a tap on the background counts.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/screens/retirement/TalkDialog.h"
#include "ui/shell/GamePanel.h"

// The farewell: it tells the career's story and, at a tap after the last page, sums the career up on a card.
class RetireUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void LetterJerseys();
    // Writes `_abilitysName` and `_abilityKingName`, which both the story and the card read.
    void MakePlayerAbilitysText();
    std::vector<std::string> MakePlayerRetireShowTextList() const;
    // Changes the flag and the hint together, so that the hint is visible just when a tap works.
    void SetCanClick(bool canClick);
    void OnClickBg();
    void ShowPlayerRetirePanel();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::SceneObject> playerCanvas{this, "playerCanvas"};
    engine::Bound<engine::SceneObject> coachCanvas{this, "coachCanvas"};
    engine::Bound<engine::Text> playTimesText{this, "playTimesText"};
    engine::Bound<engine::Text> mostLastingClubText{this, "mostLastingClubText"};
    engine::Bound<engine::Text> honorsText{this, "honorsText"};
    engine::Bound<engine::Text> worldPlayerText{this, "worldPlayerText"};
    engine::Bound<engine::Text> skillsText{this, "skillsText"};
    // Shown while `TalkDialog` is hidden, and the other way round.
    engine::Bound<engine::SceneObject> RetirePanel{this, "RetirePanel"};
    engine::Bound<UI::Components::TalkDialog> TalkDialog{this, "TalkDialog"};
    engine::Bound<engine::SceneObject> PlayerRetire{this, "PlayerRetire"};
    engine::Bound<engine::Button> BgBtn{this, "BgBtn"};
    engine::Bound<engine::SceneObject> continueHint{this, "continueHint"};
    // Every text in the list gets the same name, and every one in `jerseyNumbers` the same number.
    engine::BoundList<engine::Text> jerseyNames{this, "jerseyNames"};
    engine::BoundList<engine::Text> jerseyNumbers{this, "jerseyNumbers"};

    std::string _abilitysName;
    std::string _abilityKingName;
    bool _canClick = false;
};
