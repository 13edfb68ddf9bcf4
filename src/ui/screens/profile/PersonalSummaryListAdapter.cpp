/*
 * Writes summary lines into texts that are looked up by path below a row, so the list's rows and
 * the panel's top row must have the same child names. The adapter passes the list its lines in
 * reverse order and without the newest one.
 */
#include "ui/screens/profile/PersonalSummaryListAdapter.h"

#include "engine/ui/Widgets.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "ui/screens/seasons/SeasonTexts.h"

using namespace engine;

namespace {

std::string LeagueAndClub(int clubId) {
    const auto club = FindConfig<ClubConfig>(clubId);
    // A club without a config entry gives an empty text, but a club that has one must also have a
    // league entry, which is read unchecked.
    return club ? FindConfig<LeagueConfig>(club->league)->ShortName() + " " + club->name() : "";
}

}  // namespace

void ShowSummaryLine(SceneObject& row, const PersonalSummaryData& line) {
    const auto text = [&row](const char* path) -> Text& { return FindChild<Text>(row, path); };
    text("PersonalSummaryTitleItem/YearText").SetText(std::to_string(line.yearId) + Lang::Get(LangID::SeasonTitle));
    text("PersonalSummaryTitleItem/ClubText").SetText(LeagueAndClub(line.clubId));
    text("UpCount/TextGame").SetNumber(line.playingCount);
    text("MVP/TextMvp").SetNumber(line.mvpCount);
    text("R/TextR").SetNumber(line.goalCount);
    text("AB/TextAB").SetNumber(line.AB);
    text("H/TextH").SetNumber(line.H);
    text("HR/TextHR").SetNumber(line.HR);
    text("K/TextK").SetNumber(line.K);
    text("BA/TextBA").SetText(SeasonTexts::BattingAverage(line.H, line.AB));
}

void PersonalSummaryListAdapter::SetData(const std::vector<PersonalSummaryData>& lines) {
    std::vector<PersonalSummaryData> earlier;
    // Lines for 2020, 2021 and 2022 become 2021, 2020. The guard is needed because an empty vector
    // has no element to skip.
    if (!lines.empty()) earlier.assign(lines.rbegin() + 1, lines.rend());
    ResetItems(std::move(earlier), 0);
}
