#pragma once

#include "game/panels/ShopProperties.h"
#include "ui/shell/GamePanel.h"

// Advertises the shop's experience boosts. It leads into the shop, and the match-end chain stops there.
class HotShopUI : public GamePanel<> {
    void AddListeners() override { OnTap(closeBtn, {this, &HotShopUI::OnClose}, NoSound); }

    void OnClose() {
        Hide();
        OpenPanel(ScreenIds::ShopUI, ShopProperties(ShopProperties::Page::Medicine));
    }

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
};
