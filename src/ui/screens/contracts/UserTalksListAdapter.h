#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"

struct Contract;

// One offer in the talks list. Its button opens the offer card while the offer is open.
class UserTalksItemViewHolder : public engine::ListRow {
public:
    using Item = std::shared_ptr<Contract>;

    explicit UserTalksItemViewHolder(engine::SceneObject& root);
    void UpdateViews(const Item& contract);

private:
    void OnClick();

    engine::Image& clubIcon = Child<engine::Image>("ClubIcon");
    engine::Text& dateText = Child<engine::Text>("DateText");
    engine::Text& desText = Child<engine::Text>("DesText");
    engine::Button& btn = Child<engine::Button>("Button");
    engine::Text& btnText = Child<engine::Text>("Button/Text");
    Item data;
};

// The offers of the talks panel.
class UserTalksListAdapter : public engine::ListAdapter<UserTalksItemViewHolder> {
public:
    void SetData(std::vector<std::shared_ptr<Contract>> offers) { ResetItems(std::move(offers)); }
};
