#pragma once

#include "engine/ui/Color.h"

namespace engine {
class Text;
}

// Prices in diamonds, held against the player's balance.
namespace DiamondPrice {

// The bus event that tells of a new balance.
extern const char* const BalanceChanged;

int Balance();
bool CanPay(int price);
// Makes the text red while the price is out of reach.
void Tint(engine::Text& text, int price, engine::Color affordable);

}  // namespace DiamondPrice
