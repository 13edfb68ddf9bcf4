#include "ui/screens/shop/ShopComponents.h"

#include "engine/ui/templates/ComponentRegistry.h"
#include "ui/screens/shop/AdvocateSucceedUI.h"
#include "ui/screens/shop/AdvocateUI.h"
#include "ui/screens/shop/ShopUI.h"

void RegisterShopComponents() {
    engine::ComponentRegistry::Register<AdvocateSucceedUI, AdvocateUI, ShopItemMedicine, ShopUI>();
}
