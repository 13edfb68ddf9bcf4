/*
 * Works out when a player arrives after a deal: one week later, or at the next window if the
 * current one closes first.
 */
#include "game/career/club/PlayerDeal.h"

#include "game/career/GameTime.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"

namespace {

std::int64_t ThisYear(const char* monthAndDay) {
    return TimeStamp::GetUnixTime(std::to_string(GameTime::GetYearInt()) + monthAndDay);
}

}  // namespace

std::int64_t PlayerDeal::GetEarliestComeTime() const {
    return DealTime + GameConst::WEEK;
}

// A deal on 30 July could arrive on 6 August, past the close on 2 August, so it waits until 16
// December.
std::int64_t PlayerDeal::ExpectComeTime() const {
    const bool beforeSummer = DealTime < ThisYear("0602");
    const std::int64_t windowCloses = ThisYear(beforeSummer ? "0116" : "0802");
    const std::int64_t nextWindowOpens = ThisYear(beforeSummer ? "0602" : "1216");
    return GetEarliestComeTime() > windowCloses ? nextWindowOpens : GetEarliestComeTime();
}
