#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Narvo {

// Says which clock a date and time was read from. An unspecified one is taken as local.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and a time of day, to the millisecond, in the years 1 to 9999. Anything else throws
// std::out_of_range.
class DateTime {
public:
    // Midnight of 1970-01-01.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // That moment as UTC reads it. Add hours to the result for a zone with a fixed offset.
    static DateTime UtcFromUnixMs(std::int64_t unixMs);
    // That moment as the device's zone reads it.
    static DateTime LocalFromUnixMs(std::int64_t unixMs);
    std::int64_t ToUnixMs() const;

    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday is 0.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const;

    DateTime AddMilliseconds(std::int64_t count) const;
    DateTime AddSeconds(std::int64_t count) const;
    DateTime AddDays(std::int64_t count) const;
    // A day that the month reached does not have becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    // Fills yyyy, yy, MMMM, MMM, MM, M, dd, d, HH, H, mm, m, ss, s and fff, in English. Other characters, and text in
    // single quotes, stay as they are.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    bool operator==(const DateTime&) const = default;

private:
    static DateTime FromWallMs(std::int64_t wallMs, DateTimeKind kind);

    std::int64_t _wallMs = 0;  // since the same clock read 1970-01-01 00:00
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Narvo
