/*
 * Handles what the player can ask of the club, talks with other clubs or a higher salary, and also
 * the raise earned by a season's matches. A request first passes checks on waiting times, and a
 * raise on recent form as well; it then stamps its own time in UserClubManager, which holds back
 * the next one. Asking costs good feeling whether or not a raise is granted. The season raise has
 * no such wait and depends on matches played, MVPs, runs and club rank.
 */
#include "engine/Numbers.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/config/XShake.h"
#include "game/panels/SalaryAdjustmentProperties.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

constexpr int SettlingInTime = 12 * GameConst::WEEK;
constexpr int TimeBetweenRaiseRequests = 4 * GameConst::WEEK;
constexpr int FirstRoundForRaise = 6;
constexpr int MatchesForSeasonRaise = 20;

const UserBattleManager& Battles() {
    return *User::Instance().BattleManager;
}

// Whether that time and the present read the same in the date format.
bool MatchesNow(std::int64_t time, const char* format) {
    // Comparing text lets the format set the precision: with "yyyy/MM/dd", 23:00 and 01:00 the
    // next morning differ, while with "yyyy" they match unless the year turns between them.
    return TimeStamp::GetUnixTimeString(time, format) == TimeStamp::GetUnixTimeString(GameTime::NowTime, format);
}

// Why the club will not hear of a raise now, if it won't.
std::optional<std::string> RaiseRefusal(const UserClubManager& clubs) {
    // The first check that fails picks the message, and league and season must be known before the
    // round can be read.
    if (GameTime::NowTime - clubs.LastSalaryAdjustmentTime < TimeBetweenRaiseRequests)
        return Lang::Get(LangID::ErrorSalaryAdjustmentMonth);
    if (!clubs.Club) return Lang::Get(LangID::ErrorSalaryAdjustmentClub);
    const auto league = clubs.GetLeague();
    if (!league) return Lang::Get(LangID::ErrorSystemError) + "-40003";
    const auto season = league->GetNowSeason();
    if (!season) return Lang::Get(LangID::ErrorSystemError) + "-40004";
    if (season->NowRoundId < FirstRoundForRaise) return Lang::Get(LangID::ErrorSalaryAdjustmentSeason);
    if (Battles().CheckBattleScore(clubs.GetClubId(), 5, 6.0) == 0)
        return Lang::Get(LangID::ErrorSalaryAdjustmentScore);
    return std::nullopt;
}

// Ranges from 10 to 35 percent. With 11 MVPs, 8 runs and rank 5 it is 10 + 10 + 5 = 25.
int SeasonRaisePercent(int mvps, int runs, int clubRank) {
    int percent = 10;
    if (runs >= 20) percent += 5;
    if (mvps >= 11) percent += 10;
    if (clubRank <= 3) {
        percent += 10;
    } else if (clubRank <= 6) {
        percent += 5;
    }
    return percent;
}

}  // namespace

// Returns 0 when the player may ask, otherwise the reason why not. Exactly 12 weeks after the
// contract's start is still too early.
int UserClubManager::CheckCanJobHopping() const {
    if (!Club) return Reason::JOBHOPPING_ERROR_CLUB_NULL;
    if (GameTime::NowTime <= CurContractStartTime + SettlingInTime) return Reason::JOBHOPPING_ERROR_12_WEEK;
    if (MatchesNow(LastJobHoppingTime, "yyyy/MM/dd")) return Reason::JOBHOPPING_ERROR_TODAY;
    return 0;
}

int UserClubManager::GetJobHoppingContractCount() const {
    if (!Club) return 1;
    const bool inForm =
        Battles().CheckBattleScore(Club->Id, 3, 8.0) > 0 || Battles().CheckBattleScore(Club->Id, 2, 7.0) > 0;
    return inForm ? 3 : 1;
}

void UserClubManager::TriggerContractJobHopping() {
    if (CheckCanJobHopping() != 0) return;
    TriggerContract(ContractType::JOB_HOPPING, GetJobHoppingContractCount());
    DelGoodFeeling(GoodFeelingConst::JOB_HOPPING);
    // Stamped before the save, so that the limit of one request a day survives a reload.
    LastJobHoppingTime = GameTime::NowTime;
    OpenPanel(ScreenIds::UserTalksUI);
    RecordManager::Instance().SaveRecord();
}

// Shows the refusal to the player as a side effect, so it is no silent query.
bool UserClubManager::CheckCanSalaryAdjustment() const {
    const auto refusal = RaiseRefusal(*this);
    if (refusal) ErrorTips::Show(*refusal);
    return !refusal;
}

double UserClubManager::ApplySalaryAdjustmentPerformance() const {
    const auto league = GetLeague();
    return league ? Battles().GetTenBattleScoreAve(league->GetNowSeasonId(), Club->Id) : 0;
}

int UserClubManager::ApplySalaryAdjustmentSuccessPercentage() const {
    // One successful request a year: later ones can still be made, but with no chance.
    if (MatchesNow(LastSalaryAdjustmentSuccessTime, "yyyy")) return 0;
    // No chance at an average of 6, and certainty at 9.
    const double margin = ApplySalaryAdjustmentPerformance() - 6;
    // An average of 7.5 leaves a margin of 1.5, and 2.25 / 9 * 100 gives 25 percent. Margins below
    // zero must be caught first, as squaring would turn them into a chance.
    return margin <= 0 ? 0 : Truncate(margin * margin / 9 * 100);
}

int UserClubManager::GetApplySalaryAdjustmentSalary() const {
    if (!GetLeague()) return 0;
    // An average of exactly 9 still earns the smaller raise. Fractions are dropped: 1005 * 1.1
    // becomes 1105.
    return Truncate(User::Instance().Model->Salary * (ApplySalaryAdjustmentPerformance() > 9 ? 1.2 : 1.1));
}

// Returns the new salary, or 0 when the request is refused or fails.
int UserClubManager::ApplySalaryAdjustment() {
    if (!CheckCanSalaryAdjustment()) return 0;
    // The attempt is stamped and saved before the roll, so a failed one also starts the four-week
    // wait.
    LastSalaryAdjustmentTime = GameTime::NowTime;
    RecordManager::Instance().SaveRecord();
    if (!XShake::PercentageResult(ApplySalaryAdjustmentSuccessPercentage())) {
        DelGoodFeeling(GoodFeelingConst::APPLY_SALARY_ADJUSTMENT_FAIL);
        return 0;
    }
    const int salary = GetApplySalaryAdjustmentSalary();
    User::Instance().Model->Salary = salary;
    LastSalaryAdjustmentSuccessTime = GameTime::NowTime;
    DelGoodFeeling(GoodFeelingConst::APPLY_SALARY_ADJUSTMENT_SUCCESS);
    return salary;
}

// Applies the raise as well as describing it, so each call that meets the conditions raises the
// salary again. Returns null, with the salary unchanged, when there is no club or target, or fewer
// than 20 matches were played.
std::shared_ptr<SalaryAdjustmentProperties> UserClubManager::GetSalaryAdjustmentInfo(int seasonId) {
    if (!Club || !Club->TargetAchieve) return nullptr;
    const auto [played, mvps, runs] = Battles().GetClubSeasonPlayingCount(seasonId, Club->Id);
    if (played < MatchesForSeasonRaise) return nullptr;

    auto& model = *User::Instance().Model;
    const int oldSalary = model.Salary;
    // The cast must come before the division: 125 / 100 in integers would be 1, not 1.25. At 25
    // percent a salary of 2000 becomes 2500.
    const float factor = static_cast<float>(SeasonRaisePercent(mvps, runs, Club->Rank) + 100) / 100;
    model.Salary = Truncate(factor * static_cast<float>(oldSalary));
    return std::make_shared<SalaryAdjustmentProperties>(played, mvps, Club->Rank, oldSalary, model.Salary);
}
