/*
 * Keeps the career's present moment in one static number and works out its dates and years afresh
 * on each call, so a change shows in the next query.
 */
#include "game/career/GameTime.h"

#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"

namespace {

constexpr int August = 8;

// 2018, 2022 and 2026 leave a remainder of 2.
bool HasWorldCup(int year) {
    return year % 4 == 2;
}

}  // namespace

void GameTime::SetTime(std::int64_t now) {
    NowTime = now;
}

void GameTime::NewDay() {
    NowTime += GameConst::DAY;
}

std::string GameTime::GetNowTimeDate() {
    return TimeStamp::GetDayString(NowTime);
}

int GameTime::GetYearInt() {
    return TimeStamp::GetDateTime(NowTime).Year;
}

int GameTime::GetYearForStatistics() {
    const CareerDate today = TimeStamp::GetDateTime(NowTime);
    // May 2023 gives 2022, August 2023 gives 2023.
    return today.Month < August ? today.Year - 1 : today.Year;
}

bool GameTime::IsWorldCupYear() {
    return HasWorldCup(GetYearInt());
}

bool GameTime::IsLastYearIsWorldCup() {
    return HasWorldCup(GetYearInt() - 1);
}

std::string GameTime::GetDateString(std::int64_t time) {
    return TimeStamp::GetUnixTimeString(time, "MM/dd");
}
