#pragma once

#include <array>
#include <cstddef>
#include <string>

// The fixed vocabulary of the game's analytics reports.
struct AppEventConst {
    enum class MONEY_TYPE { COIN, HP, VERSUS_PROPERTY, VERSUS_COIN };

    enum class MONEY_ADD_OR_REDUCE { REDUCE, ADD };

    enum class MONEY_CHANGE_REASON {
        Salary,
        ClubUpgrade,
        Dev,
        BattleBonus,
        ThingMoney,
        ThingMoneyRatio,
        PowerPTStart,
        PowerPTCheck,
        SkillPTStart,
        SkillPTCheck,
        Treatment,
        ClubTarget,
        IDFAReward,
        FireDamages,
        Scouts,
        Reborn,
    };

    // The "guide_desc" of a tutorial step. The steps' enumeration belongs to the game, hence the template.
    template <class TutorialId>
    static std::string GuideDesc(TutorialId step) {
        return GuideDescriptions.at(static_cast<std::size_t>(step));
    }

private:
    static constexpr std::array GuideDescriptions{
        "训练引导",        // Train
        "俱乐部加点引导",  // RoutineTrain
        "游戏开始",        // GameStart
        "加入俱乐部",      // ClubEnter
        "下一周",          // NextBtn
        "训练资讯",        // TrainMessage
        "战斗开始",        // BattleStart
        "战斗结束",        // BattleEnd
        "引导结束",        // TutorialEnd
    };
};
