/*
 * Keeps a date and time as the milliseconds its own clock shows since 1970-01-01 00:00, and
 * derives each calendar field from that count on request. The kind says which clock it was, and
 * the device's zone is consulted only when a local time is converted from or to Unix time.
 * Arithmetic moves the clock reading, so adding a day to a local time keeps its time of day across
 * a daylight saving change. Results pass through FromWallMs or the constructor, which throw
 * outside the years 1 to 9999.
 */
#include "framework/core/time/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace Narvo {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t SecondMs = 1000;
constexpr std::int64_t MinuteMs = 60 * SecondMs;
constexpr std::int64_t HourMs = 60 * MinuteMs;
constexpr std::int64_t DayMs = 24 * HourMs;
constexpr std::int64_t FirstMs = -62'135'596'800'000;  // 0001-01-01
constexpr std::int64_t EndMs = 253'402'300'800'000;    // 10000-01-01

void CheckRange(bool inRange) {
    if (!inRange) throw std::out_of_range("The date or the time does not exist");
}

chrono::sys_days DayOf(std::int64_t wallMs) {
    // floor rounds toward the past, which times before 1970 need: -1 ms belongs to day -1, where a
    // plain division would give day 0.
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(wallMs)));
}

std::int64_t MsOfDay(std::int64_t wallMs) {
    // Stays between 0 and DayMs - 1 even for negative times: -1 gives 86,399,999, the last
    // millisecond of the day.
    return wallMs - DayOf(wallMs).time_since_epoch().count() * DayMs;
}

std::int64_t ToMs(std::int64_t count, std::int64_t unitMs) {
    // No valid step is longer than the whole range, so the limit refuses no useful count and keeps
    // both the product and the caller's later sum from overflowing. For days it is 3,652,059.
    const std::int64_t limit = (EndMs - FirstMs) / unitMs;
    CheckRange(count >= -limit && count <= limit);
    return count * unitMs;
}

// What a run of one pattern letter stands for.
std::string FormatRun(const DateTime& time, char letter, std::size_t length) {
    constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
    const auto padded = [length](int number) { return fmt::format("{:0{}}", number, length); };
    switch (letter) {
        // The run's length is also the least width: the year 2024 gives "24" for yy, and the year
        // 33 gives "0033" for yyyy.
        case 'y': return padded(length <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            if (length <= 2) return padded(time.Month());
            // Three letters give the short name, "Sep", and four or more the full one.
            return std::string(monthNames.at(time.Month() - 1).substr(0, length == 3 ? 3 : std::string_view::npos));
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Cuts the fraction from the left, so 7 ms gives "007" for fff and "0" for f. Only seven
        // digits exist, so a longer run still gives seven.
        case 'f': return fmt::format("{:03}0000", time.Millisecond()).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // Runs before the chrono types are built, since they store fields in narrower integers and a
    // value that is far out could turn into a valid one.
    CheckRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
    CheckRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const auto date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as February 29 of 2023, which pass the check above.
    CheckRange(date.ok());
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count();
    _wallMs = days * DayMs + hour * HourMs + minute * MinuteMs + second * SecondMs;
}

DateTime DateTime::FromWallMs(std::int64_t wallMs, DateTimeKind kind) {
    CheckRange(wallMs >= FirstMs && wallMs < EndMs);
    DateTime time;
    time._wallMs = wallMs;
    time._kind = kind;
    return time;
}

DateTime DateTime::UtcFromUnixMs(std::int64_t unixMs) {
    return FromWallMs(unixMs, DateTimeKind::Utc);
}

DateTime DateTime::LocalFromUnixMs(std::int64_t unixMs) {
    // Millisecond is never negative, so taking it off first rounds toward the past: for -1 it is
    // 999, and -1000 / 1000 gives second -1. Dividing -1 directly would give 0.
    const std::time_t seconds = (unixMs - UtcFromUnixMs(unixMs).Millisecond()) / SecondMs;
    std::tm local{};
    CheckRange(localtime_r(&seconds, &local) != nullptr);
    // tm_gmtoff is the zone's offset at that moment, in seconds east of UTC and with daylight
    // saving included. It can push a time near either end out of range, which FromWallMs then
    // refuses.
    return FromWallMs(unixMs + local.tm_gmtoff * SecondMs, DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMs() const {
    if (_kind == DateTimeKind::Utc) return _wallMs;
    // tm counts months from 0 and years from 1900. A tm_isdst of -1 leaves it to mktime to find
    // out whether daylight saving applied.
    std::tm local{.tm_sec = Second(),
                  .tm_min = Minute(),
                  .tm_hour = Hour(),
                  .tm_mday = Day(),
                  .tm_mon = Month() - 1,
                  .tm_year = Year() - 1900,
                  .tm_isdst = -1};
    // tm has no field for milliseconds, so they are added back after the conversion.
    return std::mktime(&local) * SecondMs + Millisecond();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(_wallMs)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_wallMs)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_wallMs)).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(MsOfDay(_wallMs) / HourMs);
}

int DateTime::Minute() const {
    return static_cast<int>(MsOfDay(_wallMs) % HourMs / MinuteMs);
}

int DateTime::Second() const {
    return static_cast<int>(MsOfDay(_wallMs) % MinuteMs / SecondMs);
}

int DateTime::Millisecond() const {
    return static_cast<int>(MsOfDay(_wallMs) % SecondMs);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(_wallMs)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromWallMs(_wallMs - MsOfDay(_wallMs), _kind);
}

DateTime DateTime::AddMilliseconds(std::int64_t count) const {
    return FromWallMs(_wallMs + ToMs(count, 1), _kind);
}

DateTime DateTime::AddSeconds(std::int64_t count) const {
    return AddMilliseconds(ToMs(count, SecondMs));
}

DateTime DateTime::AddDays(std::int64_t count) const {
    return AddMilliseconds(ToMs(count, DayMs));
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0 with January as 0, in 64 bits so that a large count can't
    // overflow. January 2024 plus 1 is 24289, which splits into year 2024 and month index 1,
    // February.
    const std::int64_t months = std::int64_t{Year()} * 12 + (Month() - 1) + count;
    // Starts from day 1, which every month has; a year outside the range throws here.
    const DateTime first(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1, 0, 0, 0, _kind);
    const auto lastDay = (chrono::year(first.Year()) / first.Month() / chrono::last).day();
    const int day = std::min(Day(), static_cast<int>(static_cast<unsigned>(lastDay)));
    // January 31 of 2024 plus one month has its day cut to 29, so 28 days are added to February 1.
    // The time of day comes back last.
    return first.AddDays(day - 1).AddMilliseconds(MsOfDay(_wallMs));
}

DateTime DateTime::AddYears(int count) const {
    // Keeps the multiplication below within int. No valid date can move by 10,000 years anyway.
    CheckRange(count > -10'000 && count < 10'000);
    return AddMonths(count * 12);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const char letter = format.front();
        const bool quoted = letter == '\'';
        const std::size_t end =
            std::min(quoted ? format.find('\'', 1) : format.find_first_not_of(letter), format.size());
        // For quoted text, end is the index of the closing quote, and for a run it is the length.
        // "yyyy'y'" gives "2024y" in 2024.
        text += quoted ? std::string(format.substr(1, end - 1)) : FormatRun(*this, letter, end);
        // Also steps over the closing quote if there is one. At least one character goes each
        // time, so the loop ends.
        format.remove_prefix(std::min(quoted ? end + 1 : end, format.size()));
    }
    return text;
}

}  // namespace Narvo
