#pragma once

#include "game/panels/ShopProperties.h"
#include "ui/screens/shop/ShopItemMedicine.h"
#include "ui/shell/GamePanel.h"

// Sells the experience medicines: the shelf while none is active, else the active one with its refill and upgrades.
class ShopUI : public GamePanel<ShopProperties> {
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override { _animation.Complete(); }

    void ShowMedicinePage();
    void ShowPrices();
    void SetExpBuffInfo();
    void SetBattleText();
    void SetUpgradeBtns();

    void OnExpMedicineBought();
    void OnExpCountAdd();
    void OnExpMedicineUpgrade();
    // Takes the active medicine's details away, and brings them back after `leadIn`.
    void MedicineInfoFlyIn(const engine::Sequence& leadIn);

    engine::Bound<engine::Text> diamondTxt{this, "diamondTxt"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::SceneObject> medicineScroll{this, "medicineScroll"};
    engine::BoundList<ShopItemMedicine> medicineShopItems{this, "medicineShopItems"};
    engine::Bound<engine::SceneObject> medicineBuff{this, "medicineBuff"};
    engine::Bound<engine::Rect> medicineBuffPad{this, "medicineBuffPad"};
    engine::Bound<engine::SceneObject> medicineBadge{this, "medicineBadge"};
    engine::Bound<engine::SceneObject> medicineInfoPanel{this, "medicineInfoPanel"};
    engine::Bound<engine::Image> medicineIcon{this, "medicineIcon"};
    engine::Bound<engine::Text> medicineName{this, "medicineName"};
    engine::Bound<engine::Text> medicineDes{this, "medicineDes"};
    engine::Bound<engine::Text> additionText{this, "additionText"};
    engine::Bound<engine::Text> battleText{this, "battleText"};
    engine::Bound<engine::Button> addBtn{this, "addBtn"};
    engine::Bound<engine::Text> addCostText{this, "addCostText"};
    engine::Bound<engine::Button> mediumUpgradeBtn{this, "mediumUpgradeBtn"};
    engine::Bound<engine::Text> mediumUpgradeCostText{this, "mediumUpgradeCostText"};
    engine::Bound<engine::Button> highUpgradeBtn{this, "highUpgradeBtn"};
    engine::Bound<engine::Text> highUpgradeCostText{this, "highUpgradeCostText"};
    engine::Color _costTextColor;
    engine::Tween _animation;
};
