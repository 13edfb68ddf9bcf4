#pragma once

#include "engine/ui/Widgets.h"

struct ExpMedicine;

// One medicine on the shop's shelf.
class ShopItemMedicine : public engine::Widget {
public:
    // An id that is no medicine's changes nothing.
    void SetData(int id);
    void SetDiamondColor();

private:
    void WhenCreated() override;
    void OnBuy();

    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> battleText{this, "battleText"};
    engine::Bound<engine::Text> buffText{this, "buffText"};
    engine::Bound<engine::Text> diamondText{this, "diamondText"};
    engine::Bound<engine::Image> icon{this, "icon"};
    engine::Bound<engine::Button> buyBtn{this, "buyBtn"};
    engine::Ptr<const ExpMedicine> medicineData;
    engine::Color diamondTextColor;
};
