#pragma once

#include <cstdint>
#include <string>

// The clock of the open career, in unix seconds. Only the calendar moves it, a day at a time.
class GameTime {
public:
    static inline std::int64_t NowTime = 0;

    static void SetTime(std::int64_t now);
    static void NewDay();

    // "yyyy/MM/dd"
    static std::string GetNowTimeDate();
    static int GetYearInt();
    // Statistics count a year from August to July, under the year in which it began.
    static int GetYearForStatistics();
    static bool IsWorldCupYear();
    static bool IsLastYearIsWorldCup();
    // "MM/dd"
    static std::string GetDateString(std::int64_t time);
};
