#pragma once

#include <vector>

#include "engine/ui/Widgets.h"

struct HonorConfig;

// One cell of the honor wall: in colour and with a halo once the honor is won, grey before.
class HonorItem : public engine::Widget {
public:
    void SetData(const HonorConfig& config);

private:
    engine::Bound<engine::Image> HonorImg{this, "HonorImg"};
    engine::Bound<engine::Text> HonorName{this, "HonorName"};
    engine::Bound<engine::Text> CountText{this, "CountText"};
    engine::Bound<engine::Text> NotAchieveText{this, "NotAchieveText"};
};

// One row of the honor wall.
class HonorRowItem : public engine::Widget {
public:
    static constexpr int CellsPerRow = 3;

    // Shows the honors of row `index` of the list, and hides the cells beyond its end.
    void SetData(const std::vector<engine::Ptr<const HonorConfig>>& list, int index);
    static void SetItemData(engine::SceneObject& item, const HonorConfig& config);

private:
    void WhenCreated() override { HideCells(); }

    void HideCells();

    engine::BoundList<engine::SceneObject> honorItemList{this, "honorItemList"};
};
