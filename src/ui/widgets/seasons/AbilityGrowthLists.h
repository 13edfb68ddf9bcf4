#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "ui/widgets/seasons/SeasonEndAbilityData.h"

// A row of either list of the season's review. They stand side by side, striped alike.
class AbilityGrowthRow : public engine::ListRow {
public:
    using ListRow::ListRow;

protected:
    void Stripe();

private:
    engine::Image& lightBackground = Child<engine::Image>("ImageLight");
    engine::Image& darkBackground = Child<engine::Image>("ImageDark");
};

// An ability's name, its level when the year began and the levels gained since.
class AbilityLevelItemViewsHolder : public AbilityGrowthRow {
public:
    using Item = SeasonEndAbilityData;
    using AbilityGrowthRow::AbilityGrowthRow;

    void UpdateViews(const SeasonEndAbilityData& data);

private:
    engine::Text& nameText = Child<engine::Text>("NameText");
    engine::Text& levelText = Child<engine::Text>("LevelText");
    engine::Text& addLevelText = Child<engine::Text>("AddLevelText");
};

// The levels that each ability has gained.
class AbilityLevelListAdapter : public engine::ListAdapter<AbilityLevelItemViewsHolder> {
public:
    void SetData(std::vector<SeasonEndAbilityData> list) { ResetItems(std::move(list)); }
};

// An ability's growth, and the largest share that any ability has.
struct AbilityExpModel {
    SeasonEndAbilityData data;
    float maxFillAmount = 0;
};

// A bar that is full for the ability that grew most.
class AbilityExpItemViewsHolder : public AbilityGrowthRow {
public:
    using Item = AbilityExpModel;
    using AbilityGrowthRow::AbilityGrowthRow;

    void UpdateViews(const AbilityExpModel& model);

private:
    engine::Image& progress = Child<engine::Image>("ProgressBack/Progress");
};

// Each ability's share of the experience gained.
class AbilityExpListAdapter : public engine::ListAdapter<AbilityExpItemViewsHolder> {
public:
    void SetData(const std::vector<SeasonEndAbilityData>& list, float maxFillAmount);
};
