#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/career/club/Contract.h"

class Club;
class League;
struct SalaryAdjustmentProperties;
struct UserClubSaveData;

// The player's place at a club: his contract, the offers that he gets, and his own requests for a raise or a move.
class UserClubManager {
public:
    // Empty while the player has no club.
    engine::Ptr<::Club> Club;
    // The pending renewal, which ContractDic holds too; not saved.
    std::shared_ptr<Contract> RenewalContract;
    // Offers by id. Answered ones stay until they lapse.
    engine::OrderedMap<int, std::shared_ptr<Contract>> ContractDic;
    // Seconds by club id, over the terms that have ended.
    engine::OrderedMap<int, int> ClubStayTime;
    std::int64_t CurContractEndTime = 0;
    std::int64_t CurContractStartTime = 0;
    // From 0 to 100. A coach who feels less than 85 starts to leave the player out.
    int ClubGoodFeeling = 0;
    std::int64_t LastSalaryAdjustmentTime = 0;
    std::int64_t LastSalaryAdjustmentSuccessTime = 0;
    std::int64_t LastJobHoppingTime = 0;
    bool RedPointNotice = false;
    // False once the club has declined to renew the current contract.
    bool RenewalContractFlag = true;
    int ContinuousWinCount = 0;
    int ContinuousNoLoseCount = 0;
    // Days at the current club.
    int NowClubTime = 0;
    // The club before the current one. A free agent's offers come from clubs of its grade.
    int LastClubId = 0;

    // Membership (UserClubManager.cpp).
    int GetClubId() const;
    std::string GetClubName() const;
    double GetClubPrestige() const;
    int GetClubRank() const;
    engine::Ptr<League> GetLeague() const;
    std::optional<std::string> GetMostLastingClubName() const;
    void FirstGiveClub();
    // Gives the first club to a career that was left between the opening tutorial step and the signing.
    void EnsureFirstClub();
    void LoadClub(int clubId);
    bool GiveClub(int clubId);
    void ClearClub();
    void AddGoodFeeling(int addon);
    void DelGoodFeeling(int delon);
    void ChangeRedPointNotice(bool flag);
    void DoClubTarget();
    void OnTimeChange(int days);
    void OnWeekChange();
    void CheckClubContractEndTime();
    void CheckClubStayTime(int days);
    UserClubSaveData PackData() const;
    void LoadData(const std::optional<UserClubSaveData>& data);
    void Dispose();

    // Offers (ContractOffers.cpp).
    std::shared_ptr<Contract> GetContract(int cid) const;
    void AgreeContract(int cid);
    void RefuseContract(int cid);
    void RefuseAllContract();
    std::shared_ptr<Contract> MakeClubContract(int type, const ::Club& club);
    std::vector<std::shared_ptr<::Club>> GetContractInterestedClub(int type, int count) const;
    bool ClubContractRepeat(int clubId) const;
    void TriggerContract(int type, int count);
    // For a free agent who asks to advance: tops his offers up, and sees that one of them is open.
    void OfferFreeAgentContracts();
    void TriggerContractWeek();
    void TriggerContractInFree();
    void TriggerContractPoaching();
    void TriggerContractUpgrade();
    void TriggerRenewalContract();
    bool CheckClubWillRenewal() const;
    void CheckContractWeek();

    // The player's requests (ClubRequests.cpp).
    // 0 when the player may ask to move, else a Reason.
    int CheckCanJobHopping() const;
    int GetJobHoppingContractCount() const;
    void TriggerContractJobHopping();
    // Shows its refusal as a tip.
    bool CheckCanSalaryAdjustment() const;
    double ApplySalaryAdjustmentPerformance() const;
    int ApplySalaryAdjustmentSuccessPercentage() const;
    int GetApplySalaryAdjustmentSalary() const;
    // The new salary, or 0 when the raise was refused.
    int ApplySalaryAdjustment();
    // Grants the raise that the season has earned, if any, and describes it.
    std::shared_ptr<SalaryAdjustmentProperties> GetSalaryAdjustmentInfo(int seasonId);

private:
    void Sign(int clubId, int salary);
    void AddClubStayTime();
    void AddCurrentTerm(engine::OrderedMap<int, int>& stays) const;
    bool HasOpenOffer() const;

    int _contractCount = 0;
};
