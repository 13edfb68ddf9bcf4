/*
 * Shows either the normal or the winter card according to the type in the properties, and for a
 * normal season adds the months it spans.
 */
#include "ui/screens/seasons/SeasonBeginUI.h"

#include <algorithm>

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/calendar/CourseRound.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/TimeStamp.h"

void SeasonBeginUI::OnPropertiesSet() {
    using Type = SeasonBeginProperties::SeasonBeginType;
    _art.ShowCurrent();
    PlaySound(SoundId::SEASON_START);

    const int type = Properties->type;
    // Any other type still gets the art and the sound, but the three cards keep the state they
    // had.
    if (type != Type::Normal && type != Type::Winter) return;
    NormalSeasonBegin->SetActive(type == Type::Normal);
    SeasonWinter->SetActive(type == Type::Winter);
    WorldCupBegin->SetActive(false);
    if (type == Type::Normal) UpdatePlayerSeasonBegin();
}

void SeasonBeginUI::UpdatePlayerSeasonBegin() {
    const auto league = User::Instance().ClubManager->GetLeague();
    // Without a league or a current season the time text is left as it was.
    if (!league || !league->GetNowSeason()) return;
    const Season& season = *league->GetNowSeason();

    std::int64_t last = -1;
    // Takes the latest round by its time, so the order of Courses does not matter.
    for (const auto& [id, round] : season.Courses) last = std::max(last, round->Time);
    NormalTimeText->SetText(TimeStamp::GetUnixTimeString(season.BeginTime, "yyyy.MM") + " — " +
                            TimeStamp::GetUnixTimeString(last, "yyyy.MM"));
}
