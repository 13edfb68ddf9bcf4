#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ScreenProperties.h"
#include "framework/client/EventManager.h"
#include "framework/core/Singleton.h"

class League;
class Season;
struct ClubTargetConfig;
struct SalaryAdjustmentProperties;

// One queued panel.
struct BattleResultUIItem {
    std::string EventType;
    std::string ScreenId;
    std::shared_ptr<engine::ScreenProperties> Data;
};

// Collects what the model announces during an advance of the calendar, and shows it as a chain of panels:
// each "ShowNextBattleEndUI" opens the next one.
class BattleResultUIManager : public Singleton<BattleResultUIManager> {
public:
    void Init();
    void Logout();

    // Announcements. Honors add up; of any other kind the last one counts.
    void AddHonorUI(int honorId);
    void AddGameEventUI();
    void AddSkillCompleteUIItem(int skillId, int oldLevel, int newLevel, int totalExp);
    void AddUserSeasonEnd(int leagueType, int beginYear);
    void AddSalaryAdjustment(std::shared_ptr<SalaryAdjustmentProperties> properties);
    void AddSeasonEnd(int leagueId, int clubId);
    void AddSeasonBegin(int beginType);
    void AddClubTarget(const ClubTargetConfig& config, std::string targetContent);
    void AddClubTargetResult(bool success, std::string targetContent, int bonus);
    void AddHotShopUIItem();
    void AddMLBUserEnterPlayoffPhase();
    void AddMLBPlayoffRiseUI(int phase, std::shared_ptr<Season> season);

    // Announcements whose panels are no part of the chain.
    void AddClubLevelChange(bool /*isUpGrade*/, int /*targetLid*/, int /*bonus*/) {}
    void AddWorldHonorNotice(int /*configId*/, bool /*userIn*/, const std::vector<std::string>& /*names*/) {}
    void AddWorldHonorReward(int /*configId*/, bool /*userIn*/, int /*playerId*/) {}

    // Forgets the announcements, but not the queue.
    void Clear();
    // Builds the queue. The phase is the one in which the advance's matches were played.
    void MakeBattleResultUIList(int phase);
    void CheckUIItem(const std::optional<BattleResultUIItem>& item);
    void CheckEvaluation();
    const std::deque<BattleResultUIItem>& Queue() const { return _list; }

    void ShowNextUI(const Narvo::EventArgs& args);
    void EndShow();

private:
    using Slot = std::optional<BattleResultUIItem>;

    struct Pending {
        std::vector<int> honorList;
        Slot skillComplete;
        Slot userSeasonEnd;
        Slot leagueSeasonEnd;
        Slot clubSeasonEnd;
        Slot seasonBegin;
        Slot salaryAdjustment;
        Slot clubTarget;
        Slot clubTargetResult;
        Slot gameEvent;
        Slot hotShop;
        Slot mlbUserEnterPlayoff;
        Slot mlbPlayoffRise;
    };

    void QueueResults(const std::shared_ptr<League>& league, int phase);
    void QueueRoundAndStandings(int leagueId, int battleType, int standingsLeagueId);
    void QueueHonors();
    void ReadyAhead() const;

    std::deque<BattleResultUIItem> _list;
    Pending _pending;
    // The panel of the chain that was opened last, until the chain ends.
    std::string _shown;
};
