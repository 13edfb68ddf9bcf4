#pragma once

// Opens the pop-up that shows a row of cfg_helpTips.
namespace HelpTips {

void Show(int id);

}  // namespace HelpTips

// The help tips that the code names.
namespace HelpTipsId {
inline constexpr int BATTLE_DETAIL_PERFOMANCE = 1001;
inline constexpr int BATTLE_DETAIL_PRESTIGE = 1002;
}  // namespace HelpTipsId
