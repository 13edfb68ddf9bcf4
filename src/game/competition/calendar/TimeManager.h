#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"

struct BattleMiniData;
struct TimeSaveData;

// Why an advance of the calendar stopped.
struct NextType {
    static constexpr int NONE = 0;
    static constexpr int BATTLE = 1;
    static constexpr int WEEK = 2;
};

// The career calendar: it moves the clock on day by day, has each day's fixtures played and applies the time to the
// career.
class TimeManager : public Singleton<TimeManager> {
public:
    // The days of all advances that did not end in the user's match.
    int ChangeDays = 0;

    void Init();
    void Dispose();
    void Logout() { Dispose(); }
    TimeSaveData PackData() const;
    void LoadData(const TimeSaveData& data);

    // Advances to the next match day, or by a week, then starts the match-end panels. Ignored while IsBusy.
    engine::Task<> Next();
    // True while days are being played, when a round may be half done, and while the save before them is written: the
    // career must then be neither saved nor closed.
    bool IsAdvancing() const { return _advancing; }
    // True from the start of an advance until its match-end panels start.
    bool IsBusy() const { return _advancing || _panelsPending; }

    // Plays the days and answers how many they were.
    engine::Task<int> StartNext();
    void NewDay(int index);
    void OnTimeChange(int days);
    void OnWeekChange();
    void OnCheckHotShop(const std::string& date);
    void TriggerEvent(int days);
    void TriggerSeasonEndEvent();

    engine::Ptr<BattleMiniData> GetUserNextBattleInfo() const;
    bool IsTimeToRetire() const;
    bool IsLastYearToRetire() const;

    // The real-time rest between seasons. Both tell the player why when they answer false.
    bool CheckCDCreate();
    bool CheckSeasonCd();

    void DevSetNowTime(std::int64_t time);
    engine::Task<> Dev_Next();

private:
    engine::Task<> Advance();
    void ShowPanelsSoon();
    engine::Task<> ShowPanelsWhenWritten();

    std::int64_t _weekSettleTime = 0;
    int _nextType = NextType::NONE;
    bool _advancing = false;
    bool _panelsPending = false;
};
