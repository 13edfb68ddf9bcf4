/*
 * Advances the career's calendar, from one day up to a week at a time, and sets off what the
 * passing days bring. Next checks that an advance is allowed and waits for the previous save.
 * Advance then has StartNext play day by day until the user has a battle or the week is over,
 * settles the elapsed days, triggers events, saves, and schedules the result panels. `_nextType`
 * carries the reason for stopping from StartNext to the later steps, and `_panelsPending` lets
 * Dispose cancel panels that have not been shown yet.
 */
#include "game/competition/calendar/TimeManager.h"

#include <utility>

#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/events/GameEventManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/RecordManager.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/TimeSaveData.h"

namespace {

// The same limit bounds the search for the user's next fixture and marks an advance as a full week
// for events.
constexpr int LongestAdvanceDays = 7;
constexpr float PanelDelaySeconds = 0.25F;
constexpr const char* SeasonBeginDate = "04/01";
constexpr const char* HotShopDate = "08/08";
constexpr int HotShopYears = 4;
constexpr int LowHP = 20;
// The retirement countdown runs in the first three weeks of each of the career's last years.
constexpr const char* LastCountdownDate = "01/21";
constexpr int FirstCountdownYear = 2037;
constexpr int CountdownYears = 4;

// Keeps a flag set for as long as it lives, however its scope ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would lower the flag when it was destroyed, while the original scope was still
    // running.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

std::int64_t FirstDay() {
    return GameConst::FIRST_DAY_TICK.at(GameManager::Instance().Csv_Version);
}

std::int64_t RetireDay() {
    return GameConst::RETIRE_DAY_TICK.at(GameManager::Instance().Csv_Version);
}

int YearOf(std::int64_t time) {
    return TimeStamp::GetDateTime(time).Year;
}

bool IsTutorialOver() {
    return TutorialManager::Instance().IsTutored(TutorialEnums::TutorialId::TutorialEnd);
}

void ReportMissingServerTime(const char* reason) {
    GameManager::NetwordErrorReason = reason;
    ErrorTips::RequireNetworkError();
}

void RefuseFreeAgent() {
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              SecondaryConfirmationProperties(
                  Lang::Get(LangID::BBInFree), [] {}, SecondaryConfirmationProperties::Type::NoCancel));
    User::Instance().ClubManager->OfferFreeAgentContracts();
}

void WarnOfLowHP() {
    const auto inbox = User::Instance().MessageManager;
    // The send time is kept in the inbox, so the warning comes at most once a week however long
    // health stays low.
    if (User::Instance().HP() >= LowHP || GameTime::NowTime < inbox->SendHpMessageTime + GameConst::WEEK) return;
    inbox->SendHpMessageTime = GameTime::NowTime;
    inbox->Add<HpNotEnoughMessage>();
}

void CountDownToRetirement() {
    const int year = GameTime::GetYearInt();
    // Dates are month first and padded with zeros, so comparing them as text follows the calendar:
    // "01/09" is before "01/21", and "02/01" is after it.
    if (year < FirstCountdownYear || GameTime::GetDateString(GameTime::NowTime) > LastCountdownDate) return;
    const int yearsLeft = YearOf(RetireDay()) - year;
    if (yearsLeft < 0 || yearsLeft > CountdownYears) return;

    const auto& user = User::Instance();
    // The text is picked by counting back from ThirtyRetireTip: two years left uses the id two
    // below it, and the final year uses ThirtyRetireTip itself. The ids for the four years before
    // must therefore sit directly below it.
    user.MessageManager->Add<UserGameEventMessage>(Lang::Get(
        LangID::ThirtyRetireTip - yearsLeft, {{"PlayerName", user.Name()}, {"RetireYear", std::to_string(yearsLeft)}}));
}

}  // namespace

void TimeManager::Init() {
    GameTime::SetTime(FirstDay());
    // The opening day is played without moving the clock, so a first advance of seven days ends
    // only six days later. Starting one day early makes the difference a full week, and
    // OnWeekChange settles it.
    _weekSettleTime = FirstDay() - GameConst::DAY;
    ChangeDays = 0;
}

void TimeManager::Dispose() {
    GameTime::SetTime(0);
    _weekSettleTime = 0;
    ChangeDays = 0;
    // Panels already scheduled find the flag lowered and do not show.
    _panelsPending = false;
}

TimeSaveData TimeManager::PackData() const {
    return {.NowTime = GameTime::NowTime, .WeekSettleTime = _weekSettleTime, .ChangeDays = ChangeDays};
}

void TimeManager::LoadData(const TimeSaveData& data) {
    GameTime::SetTime(data.NowTime);
    _weekSettleTime = data.WeekSettleTime;
    ChangeDays = data.ChangeDays;
}

engine::Task<> TimeManager::Next() {
    // The order matters because the checks have effects: CheckCDCreate may save and CheckSeasonCd
    // may open a panel. Short-circuiting keeps both from running when the calendar is busy or the
    // career is over.
    if (IsBusy() || IsTimeToRetire() || !CheckCDCreate() || !CheckSeasonCd()) co_return;
    if (!LeagueManager::Instance().GetUserInLeague()) {
        RefuseFreeAgent();
        co_return;
    }
    // The last advance's save is on the disk before the next begins, whether or not its results were shown. The frames
    // go on while it is written: the calendar counts as advancing meanwhile, so that nothing else advances it and a
    // logout waits.
    {
        const auto written = GameManager::Instance().FlushSavesSoon();
        const RaisedFlag waiting(_advancing);
        co_await written;
    }
    // The player may have left the league meanwhile.
    if (!LeagueManager::Instance().GetUserInLeague()) {
        RefuseFreeAgent();
        co_return;
    }
    co_await Advance();
}

engine::Task<> TimeManager::Advance() {
    const RaisedFlag advancing(_advancing);
    // The phase and season are noted before any day passes, because a season start on the way can
    // change them.
    const auto league = LeagueManager::Instance().GetUserInLeague();
    const int phase = league->LeaguePhaseType;
    const int season = league->GetNowSeasonRound();

    const int days = co_await StartNext();
    // Settlement and events come before the save, so the record includes everything this advance
    // brought.
    OnTimeChange(days);
    TriggerEvent(days);
    AchievementManager::Instance().Check(AchievementConst::AchievementId::Money, User::Instance().Money());
    RecordManager::Instance().SaveRecord();

    // A season that began on the way has left last year's playoffs behind.
    const bool sameSeason = league->GetNowSeasonRound() == season;
    BattleResultUIManager::Instance().MakeBattleResultUIList(sameSeason ? phase : LeaguePhase::Regular);
    ShowPanelsSoon();
}

void TimeManager::ShowPanelsSoon() {
    Narvo::DelayTaskService::Instance().Run(PanelDelaySeconds, [this] {
        if (!_panelsPending) return;
        ShowPanelsWhenWritten();
    });
    // The flag covers both the delay and the wait for the save that follows it.
    _panelsPending = true;
}

engine::Task<> TimeManager::ShowPanelsWhenWritten() {
    // The advance is on the disk before its results show, so that a career is never two advances behind. The frames go
    // on while it is written; the panels stay pending meanwhile, and a logout gives them up.
    co_await GameManager::Instance().FlushSavesSoon();
    // The flag is read again after the wait, since Dispose may have cleared it meanwhile. Lowering
    // it in the same step keeps the event from going out twice.
    if (!std::exchange(_panelsPending, false)) co_return;
    Narvo::EventManager::Instance().Dispatch("ShowNextBattleEndUI");
}

// Returns how many days were played, from 1 to 7. A battle waiting for the user on the third day
// returns 3 with BATTLE. If the user's round was played without leaving a current battle, it also
// stops there, but the type stays WEEK.
engine::Task<int> TimeManager::StartNext() {
    auto& leagues = LeagueManager::Instance();
    leagues.UserCurRoundHadBattle = false;
    User::Instance().BattleManager->PrepareBattle();
    BattleResultUIManager::Instance().Clear();
    _nextType = NextType::WEEK;

    for (int day = 1;; ++day) {
        NewDay(day);
        co_await leagues.BattleByDate(GameTime::NowTime);
        if (User::Instance().BattleManager->CurBattle) _nextType = NextType::BATTLE;
        if (_nextType == NextType::BATTLE || leagues.UserCurRoundHadBattle || day == LongestAdvanceDays) co_return day;
    }
}

void TimeManager::NewDay(int index) {
    // A career's first day is played as it stands.
    if (index == 1 && GameTime::NowTime == FirstDay()) return;

    // The clock moves first, so the date checks below and the battles played after this call
    // belong to the new day.
    GameTime::NewDay();
    const std::string date = GameTime::GetDateString(GameTime::NowTime);
    if (date == SeasonBeginDate) {
        engine::Log::Info("season begin");
        LeagueManager::Instance().DoUpgradeAndDowngrade();
        LeagueManager::Instance().DoSeasonBegin();
        User::Instance().ClubManager->DoClubTarget();
        User::Instance().StatisticsManager->YearLog();
    }
    OnCheckHotShop(date);
}

void TimeManager::OnCheckHotShop(const std::string& date) {
    if (date != HotShopDate || User::Instance().HasExpBuff()) return;
    // For a career that began in 2020 the offer appears in 2021 to 2024, not in the opening year.
    const int yearsPlayed = GameTime::GetYearInt() - YearOf(FirstDay());
    if (yearsPlayed >= 1 && yearsPlayed <= HotShopYears) BattleResultUIManager::Instance().AddHotShopUIItem();
}

void TimeManager::OnTimeChange(int days) {
    LeagueManager::Instance().OnTimeChange();
    OnWeekChange();
    User::Instance().OnTimeChange(days, _nextType);
    // Health is read after the user's own update, so the warning reflects what these days have
    // cost.
    WarnOfLowHP();
    CountDownToRetirement();
}

void TimeManager::OnWeekChange() {
    if (GameTime::NowTime - _weekSettleTime < GameConst::WEEK) return;
    User::Instance().OnWeekChange();
    // The mark moves by exactly one week and not to the present, so surplus days count towards the
    // next week. After 9 days, 2 are carried over. One settlement per call keeps pace because an
    // advance is never longer than a week.
    _weekSettleTime += GameConst::WEEK;
}

void TimeManager::TriggerEvent(int days) {
    if (!IsTutorialOver()) return;
    engine::Log::Error("ChangeDays : {} , _nextType :  {} , changeDays :  {}", ChangeDays, _nextType, days);

    auto& events = GameEventManager::Instance();
    if (_nextType == NextType::BATTLE) {
        events.TriggerUserGameEventBattleEnd();
        User::Instance().ClubManager->TriggerContractPoaching();
        return;
    }
    // An advance that ended early without a battle to play counts as a single round, and only a
    // full seven days counts as a week.
    if (days >= LongestAdvanceDays) {
        events.TriggerUserGameEventWeek();
    } else {
        events.TriggerUserSpecialEventOneRound();
    }
    ChangeDays += days;
}

void TimeManager::TriggerSeasonEndEvent() {
    if (IsTutorialOver()) User::Instance().ClubManager->TriggerContractUpgrade();
}

// The search starts tomorrow, so a fixture on the current day is not reported. Null means that the
// coming week has none.
engine::Ptr<BattleMiniData> TimeManager::GetUserNextBattleInfo() const {
    for (int days = 1; days <= LongestAdvanceDays; ++days) {
        const auto fixture = LeagueManager::Instance().GetUserBattleByDate(GameTime::NowTime + days * GameConst::DAY);
        if (fixture) return fixture;
    }
    return nullptr;
}

bool TimeManager::IsTimeToRetire() const {
    return GameTime::NowTime >= RetireDay();
}

// Stays true once the retirement day itself has passed.
bool TimeManager::IsLastYearToRetire() const {
    return GameTime::NowTime >= RetireDay() - GameConst::YEAR;
}

bool TimeManager::CheckCDCreate() {
    auto& user = User::Instance();
    if (user.CreateCd()) return true;

    const bool created = user.AddSeasonCd(user.BattleManager->SeasonEndRoundId);
    // The record is saved whether or not the cooldown was created, and a failure then stops Next.
    RecordManager::Instance().SaveRecord();
    if (!created) ReportMissingServerTime("107");
    return created;
}

bool TimeManager::CheckSeasonCd() {
    // This is a reference, so setting it to 0 below clears the stored cooldown and later calls
    // pass without asking for the server time.
    std::int64_t& endTime = User::Instance().BattleManager->SeasonCdEndTime;
    if (endTime == 0) return true;

    const std::int64_t now = TimeStamp::GetServerTime();
    // Without a server time the cooldown cannot be judged, so the advance is refused and the
    // stored end time is kept.
    if (now == -1) {
        ReportMissingServerTime("108");
        return false;
    }
    if (now < endTime) {
        OpenPanel(ScreenIds::SeasonCdUI, SeasonCdUIProperties(now));
        return false;
    }
    endTime = 0;
    return true;
}

void TimeManager::DevSetNowTime(std::int64_t time) {
    GameTime::SetTime(time);
}

engine::Task<> TimeManager::Dev_Next() {
    co_return;
}
