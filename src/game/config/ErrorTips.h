#pragma once

#include <string>

// Opens the standard toast and the two standard error dialogs.
namespace ErrorTips {

void Show(int id);
void Show(std::string msg);

// A dialog with the reason's code, whose only button quits the game.
void RequireNetworkError();
void DiamondNotEnoughError();

}  // namespace ErrorTips
