/*
 * Shows one honor type at a time in a single scroll, switched by three toggles, each with a label
 * whose color follows its state.
 */
#pragma once

#include <vector>

#include "ui/shell/GamePanel.h"

// Declared only by name, since nothing but pointers to it is needed here.
struct HonorConfig;

// The honor wall: every honor of a type, won or not, three to a row.
class HonorUI : public GamePanel<> {
private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    bool MakeAhead() override;

    void OnClickPersonal(bool isOn);
    void OnClickClub(bool isOn);
    void OnClickContury(bool isOn);
    void OnClickTab(int type, engine::Text& label, bool isOn);
    static void TextColor(engine::Text& label, bool isOn);
    void UpdateHonors(int type);
    // Reuses the rows under content, adds missing ones and destroys the surplus.
    void SetNewScroll(engine::Rect& content, const std::vector<engine::Ptr<const HonorConfig>>& list);

    engine::Bound<engine::ScrollView> newHonorScroll{this, "newHonorScroll"};
    engine::BoundTemplate newHonorItemTemplate{this, "newHonorItemTemplate"};
    engine::Bound<engine::Toggle> PersonalBtn{this, "PersonalBtn"};
    engine::Bound<engine::Toggle> ClubBtn{this, "ClubBtn"};
    engine::Bound<engine::Toggle> CountryBtn{this, "CountryBtn"};
    engine::Bound<engine::Text> PersonalText{this, "PersonalText"};
    engine::Bound<engine::Text> ClubText{this, "ClubText"};
    engine::Bound<engine::Text> CountryText{this, "CountryText"};

    // Taken in WhenCreated, as is the size of one row; SetNewScroll depends on both.
    engine::Handle<engine::Rect> _honorContent;
    engine::Vec2 _honorItemSize;
    // Set by the first MakeAhead that finds an HonorManager, and not cleared again.
    bool _honorsSetAhead = false;
};
