/*
 * Reads the current time, converts between unix stamps and calendar dates, and finds where days,
 * weeks and months begin. Core::TimeUtils adds clientTimeOffset to the device's clock, while the
 * later TimeUtils namespace reads the device's clock alone; both use converters such as ToDateTime
 * and ToUnixStamp. The start of a period is found by turning a moment into a local date, moving
 * that date, and turning it back into a stamp.
 */
#include "framework/core/time/TimeUtils.h"

#include <array>
#include <atomic>

#include <fmt/format.h>

#include "engine/Clock.h"

namespace Narvo {
namespace {

// Milliseconds to add to the device's clock; 0 until the first UpdateServerTime. Atomic, so one
// thread may store it while another reads.
std::atomic<std::int64_t> clientTimeOffset = 0;

// On a Wednesday DayOfWeek is 3 and the date goes back three days; on a Sunday it is 0 and the day
// itself is kept.
DateTime LatestSunday(const DateTime& time) {
    return time.Date().AddDays(-time.DayOfWeek());
}

DateTime FirstOfMonth(const DateTime& time) {
    return time.Date().AddDays(1 - time.Day());
}

}  // namespace

namespace Core::TimeUtils {

// A server at 10500 ms against a device at 10000 stores 500, which NowMs then adds to its
// readings.
void UpdateServerTime(std::int64_t serverMs) {
    // Through a date, so that a time beyond the calendar is refused before it spoils every later reading.
    clientTimeOffset = ToUtcDateTimeMs(serverMs).ToUnixMs() - engine::Clock::UnixMs();
}

std::int64_t NowMs() {
    return engine::Clock::UnixMs() + clientTimeOffset;
}

std::int64_t Now() {
    return NowMs() / 1000;
}

DateTime NowDateTime() {
    return ToDateTimeMs(NowMs());
}

DateTime GetLocalStartTime() {
    return ToDateTimeMs(0);
}

// Going through a UTC date turns seconds into milliseconds without a multiplication here, which a
// huge stamp could overflow.
DateTime ToDateTime(std::int64_t ts) {
    return ToDateTimeMs(ToUtcDateTime(ts).ToUnixMs());
}

DateTime ToDateTimeMs(std::int64_t ts) {
    return DateTime::LocalFromUnixMs(ts);
}

DateTime ToUtcDateTime(std::int64_t ts) {
    return ToUtcDateTimeMs(0).AddSeconds(ts);
}

DateTime ToUtcDateTimeMs(std::int64_t ts) {
    return DateTime::UtcFromUnixMs(ts);
}

std::int64_t ToUnixStamp(const DateTime& dateTime) {
    // The division drops the fraction toward zero: 1999 gives 1, and -1500, before 1970, gives -1.
    return dateTime.ToUnixMs() / 1000;
}

std::int64_t ToUnixStampMs(const DateTime& dateTime) {
    return dateTime.ToUnixMs();
}

std::int64_t TimeOfToday() {
    return ToUnixStamp(NowDateTime().Date());
}

std::int64_t TimeOfTomorrow() {
    return TimeOfToday() + DaySeconds;
}

std::int64_t TimeOfWeek() {
    return ToUnixStamp(LatestSunday(NowDateTime())) + DaySeconds;
}

std::int64_t TimeOfNextWeek() {
    return TimeOfWeek() + WeekSeconds;
}

std::int64_t TimeOfMonth() {
    return ToUnixStamp(FirstOfMonth(NowDateTime()));
}

std::int64_t TimeOfNextMonth() {
    // Moving to the first comes before adding the month, so AddMonths never has to fit a 31st into
    // a shorter month.
    return ToUnixStamp(FirstOfMonth(NowDateTime()).AddMonths(1));
}

int GetMonthDayCount(int month, int year) {
    // The leading 0 lets months 1 to 12 index the table directly.
    constexpr std::array monthDayCounts{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 0) return GetMonthDayCount(NowDateTime().Month());
    // A month above 12 throws from at(), and so does a negative one, which the cast makes huge.
    return month == 2 && IsLeapYear(year) ? 29 : monthDayCounts.at(static_cast<std::size_t>(month));
}

bool IsLeapYear(int year) {
    if (year == 0) year = NowDateTime().Year();
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

}  // namespace Core::TimeUtils

namespace Core::DateTimeExtension {

std::string ToDatabaseDateTimeString(const DateTime& dateTime) {
    return dateTime.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string ToDatabaseDateString(const DateTime& dateTime) {
    return dateTime.ToString("yyyy-MM-dd");
}

std::string ToDatabaseTimeString(const DateTime& dateTime) {
    return dateTime.ToString("HH:mm:ss");
}

}  // namespace Core::DateTimeExtension

namespace TimeUtils {

std::int64_t Now() {
    return engine::Clock::UnixSeconds();
}

std::int64_t NowEx() {
    return engine::Clock::UnixMs();
}

DateTime ToDateTimeEx(std::int64_t ts) {
    return DateTime::LocalFromUnixMs(ts);
}

DateTime ToUtcDateTimeEx(std::int64_t ts) {
    return DateTime::UtcFromUnixMs(ts);
}

std::int64_t ToUnixStampEx(const DateTime& dateTime) {
    return dateTime.ToUnixMs();
}

std::int64_t TimeOfStartDate(std::int64_t ts) {
    return ToUnixStamp(ToDateTime(ts).Date());
}

std::int64_t TimeOfToday() {
    return TimeOfStartDate(Now());
}

std::int64_t TimeOfWeek() {
    return ToUnixStamp(LatestSunday(ToDateTime(Now())));
}

std::string GetTimeString(std::int64_t time) {
    if (time == 0) time = Now();
    // Hours do not wrap at a day: 90000 gives "25:0:0".
    return fmt::format("{}:{}:{}", time / Hour, time % Hour / Min, time % Min);
}

std::string GetDateString(std::int64_t time) {
    return ToTimeStr(time == 0 ? Now() : time, "yyyy-MM-dd");
}

std::string ToTimeStr(const DateTime& dateTime, std::string_view format) {
    return dateTime.ToString(format);
}

std::string ToTimeStr(std::int64_t t, std::string_view format) {
    return ToDateTime(t).ToString(format);
}

}  // namespace TimeUtils
}  // namespace Narvo
