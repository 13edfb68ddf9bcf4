/*
 * Converts Unix seconds to calendar fields and texts, and back. Career times are shifted by eight
 * hours and then read as if they were UTC, which keeps them independent of the machine's zone;
 * GetDateTime and DateTimeToTimeStamp must apply that shift with opposite signs to undo each
 * other. GetLocalTimeString and MakeBirthday use the machine's zone instead.
 */
#include "game/config/TimeStamp.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Numbers.h"
#include "framework/core/text/Parse.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/TimeUtils.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"

namespace TimeStamp {
namespace {

using Narvo::DateTime;

// Adding to the epoch, unlike scaling to milliseconds, can't overflow on a time from a damaged save.
DateTime InCareerZone(std::int64_t time) {
    // The result counts as UTC but shows the clock at UTC+8, so its own ToUnixMs would be eight
    // hours ahead of `time`.
    return DateTime::UtcFromUnixMs(0).AddSeconds(time).AddSeconds(CareerZoneSeconds);
}

std::int64_t SecondsAtUtc(const CareerDate& date) {
    const DateTime moment(date.Year, date.Month, date.Day, date.Hour, date.Minute, date.Second,
                          Narvo::DateTimeKind::Utc);
    return moment.ToUnixMs() / 1000;
}

}  // namespace

CareerDate GetDateTime(std::int64_t time) {
    const auto date = InCareerZone(time);
    return {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()};
}

std::int64_t DateTimeToTimeStamp(const CareerDate& dateTime) {
    // 1970-01-01 08:00 is 28800 when read as UTC; less 28800 it is 0, which GetDateTime turns back
    // into that date.
    return SecondsAtUtc(dateTime) - CareerZoneSeconds;
}

std::string GetUnixTimeString(std::int64_t time, std::string_view format) {
    return InCareerZone(time).ToString(format);
}

std::string GetDayString(std::int64_t time) {
    return GetUnixTimeString(time, "yyyy/MM/dd");
}

std::string GetUnitTimeString(std::int64_t time, std::string_view format, std::string_view /*provider*/) {
    return GetUnixTimeString(time, format);
}

std::int64_t GetUnixTime(std::string_view dateString) {
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    // Checked before parsing, so signs and short texts are refused. Eight digits are at most
    // 99999999, which fits an int, so the parsed result can be dereferenced unchecked.
    if (dateString.size() != 8 || !std::ranges::all_of(dateString, isDigit))
        throw Narvo::FormatError(dateString, "date");
    const int digits = *Narvo::Parse::Integer<int>(dateString);
    try {
        // 20230610 splits into 2023, 6 and 10, and the time of day keeps its default of 0. No zone
        // is subtracted, unlike in DateTimeToTimeStamp.
        return SecondsAtUtc({digits / 10'000, digits / 100 % 100, digits % 100});
    } catch (const std::out_of_range&) {
        // A date that is out of range fails like any other bad text, so callers have one error to
        // catch.
        throw Narvo::FormatError(dateString, "date");
    }
}

std::string GetLocalTimeString(std::int64_t time, std::string_view format) {
    const auto moment = DateTime::UtcFromUnixMs(0).AddSeconds(time);
    return DateTime::LocalFromUnixMs(moment.ToUnixMs()).ToString(format);
}

std::int64_t GetNowUnixTime() {
    return engine::Clock::UnixSeconds();
}

std::int64_t GetTodayUnixTime() {
    return Narvo::TimeUtils::TimeOfToday();
}

std::int64_t MakeBirthday(int standardYear) {
    // The years are taken off on the calendar, not as a fixed number of seconds, so leap days are
    // allowed for.
    return DateTime::LocalFromUnixMs(engine::Clock::UnixMs()).AddYears(-standardYear).ToUnixMs() / 1000;
}

std::int64_t GetServerTime() {
    const double elapsed = engine::Clock::RealTime() - Narvo::TimeUtils::RealTimeSinceStart;
    return Narvo::TimeUtils::AppStartTimeInSec + engine::Truncate<std::int64_t>(elapsed);
}

std::string GetTimeString(std::int64_t time) {
    // Hours don't wrap into days, and no part is padded with zeros.
    return fmt::format("{}:{}:{}", time / GameConst::HOUR, time % GameConst::HOUR / GameConst::MIN,
                       time % GameConst::MIN);
}

std::string GetWeekString(std::int64_t time, int fontsize) {
    if (time < 0) return "";
    const std::int64_t days = time / GameConst::DAY;
    const bool inWeeks = days >= 7;
    // Part days are already dropped, so 7 days and 23 hours count as 7: (7 + 6) / 7 is 1 week,
    // while 8 days give 14 / 7, 2 weeks.
    const auto count = std::to_string(inWeeks ? (days + 6) / 7 : days);
    const auto unit = Lang::Get(inWeeks ? LangID::Week : LangID::Day);
    return fontsize == 0 ? count + unit : fmt::format("{}<size={}>{}</size>", count, fontsize, unit);
}

}  // namespace TimeStamp
