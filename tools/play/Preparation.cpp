/*
 * Brings a saved career into a state described by a list such as "position 2, league 3, hp 50".
 * PrepareCareer hands the text to another process, while ReachGoals does the work in this one: the
 * text is split into goals, those that describe a new player are taken out, and the rest are
 * carried out through WaysToGoals. They run in the order written, and each starts from what the
 * one before left, so "club 5, seasons 1" is not the same as "seasons 1, club 5".
 */
#include "play/Preparation.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "engine/TemporaryFolder.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/competition/statistics/BattleStatisticsHelper.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/RecordManager.h"
#include "play/Subprocess.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "sim/HeadlessGame.h"
#include "sim/SeasonRun.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Goal {
    std::string Name;
    std::string Value;

    // The value is parsed only when a goal asks for it, so goals such as "veteran" can do without
    // one.
    int Number() const {
        const auto number = Strings::ParseInt(Value);
        if (!number) throw std::invalid_argument(Name + " takes a number");
        return *number;
    }
};

std::vector<Goal> ParseGoals(const std::string& text) {
    std::vector<Goal> goals;
    for (const auto& piece : Strings::SplitNonEmpty(text, ',')) {
        const std::string goal(Strings::Trim(piece));
        // Without a space, `find` gives npos and the whole piece becomes the name: "hp 50" splits
        // into "hp" and "50", "veteran" into "veteran" and an empty value.
        const auto name = goal.substr(0, goal.find(' '));
        goals.push_back({name, std::string(Strings::Trim(std::string_view(goal).substr(name.size())))});
    }
    return goals;
}

// Takes the goals that describe a new player out of the list.
Rookie TakeRookie(std::vector<Goal>& goals) {
    Rookie rookie;
    for (const Goal& goal : goals) {
        if (goal.Name == "name") rookie.Name = goal.Value;
        if (goal.Name == "position") rookie.Position = goal.Number();
    }
    // Left in the list, these two would be refused by Reach as unknown goals.
    std::erase_if(goals, [](const Goal& goal) { return goal.Name == "name" || goal.Name == "position"; });
    return rookie;
}

UserClubManager& Clubs() {
    return *User::Instance().ClubManager;
}

// Moves the clock without playing the days in between. `at` throws if the career's version has no
// retirement day.
void SkipToRetirement(HeadlessGame&, const Goal&) {
    GameTime::SetTime(GameConst::RETIRE_DAY_TICK.at(GameManager::Instance().Csv_Version));
}

// The contract is made first because agreeing to it goes by its id. `clubId` has to belong to a
// club that ClubManager knows.
void SignWith(int clubId) {
    Clubs().AgreeContract(
        Clubs().MakeClubContract(ContractType::UPGRADE, *ClubManager::Instance().GetClub(clubId))->Id);
}

void JoinLeague(HeadlessGame&, const Goal& goal) {
    const auto& clubs = AllConfigs<ClubConfig>();
    // Takes the first match in table order, so the same league gives the same club each time.
    const auto club = std::ranges::find(clubs, goal.Number(), &ClubConfig::league);
    if (club == clubs.end()) throw std::invalid_argument("No club plays in league " + goal.Value);
    SignWith(club->id);
}

void CreditDiamonds(HeadlessGame&, const Goal& goal) {
    // The wallet answers through a callback, which holds its own copy of `reply`. Awaiting the
    // task turns that answer into a plain result, where 0 means success.
    const CompletionSource<int> reply;
    Narvo::SDK::DiamondServiceManager::Instance().Add(0, Random::NewUuid(), goal.Number(),
                                                      [reply](int code) { reply.SetResult(code); });
    if (FrameLoop::Await(reply.GetTask()) != 0) throw std::runtime_error("The wallet refused the diamonds");
}

// Finishes the big league's regular season, and then signs for a club that is "in" its playoffs or "out" of them.
void ReachPlayoffs(HeadlessGame& game, const Goal& goal) {
    const auto league = LeagueManager::Instance().GetLeague(GameConst::LEAGUE_MLB);
    while (league->LeaguePhaseType < LeaguePhase::Top8) {
        // Asked again in each round, so that the user is signed back into the league if an advance
        // has taken him out of it.
        if (!league->UserIn()) SignWith(league->NowSeason->ClubList.front()->Id);
        PlayAdvance(game);
    }
    const Season& season = *league->NowSeason;
    const auto club = std::ranges::find_if(season.ClubList, [&](const auto& candidate) {
        // The comparison wants both sides true or both false: "in" finds a club among the season's
        // top eight, and another value one outside them. The user's present club is passed over.
        const bool in = std::ranges::count(season.MLBTop8ClubList, candidate) > 0;
        return !candidate->UserIn && in == (goal.Value == "in");
    });
    SignWith((*club)->Id);
}

// The standings are worked out from the fixtures when the career is next opened.
void WinEveryGameSoFar(HeadlessGame&, const Goal&) {
    const int clubId = User::Instance().GetClubId();
    for (const auto& fixture : LeagueManager::Instance().GetUserInLeague()->GetClubSeasonCourse(clubId)) {
        // Games still to come keep their state, and only finished ones get a new score.
        if (fixture->State != BattleState::BATTLE_END) continue;
        const bool atHome = fixture->HomeId == clubId;
        // The home score comes first, so the user's club wins 1 to 0 at home and 0 to 1 away.
        fixture->BattleEnd(atHome ? 1 : 0, atHome ? 0 : 1, false);
    }
    RecordManager::Instance().SaveRecord();
}

// Nobody is player of a game that he misses, or a league's MVP without ratings.
void RuleOutPersonalHonors(HeadlessGame&, const Goal&) {
    User::Instance().Model->RedCardBanCount = 1;
    LeagueManager::Instance().GetUserInLeague()->NowSeason->StatisticsHelper->UserPlayerTotalScore = 0;
    RecordManager::Instance().SaveRecord();
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // Without this, files that the source no longer has would stay behind, and fs::copy would fail
    // on those that exist in both.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// Plays until an advance shows the panel, and then takes that advance back.
void StopBefore(HeadlessGame& game, const Goal& goal) {
    const TemporaryFolder backup;
    const fs::path saves = Application::DataFolder() / "GameSave";
    // Noted while the career is open, since it is needed to open the same one again at the end.
    const int recordId = RecordManager::Instance().RecordId;
    for (bool shown = false; !shown;) {
        // Saved, flushed and copied before each advance, so the backup is always one advance
        // behind. If the third advance shows the panel, the state after the second comes back.
        RecordManager::Instance().SaveRecord();
        GameManager::Instance().FlushSaves();
        CopyFolder(saves, backup.Path());
        shown = std::ranges::count(PlayAdvance(game), goal.Value, &BattleResultUIItem::ScreenId) > 0;
    }
    // The career is closed before its files are replaced, and the account and career are then
    // loaded anew, so that what is in memory comes from the restored files.
    game.CloseCareer();
    CopyFolder(backup.Path(), saves);
    game.LoadAccount();
    game.OpenCareer(recordId);
}

// clang-format off
const std::map<std::string, void (*)(HeadlessGame&, const Goal&)> WaysToGoals{
    {"advances", [](auto& game, auto& goal) { for (int i = 0; i < goal.Number(); ++i) PlayAdvance(game); }},
    {"seasons", [](auto& game, auto& goal) { for (int i = 0; i < goal.Number(); ++i) PlaySeason(game); }},
    {"date", [](auto& game, auto& goal) { while (GameTime::GetNowTimeDate() < goal.Value) PlayAdvance(game); }},
    {"before", &StopBefore},
    {"in-form", [](auto& game, auto&) { while (!Clubs().CheckCanSalaryAdjustment()) PlayAdvance(game); }},
    {"settled", [](auto& game, auto&) { while (Clubs().CheckCanJobHopping() != 0) PlayAdvance(game); }},
    {"veteran", &SkipToRetirement},
    {"league", &JoinLeague},
    {"playoffs", &ReachPlayoffs},
    {"unbeaten", &WinEveryGameSoFar},
    {"club", [](auto&, auto& goal) { SignWith(goal.Number()); }},
    {"money", [](auto&, auto& goal) { User::Instance().SetMoney(goal.Number()); }},
    {"diamonds", &CreditDiamonds},
    {"injured", [](auto&, auto&) { User::Instance().Model->SetHurt(); }},
    {"sidelined", &RuleOutPersonalHonors},
    {"released", [](auto&, auto&) { User::Instance().ClubManager->ClearClub(); }},
    {"hp", [](auto&, auto& goal) { User::Instance().SetHP(goal.Number()); }},
};
// clang-format on

void Reach(std::vector<Goal> goals) {
    const Rookie rookie = TakeRookie(goals);
    HeadlessGame game;
    // An earlier career is carried on, in which case the rookie's name and position have no
    // effect.
    if (const int recordId = RecordManager::Instance().GetLastPlayerId(); recordId != 0) {
        game.OpenCareer(recordId);
    } else {
        game.RegisterCareer(rookie);
    }
    game.FinishTutorial();

    for (const Goal& goal : goals) {
        // A name is looked up only when its turn comes, so the goals before an unknown one have
        // been carried out by then.
        const auto way = WaysToGoals.find(goal.Name);
        if (way == WaysToGoals.end()) throw std::invalid_argument("There is no goal " + goal.Name);
        way->second(game, goal);
    }
    game.CloseCareer();
    // Asked after closing, so that failures logged while the career closes count too.
    if (Log::FailureCount() > 0) throw std::runtime_error("A failure has been logged");
}

}  // namespace

void PrepareCareer(const std::string& goals) {
    // By convention "--" ends the options, so the goals arrive as one plain argument even if they
    // begin with a dash.
    const std::vector<std::string> arguments{"--data", Application::DataFolder().string(), "--", goals};
    // The folder is opened again, which forgets the preferences read before.
    if (!RunOnDataFolder(DUGOUT_PREPARE, arguments)) throw std::runtime_error("Could not prepare: " + goals);
}

// Works on the data folder that is open in this process and lets exceptions through:
// std::invalid_argument for an unknown goal or a value that should be a number, std::runtime_error
// when a failure was logged.
void ReachGoals(const std::string& goals) {
    Reach(ParseGoals(goals));
}
