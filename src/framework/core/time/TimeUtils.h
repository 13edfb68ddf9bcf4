#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/time/DateTime.h"

// Stamps are unix seconds, or milliseconds where a name ends in Ms or Ex. Days begin at the device's midnight.

// The server-adjusted clock: the device's plus an offset.
namespace Narvo::Core::TimeUtils {

inline constexpr std::int64_t MinuteSeconds = 60;
inline constexpr std::int64_t HourSeconds = 3600;
inline constexpr std::int64_t DaySeconds = 86400;
inline constexpr std::int64_t WeekSeconds = 604800;
inline constexpr std::int64_t MonthSeconds = 2592000;

void UpdateServerTime(std::int64_t serverMs);
std::int64_t NowMs();
std::int64_t Now();
DateTime NowDateTime();

DateTime GetLocalStartTime();
DateTime ToDateTime(std::int64_t ts);
DateTime ToDateTimeMs(std::int64_t ts);
DateTime ToUtcDateTime(std::int64_t ts);
DateTime ToUtcDateTimeMs(std::int64_t ts);
std::int64_t ToUnixStamp(const DateTime& dateTime);
std::int64_t ToUnixStampMs(const DateTime& dateTime);

std::int64_t TimeOfToday();
std::int64_t TimeOfTomorrow();
// A day after the latest Sunday began; on a Sunday that is tomorrow.
std::int64_t TimeOfWeek();
std::int64_t TimeOfNextWeek();
std::int64_t TimeOfMonth();
std::int64_t TimeOfNextMonth();
// 0 stands for the current month or year.
int GetMonthDayCount(int month = 0, int year = 0);
bool IsLeapYear(int year = 0);

}  // namespace Narvo::Core::TimeUtils

namespace Narvo::Core::DateTimeExtension {

using TimeUtils::ToUnixStamp;
using TimeUtils::ToUnixStampMs;

std::string ToDatabaseDateTimeString(const DateTime& dateTime);
std::string ToDatabaseDateString(const DateTime& dateTime);
std::string ToDatabaseTimeString(const DateTime& dateTime);

}  // namespace Narvo::Core::DateTimeExtension

// The device's clock.
namespace Narvo::TimeUtils {

inline constexpr int Min = 60;
inline constexpr int Hour = 3600;
inline constexpr int Day = 86400;
inline constexpr int Month = 2592000;
inline constexpr std::string_view TimeFormat = "yyyy-MM-dd HH:mm";

// The server's time, and the real time since start-up at that moment. The network check sets both.
inline std::int64_t AppStartTimeInSec = 0;
inline float RealTimeSinceStart = 0;

using Core::TimeUtils::GetLocalStartTime;
using Core::TimeUtils::ToDateTime;
using Core::TimeUtils::ToUnixStamp;
using Core::TimeUtils::ToUtcDateTime;

std::int64_t Now();
std::int64_t NowEx();
DateTime ToDateTimeEx(std::int64_t ts);
DateTime ToUtcDateTimeEx(std::int64_t ts);
std::int64_t ToUnixStampEx(const DateTime& dateTime);

std::int64_t TimeOfStartDate(std::int64_t ts);
std::int64_t TimeOfToday();
// When the latest Sunday began.
std::int64_t TimeOfWeek();

// A time of 0 stands for now. 3725 gives "1:2:5".
std::string GetTimeString(std::int64_t time = 0);
std::string GetDateString(std::int64_t time = 0);
std::string ToTimeStr(const DateTime& dateTime, std::string_view format = TimeFormat);
std::string ToTimeStr(std::int64_t t, std::string_view format = TimeFormat);

}  // namespace Narvo::TimeUtils
