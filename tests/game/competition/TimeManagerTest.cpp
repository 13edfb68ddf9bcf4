/*
 * Drives the calendar through advances and checks where each one stops and what holds it back: a
 * match, a contract, a rest or retirement. An advance is a task that runs over several frames, so
 * the tests either await it whole or run single frames to look at it half done. Saving and logging
 * out have to respect that state, since a round played in part must not reach the disk. Panels are
 * recorded by name as they open, which shows what the user was told.
 */
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/Clock.h"
#include "engine/FileWriter.h"
#include "framework/client/EventManager.h"
#include "game/career/GameManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/CompetitionTest.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/save/RecordLogic.h"
#include "support/WriteGate.h"

using engine::FileWriter;
using engine::FrameLoop;

namespace {

class TimeManagerTest : public CompetitionTest {
protected:
    // Listens for every panel opened from here on; the first argument of the event is its name.
    TimeManagerTest() {
        Narvo::EventManager::Instance().Register(
            "UIOpenPanel", [this](const Narvo::EventArgs& args) { Opened.push_back(args.Get<std::string>(0)); });
    }

    static void SetDate(int year, int month, int day) {
        GameTime::SetTime(TimeStamp::DateTimeToTimeStamp({year, month, day, 0, 0, 0}));
    }

    // Counts the offers that still wait for an answer. A refused one has left the INIT state and
    // drops out.
    static int OpenOffers() {
        const auto& offers = User::Instance().ClubManager->ContractDic;
        return static_cast<int>(std::ranges::count_if(
            offers, [](const auto& entry) { return entry.second->State == ContractState::INIT; }));
    }

    TimeManager& Calendar = TimeManager::Instance();
    std::vector<std::string> Opened;
};

TEST_F(TimeManagerTest, AnAdvanceStopsAtTheUsersMatchAndPaysOnceAWeek) {
    // Whole salaries received so far, by integer division; the rest is ignored.
    const auto paid = [] { return static_cast<int>(User::Instance().Money()) / User::Instance().Model->Salary; };
    EXPECT_FALSE(Shows(Game.Advance(), ScreenIds::BattleDetailUI));
    EXPECT_EQ(GameTime::GetNowTimeDate(), "2023/04/07");  // the first day counts as one of the seven
    for (int round = 1; round <= 3; ++round) {
        // Asked before the advance, because afterwards the answer is the match that follows.
        const auto next = Calendar.GetUserNextBattleInfo();
        FrameLoop::Await(Calendar.Next());
        // The match goes on opening after the task is done, so it gets half a second of frames.
        FrameLoop::RunFor(0.5);
        EXPECT_EQ(GameTime::NowTime, Round(round).Time);
        EXPECT_EQ(UserClub().GetTotalBattleCount(), round);
        EXPECT_EQ(User::Instance().BattleManager->CurBattle->BattleID, next->BattleID);
    }
    // The added day makes the first day count: from 1 to 7 April is six days, plus one makes a
    // full week and one salary.
    EXPECT_EQ(paid(), (Round(3).Time - UserSeason().BeginTime + GameConst::DAY) / GameConst::WEEK);
}

TEST_F(TimeManagerTest, AClosedSeasonHasNoNextMatch) {
    JumpToEveOf(2);
    EXPECT_TRUE(TimeManager::Instance().GetUserNextBattleInfo());
    LeagueManager::Instance().ForceFinishAllLeagueNowseason();
    EXPECT_FALSE(TimeManager::Instance().GetUserNextBattleInfo());
}

TEST_F(TimeManagerTest, ASecondTapIsIgnoredUntilThePanelsStart) {
    JumpToEveOf(1);
    const auto advance = Calendar.Next();
    ASSERT_TRUE(Calendar.IsAdvancing());
    while (Calendar.IsBusy()) {
        // A tap during an advance gets a task that is already finished, so it starts nothing and
        // waits for nothing.
        EXPECT_TRUE(Calendar.Next().IsDone());
        FrameLoop::RunFrame();
    }
    // Exactly one match each: had any extra tap got through, clubs would have played twice.
    for (const auto& club : UserSeason().ClubList) EXPECT_EQ(club->GetTotalBattleCount(), 1);
    EXPECT_EQ(GameTime::NowTime, Round(1).Time);
}

TEST_F(TimeManagerTest, TheTapGoesOnWhileTheLastSaveIsWrittenAndTheAdvanceWaitsForIt) {
    using namespace std::chrono_literals;
    JumpToEveOf(1);
    const auto today = GameTime::NowTime;
    FileWriter& writer = RecordLogic::Writer();
    // Declared outside the block because the task goes on after the gate is gone; empty until the
    // tap.
    std::optional<engine::Task<>> advance;
    {
        // The writer is held at a write of its own, and let go a while later.
        Gate gate(writer, DataFolder() / "gate");
        gate.OpenLater(500ms);
        // The career's save queues up behind the held write, so it stays unwritten until the gate
        // opens.
        RecordManager::Instance().SaveRecord();
        // Returns at once although the save is pending; the waiting is left to a later frame.
        advance = Calendar.Next();
        const std::uint64_t career = writer.LastRequest();
        EXPECT_FALSE(writer.HasWritten(career));
        EXPECT_TRUE(Calendar.IsBusy());
        // The tap's frame goes on; the next waits for the disk before the advance begins.
        FrameLoop::RunFrame();
        EXPECT_FALSE(writer.HasWritten(career));
        EXPECT_EQ(GameTime::NowTime, today);
        FrameLoop::RunFrame();
        EXPECT_TRUE(writer.HasWritten(career));
    }
    FrameLoop::Await(*advance);
    EXPECT_EQ(GameTime::NowTime, Round(1).Time);
    // The gate's own write, which a pipe cannot take, was told as a save that failed.
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(TimeManagerTest, HalfARoundIsNeitherSavedNorLoggedOut) {
    JumpToEveOf(1);
    // The file as it was before the round, to compare with what is on disk halfway through it.
    const std::string before = SavedBytes();
    const int recordId = RecordManager::Instance().RecordId;
    const auto advance = Calendar.Next();
    // All three are asked for in the middle of the round. They must neither write the half-played
    // state nor close the career yet.
    RecordManager::Instance().SaveRecord();
    GameManager::Instance().Logout();
    GameManager::Instance().FlushSaves();
    FrameLoop::RunFrame();
    ASSERT_TRUE(Calendar.IsAdvancing());
    EXPECT_TRUE(Stored(CareerFile()) == before);

    // Time enough for the round to finish; only then does the logout go through, and the model is
    // gone.
    FrameLoop::RunFor(1);
    EXPECT_FALSE(User::Instance().Model);
    Game.OpenCareer(recordId);
    // The reopened career holds the whole round, one match for each club, so it was saved after
    // the round and before the logout.
    for (const auto& club : UserSeason().ClubList) EXPECT_EQ(club->GetTotalBattleCount(), 1);
}

TEST_F(TimeManagerTest, AFailedAdvanceDoesNotBlockTheNext) {
    JumpToEveOf(1);
    const int leagueId = UserClub().LeagueId;
    // Breaks the season on purpose: with their league set to 0, the other clubs make the round
    // throw.
    for (const auto& club : UserSeason().ClubList) club->LeagueId = club->UserIn ? leagueId : 0;
    EXPECT_ANY_THROW(FrameLoop::Await(Calendar.Next()));
    // The busy state has to be cleared when an advance throws too, or no later tap would be
    // accepted.
    EXPECT_FALSE(Calendar.IsBusy());

    for (const auto& club : UserSeason().ClubList) club->LeagueId = leagueId;
    EXPECT_TRUE(Shows(Game.Advance(), ScreenIds::BattleDetailUI));
}

TEST_F(TimeManagerTest, AFreeAgentWhoRefusedEveryOfferGetsNewOnes) {
    const auto clubs = User::Instance().ClubManager;
    const auto today = GameTime::NowTime;
    clubs->ClearClub();
    for (int tap = 0; tap < 8; ++tap) {
        Game.Advance();
        // Each tap brings five open offers, although all the earlier ones were refused.
        ASSERT_EQ(OpenOffers(), 5);
        for (const auto& [id, offer] : clubs->ContractDic) clubs->RefuseContract(id);
    }
    // Without a club the date stands still; each of the eight taps only opens a confirmation.
    EXPECT_EQ(GameTime::NowTime, today);
    EXPECT_EQ(std::ranges::count(Opened, ScreenIds::SecondaryConfirmationUI), 8);
}

TEST_F(TimeManagerTest, TheRestBetweenSeasonsHoldsTheCalendarInRealTime) {
    JumpToEveOf(38);
    EXPECT_TRUE(Shows(Game.Advance(), ScreenIds::LeagueSeasonEndUI));
    const auto lastDay = GameTime::NowTime;
    Game.Advance();
    EXPECT_EQ(GameTime::NowTime, lastDay);
    EXPECT_EQ(Opened.back(), ScreenIds::SeasonCdUI);

    // The rest is measured on the device clock, not in game days, so only moving that clock ends
    // it. The next advance then covers a week.
    engine::Clock::Skip(GameConst::DAY);
    Game.Advance();
    EXPECT_EQ(GameTime::NowTime, lastDay + GameConst::WEEK);
}

TEST_F(TimeManagerTest, TheHotShopComesInTheFourSummersAfterTheFirst) {
    // Both edges are tested: 2023 is a summer too early, 2024 and 2027 are the first and last with
    // an offer, and 2028 is too late.
    for (const auto& [year, offered] : {std::pair(2023, false), {2024, true}, {2027, true}, {2028, false}}) {
        auto& chain = BattleResultUIManager::Instance();
        // The queue is shared, so panels left from the year before would be counted again.
        chain.Clear();
        SetDate(year, 8, 7);
        Calendar.NewDay(1);
        chain.MakeBattleResultUIList(LeaguePhase::Regular);
        EXPECT_EQ(chain.Queue().size(), offered ? 1U : 0U) << year;
    }
}

TEST_F(TimeManagerTest, RetirementIsCountedDownEachJanuaryAndThenStopsTheCalendar) {
    UserSeason().OffSeason = true;
    // Moves to the date, lets the calendar react and counts the event messages in the whole inbox.
    // A 0 after an earlier 1 therefore also shows that the old message is gone.
    const auto countdownsOn = [&](int year, int month, int day) {
        SetDate(year, month, day);
        const auto& inbox = User::Instance().MessageManager->MessageList;
        Calendar.OnTimeChange(0);
        return std::ranges::count_if(
            inbox, [](const auto& message) { return message->GetMessageType() == MessageType::USER_GAME_EVENT; });
    };
    EXPECT_EQ(countdownsOn(2038, 1, 10), 0);
    EXPECT_EQ(countdownsOn(2039, 1, 21), 1);
    // One day later in the month than the date that did count in 2039.
    EXPECT_EQ(countdownsOn(2041, 1, 22), 0);
    EXPECT_EQ(countdownsOn(2043, 1, 1), 1);

    // A user without a club would stop the calendar too, so he is signed first and only retirement
    // can hold it.
    SignWith(GameConst::FIRST_CLUB_ID);
    SetDate(2043, 4, 1);
    Game.Advance();
    EXPECT_EQ(GameTime::GetNowTimeDate(), "2043/04/01");
}

}  // namespace
