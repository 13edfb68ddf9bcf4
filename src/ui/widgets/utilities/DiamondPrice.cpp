/*
 * Asks the diamond service for the balance on each call and keeps no copy. A tint therefore shows
 * the balance at the time of the call and must be renewed after a change.
 */
#include "ui/widgets/utilities/DiamondPrice.h"

#include "engine/ui/widgets/Text.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"

using Narvo::SDK::DiamondServiceManager;

namespace DiamondPrice {

const char* const BalanceChanged = DiamondServiceManager::Event::DiamondChanged;

int Balance() {
    return DiamondServiceManager::Instance().Diamond();
}

bool CanPay(int price) {
    return Balance() >= price;
}

void Tint(engine::Text& text, int price, engine::Color affordable) {
    text.SetColor(CanPay(price) ? affordable : engine::Color::Red);
}

}  // namespace DiamondPrice
