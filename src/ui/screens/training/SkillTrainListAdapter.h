#pragma once

#include <memory>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"

struct SkillTrain;
struct SkillTrainConfig;

struct SkillItemModel {
    std::shared_ptr<const SkillTrain> skill;
};

// A skill course: done, under way, or on offer with its price or what it still requires.
class SkillItemViewsHolder : public engine::ListRow {
public:
    using Item = SkillItemModel;

    explicit SkillItemViewsHolder(engine::SceneObject& root);
    void UpdateViews(const SkillItemModel& model);

private:
    void ShowOffer(const SkillTrainConfig& row);
    void ShowPrice(int price, bool canTrain);
    // False, with a toast, while another skill is in training.
    static bool Check();
    void OnSelect();

    engine::Text& nameText = Child<engine::Text>("NameText");
    engine::Text& desText = Child<engine::Text>("DesText");
    engine::Image& icon = Child<engine::Image>("IconBack/Icon");
    engine::Image& diamondGrayIcon = Child<engine::Image>("Button/DiamondGrayImage");
    engine::Text& diamondGrayText = Child<engine::Text>("Button/DiamondGrayImage/DiamondGrayText");
    engine::Image& diamondIcon = Child<engine::Image>("Button/DiamondImage");
    engine::Text& diamondText = Child<engine::Text>("Button/DiamondImage/DiamondText");
    engine::Text& diamondNotEnoughText = Child<engine::Text>("Button/DiamondImage/DiamondNotEnoughText");
    engine::Button& btn = Child<engine::Button>("Button");
    engine::Text& btnText = Child<engine::Text>("Button/ButtonText");
    engine::SceneObject& complete = Child<engine::SceneObject>("Complete");
    engine::SceneObject& training = Child<engine::SceneObject>("Training");
    SkillItemModel data;
};

// The career's skill courses, in the order of their ids.
class SkillTrainListAdapter : public engine::ListAdapter<SkillItemViewsHolder> {
public:
    void SetData();

private:
    void WhenInitialized() override { SetData(); }
    // Filled ahead with the career's courses as they are then, so that their rows are drawn before the list shows;
    // its screen fills it again as it shows.
    bool FillsAhead() const override { return true; }
};
