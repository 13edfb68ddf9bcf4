#pragma once

// Which edition and which language the game runs in.
namespace InternationalLogic {

bool IsInternationalVersion();
// Simplified or traditional.
bool IsChinese();

}  // namespace InternationalLogic
