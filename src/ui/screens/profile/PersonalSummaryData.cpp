/*
 * Turns the recorded games of a career into summary lines for one of four views. "Total" walks the
 * calendar years and adds up whole-year records, while the other views walk the years and clubs of
 * one book and keep the records that a predicate accepts. Both ways go through SetData, which adds
 * to a line and does not overwrite it, so several records can end up in one line.
 */
#include "ui/screens/profile/PersonalSummaryData.h"

#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/leagues/League.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"

namespace {

std::vector<PersonalSummaryData> ByYear(const UserStatisticsManager& statistics) {
    const int firstYear =
        TimeStamp::GetDateTime(GameConst::FIRST_DAY_TICK.at(GameManager::Instance().Csv_Version)).Year;
    std::vector<PersonalSummaryData> lines;
    // Both ends are included and a year without games still gets its line, so 2020 to 2022 gives
    // three lines.
    for (int year = firstYear; year <= GameTime::GetYearInt(); ++year) {
        PersonalSummaryData line{.yearId = year};
        line.SetData(statistics.NormalLeagueGameDataManager.GetYearAllRecord(year));
        // The test looks at the club of today, not at the club of `year`: once in the top league,
        // the second book is added to the earlier years too.
        if (PlaysInTopLeague()) line.SetData(statistics.MLBWorldGameDataManager.GetYearAllRecord(year));
        lines.push_back(line);
    }
    return lines;
}

std::vector<PersonalSummaryData> ByClub(const GameDataManager& book, bool (*counts)(const GameData&)) {
    std::vector<PersonalSummaryData> lines;
    for (const auto& [year, records] : book.Years) {
        for (const auto& [clubId, record] : records.Clubs) {
            // One line for each accepted pair of year and club, so a year with two clubs gives two
            // lines.
            if (!counts(record)) continue;
            lines.push_back({.yearId = year, .clubId = clubId});
            lines.back().SetData(record);
        }
    }
    return lines;
}

bool IsLowerSeason(const GameData& record) {
    return record.Lid != GameConst::LEAGUE_MLB && record.LeaguePhaseType == 0;
}

// Reads the same book as IsLowerSeason and differs only in the league, so a record with another
// phase than 0 appears in neither view.
bool IsTopSeason(const GameData& record) {
    return record.Lid == GameConst::LEAGUE_MLB && record.LeaguePhaseType == 0;
}

}  // namespace

void PersonalSummaryData::SetData(const GameData& record) {
    playingCount += record.PlayingCount;
    substituteCount += record.SubstituteCount;
    mvpCount += record.MvpCount;
    goalCount += record.GoalCount;
    assistCount += record.AssistsCount;
    stealCount += record.StealsStlsCount;
    zeroKeeperCount += record.ZeroKeeperCount;
    blockCount += record.BlockCount;
    AB += record.AB;
    H += record.H;
    HR += record.HR;
    K += record.K;
}

bool PlaysInTopLeague() {
    const auto league = User::Instance().ClubManager->GetLeague();
    return league && league->Lid == GameConst::LEAGUE_MLB;
}

std::vector<PersonalSummaryData> SummarizeCareer(std::string_view view) {
    const auto& statistics = *User::Instance().StatisticsManager;
    if (view == "Total") return ByYear(statistics);
    if (view == "Normal") return ByClub(statistics.NormalLeagueGameDataManager, IsLowerSeason);
    if (view == "MLB") return ByClub(statistics.NormalLeagueGameDataManager, IsTopSeason);
    if (view == "World") return ByClub(statistics.MLBWorldGameDataManager, [](const GameData&) { return true; });
    return {};
}
