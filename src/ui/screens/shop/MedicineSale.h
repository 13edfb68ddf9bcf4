#pragma once

#include <functional>
#include <string>

struct ExpMedicine;

// What the shop and its rows both do in selling a medicine.
namespace MedicineSale {

// "+30%"
std::string BonusText(const ExpMedicine& medicine);
// Goes on at once, but in a career's last year only after the player has accepted a warning.
void WarnIfRetiring(std::function<void()> goOn);

}  // namespace MedicineSale
