#pragma once

#include "engine/ui/Widgets.h"

// Names the parts of a talks row. What the row shows and does is UserTalksItemViewHolder's.
class UserTalksItem : public engine::Widget {
public:
    void SetData(int /*contractId*/) {}

private:
    void WhenEnabled() override { DealButton->OnClick.Add({this, &UserTalksItem::OnDeal}); }
    void WhenDisabled() override {
        if (DealButton) DealButton->OnClick.Remove({this, &UserTalksItem::OnDeal});
    }
    void OnDeal() {}

    engine::Bound<engine::Text> DateTime{this, "DateTime"};
    engine::Bound<engine::Text> ContentText{this, "ContentText"};
    engine::Bound<engine::Button> DealButton{this, "DealButton"};
};
