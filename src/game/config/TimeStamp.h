#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A moment as the career's calendar shows it.
struct CareerDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const CareerDate&) const = default;
};

// Unix seconds and their texts. The career's days begin at midnight at UTC+8, so its dates are read in that zone on
// every machine; only stamps of real time are read in the machine's own.
namespace TimeStamp {

inline constexpr int CareerZoneSeconds = 8 * 3600;
inline constexpr std::string_view defaultCulture = "zh-CN";

// Career dates. The formats are those of Narvo::DateTime, such as "yyyy/MM/dd".
CareerDate GetDateTime(std::int64_t time);
std::int64_t DateTimeToTimeStamp(const CareerDate& dateTime);
std::string GetUnixTimeString(std::int64_t time, std::string_view format);
// "2023/06/10", as every screen writes a day.
std::string GetDayString(std::int64_t time);
// Every culture writes those patterns alike.
std::string GetUnitTimeString(std::int64_t time, std::string_view format, std::string_view provider = defaultCulture);

// UTC midnight of a "yyyyMMdd" date. Throws for any other text.
std::int64_t GetUnixTime(std::string_view dateString);

// Real time.
std::string GetLocalTimeString(std::int64_t time, std::string_view format);
std::int64_t GetNowUnixTime();
std::int64_t GetTodayUnixTime();
// This moment, that many years ago.
std::int64_t MakeBirthday(int standardYear);
// The server's time at start-up plus the seconds since; setting the machine's clock does not move it.
std::int64_t GetServerTime();

// A duration as "25:1:1".
std::string GetTimeString(std::int64_t time);
// A duration in days, or from seven days on in weeks rounded up; empty when negative. A font size other than 0
// applies to the unit.
std::string GetWeekString(std::int64_t time, int fontsize);

}  // namespace TimeStamp
