#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/config/AchievementConst.h"

class AchievementData;

// The header of one type of achievements.
struct AchievementTypeItemModel {
    int model = 0;
    int type = 0;
    bool expanded = true;
};

// One achievement, and its place within its type.
struct AchievementItemModel {
    std::shared_ptr<AchievementData> data;
    int index = 0;
};

// A header row. A tap posts "AchievementExpand" with its type and whether that is to be open.
class AchievementTypeItemVH : public engine::ListRow {
public:
    using Item = AchievementTypeItemModel;

    explicit AchievementTypeItemVH(engine::SceneObject& root);

    void UpdateViews(const Item& header);

private:
    void OnClick();
    void ShowArrow();

    engine::Text& _typeText = Child<engine::Text>("TypeText");
    engine::SceneObject& _up = Child("Up");
    engine::SceneObject& _down = Child("Down");
    Item _header;
};

// An achievement's row: its progress, and its points until it is complete.
class AchievementItemVH : public engine::ListRow {
public:
    using Item = AchievementItemModel;
    using ListRow::ListRow;

    void UpdateViews(const Item& item);

private:
    engine::Text& _nameText = Child<engine::Text>("NameText");
    engine::Text& _desText = Child<engine::Text>("DesText");
    engine::Text& _pointText = Child<engine::Text>("Point/PointText");
    engine::SceneObject& _complete = Child("Complete");
    engine::SceneObject& _point = Child("Point");
    engine::Image& _icon = Child<engine::Image>("Icon");
    engine::SceneObject& _new = Child("New");
};

// The achievements of one model under their types' headers. It remembers which types are folded away.
class AchievementListAdapter : public engine::ListAdapter<AchievementItemVH, AchievementTypeItemVH> {
public:
    AchievementListAdapter() : ListAdapter("achievementTemplate", "achievementTypeTemplate") {}

    void SetData(int model);
    void Expand(int type, bool expanded);
    // The index right after the type's header.
    int GetIndexByType(int type) const;
    std::vector<std::shared_ptr<AchievementData>> GetDataByType(int type) const;

private:
    void WhenInitialized() override { SetData(_model); }
    // Filled ahead with the model that the hub opens it with; its screen fills it again as it shows.
    bool FillsAhead() const override { return true; }

    bool IsExpanded(int type) const;
    std::vector<Item> RowsOfType(int type) const;

    int _model = static_cast<int>(AchievementConst::AchievementModel::Player);
    // A type without an entry is expanded.
    std::map<int, bool> _expandDic;
};
