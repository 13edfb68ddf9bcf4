#pragma once

#include <memory>
#include <vector>

#include "engine/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "game/career/achievements/AchievementData.h"
#include "game/career/achievements/AchievementLogic.h"
#include "game/config/AchievementConst.h"

// The achievements of all careers of this installation, one for each row of their table.
class AchievementManager : public Singleton<AchievementManager> {
public:
    using AchievementList = std::vector<std::shared_ptr<AchievementData>>;

    // The points of the completed achievements.
    int Point = 0;
    engine::OrderedMap<int, std::shared_ptr<AchievementData>> AchievementDic;
    // Model -> type -> achievements, all in table order.
    engine::OrderedMap<int, engine::OrderedMap<int, AchievementList>> AchievementListByModel;
    // Type -> the number of completed achievements.
    engine::OrderedMap<int, int> AchieveCountDicByType;
    // The queue of the pop-up panel, which is switched off: AddIntoPopList adds nothing.
    std::vector<int> PopList;
    bool isPoping = false;

    // Starts again from an empty registry, with a count of 0 for every type.
    void Init();
    // Builds the registry from the table and the achievement file.
    void LoadData();
    void Clear();

    // Runs the achievement's rule on the value of the moment, unless it is complete:
    //     Check(AchievementId::Money, user.Money());   Check(AchievementId::DrawBall, &battle);
    void Check(AchievementConst::AchievementId achievementId, const AchievementArgument& argument = {});

    int GetCountByType(int model, int type) const;
    bool HasNew() const;
    void RemoveAllNew();
    void ReportAll();

    void AddPlayerByCountry(int countryId);
    void DeletePlayerByCountry(int countryId);
    void AddMVPByPlayerPosition(int position);

    void AddPoint(int point);
    void AddIntoPopList(int) {}
    void ResetPoping();

private:
    void CountSpecial(AchievementConst::AchievementId achievementId, int key);
};
