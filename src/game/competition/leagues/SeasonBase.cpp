/*
 * Stamps a season with its id, its state and the game times at which it begins and ends.
 */
#include "game/competition/leagues/SeasonBase.h"

#include <string>

#include "game/career/GameTime.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"

// League 3 in its season 12 gets id 312, so ids stay distinct while season numbers are below 100.
SeasonBase::SeasonBase(int lid, int seasonRound) : Id(lid * 100 + seasonRound), SeasonRound(seasonRound), Lid(lid) {}

void SeasonBase::SeasonBegin() {
    State = SeasonState::PLAYING;
    BeginTime = GameTime::NowTime;
}

void SeasonBase::SeasonEnd() {
    State = SeasonState::END;
    EndTime = GameTime::NowTime;
}

int SeasonBase::GetBeginYear() const {
    return TimeStamp::GetDateTime(BeginTime).Year;
}
