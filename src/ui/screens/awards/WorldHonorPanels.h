/*
 * Declares the two panels that announce a world honor. They follow one pattern: the fanfare is
 * tied to the end of the entry transition at creation, the close button leads on to the next
 * panel, and the contents are written whenever properties are set.
 */
#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Names the three players on the shortlist of a world honor.
class WorldHonorNoticeUI : public GamePanel<WorldHonorNoticeProperties> {
    // Hooked up at creation and not in OnPropertiesSet, where a further showing would add the
    // handler again.
    void WhenCreated() override { InTransitionFinished.Add({this, &WorldHonorNoticeUI::PlayFanfare}); }
    void AddListeners() override { ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK); }
    void OnPropertiesSet() override;
    // The place counts from 0 into the list of names, so nameText1 shows place 0.
    void ShowName(engine::Text& text, std::size_t place) const;
    void PlayFanfare();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> nameText1{this, "nameText1"};
    engine::Bound<engine::Text> nameText2{this, "nameText2"};
    engine::Bound<engine::Text> nameText3{this, "nameText3"};
    engine::Bound<engine::Text> mineRankText{this, "mineRankText"};
    engine::Bound<engine::Text> messageText{this, "messageText"};
    engine::Bound<engine::Image> honorIcon{this, "honorIcon"};
    // Hidden when no title image is found for the honor.
    engine::Bound<engine::Image> honorTitleIcon{this, "honorTitleIcon"};
    // Its wording for the top scorer honor speaks of a temporary lead; the other honors share
    // another text.
    engine::Bound<engine::Text> ruweiTipsText{this, "ruweiTipsText"};
    // The color of the user's own name among the three, green by default. Other names are white.
    engine::Setting<engine::Color> MINE_NAME{this, "MINE_NAME", engine::Color::FromRgb(0x0CCA00)};
};

// Reveals the winner of a world honor.
class WorldHonorRewardUI : public GamePanel<WorldHonorRewardProperties> {
    void WhenCreated() override { InTransitionFinished.Add({this, &WorldHonorRewardUI::PlayFanfare}); }
    void AddListeners() override { ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK); }
    void OnPropertiesSet() override;
    void PlayFanfare();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Image> honorIcon{this, "honorIcon"};
    engine::Bound<engine::Text> congratulationsText{this, "congratulationsText"};
    engine::Bound<engine::Text> nameText{this, "nameText"};
    // Active only when the user was in the running and someone else won.
    engine::Bound<engine::SceneObject> sorryText{this, "sorryText"};
};
