/*
 * Tests the things that make up rewards and costs, and the random events of a career. A text such
 * as "1:50|2:3" is parsed into things, which an event then gives to or takes from the player and
 * the club. The manager picks an event, keeps it in UserGameEvent until an option is chosen, and
 * carries its state through LoadData and PackData. The tests set the model's values directly and
 * compare the outcome with exact numbers.
 */
#include "game/career/events/GameEvent.h"

#include <limits>

#include "game/career/ModelTest.h"
#include "game/career/events/GameEventManager.h"
#include "game/career/things/Things.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/tables/GameEventUserChooseConfig.h"
#include "game/config/tables/GameEventUserConfig.h"
#include "game/save/records/GameEventSaveData.h"

namespace {

using ThingTest = ModelTest;

class GameEventTest : public ModelTest {
protected:
    static GameEventManager& Stories() { return GameEventManager::Instance(); }

    // Loads a trigger ratio high enough for the next battle end to raise an event, provided that
    // one suits the player. EventIndex is passed along because LoadData takes a whole state, and
    // the numbering would otherwise start afresh.
    static void RaiseForCertain() {
        Stories().LoadData(GameEventSaveData{.EventIndex = Stories().EventIndex, .BattleEndTriggerRatio = 95});
        Stories().TriggerUserGameEventBattleEnd();
    }

    static bool PanelIsQueued() {
        auto& panels = BattleResultUIManager::Instance();
        // The queue has to be rebuilt first, as it is this call that decides which panels follow a
        // match.
        panels.MakeBattleResultUIList(0);
        return std::ranges::count(panels.Queue(), "UserRandomEventUI", &BattleResultUIItem::ScreenId) > 0;
    }
};

TEST_F(ThingTest, ListsSkipCodesWithoutAKindAndRefuseNonsense) {
    // Codes 0, 100, 199, 8 and 2001 yield no thing and are passed over, even 0 without a number.
    // The rest keep their order. By contrast, an empty text, a missing or unreadable number, or a
    // trailing separator makes the whole list throw.
    const auto things = ThingFactory::GetThingList("1:500|0|100:30|6:20|199:30|8:30|2001:1|105:30");
    std::vector<std::pair<int, int>> read;
    for (const auto& thing : things) read.emplace_back(thing->Id, thing->GetNum());
    EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{1, 500}, {6, 20}, {105, 30}}));
    for (const char* text : {"", "1", "1:x", "1:5|"})
        EXPECT_THROW(ThingFactory::GetThingList(text), std::invalid_argument) << text;
}

TEST_F(ThingTest, RewardsMayOverflowAndCostsStopAtZero) {
    Model().Salary = 250;
    Membership().ClubGoodFeeling = 98;
    const GameEvent event(1, 1);
    const auto state = [] { return std::tuple(Me().Money(), Me().HP(), Me().Fans(), Membership().ClubGoodFeeling); };

    // Code 1 is plain money and code 2 counts in salaries, so the reward is 50 + 3 * 250 = 800.
    // Club feeling would reach 98 + 9 = 107 but stops at 100.
    event.DoReward(ThingFactory::GetThingList("1:50|2:3|3:5|4:10|6:7|7:9|102:11"));
    EXPECT_EQ(state(), std::tuple(800.0, 225.0, 7, 100));
    EXPECT_EQ(Abilities().GetAbility(2)->TotalExp, 11);
    // The cost takes 50 + 250 = 300 from the 800, one of the 7 fans, and 9 from the club feeling
    // that was capped at 100, leaving 91.
    event.DoCost(ThingFactory::GetThingList("1:50|2:1|3:5|4:10|6:1|7:9|102:11"));
    EXPECT_EQ(state(), std::tuple(500.0, 200.0, 6, 91));
    // Each cost here exceeds what is left, so all four values have to end at zero rather than
    // below, and no panel may be opened.
    EXPECT_TRUE(
        Posted("UIOpenPanel", [&] { event.DoCost(ThingFactory::GetThingList("1:999|3:999|6:999|7:999")); }).empty());
    EXPECT_EQ(state(), std::tuple(0.0, 0.0, 0, 0));
}

TEST_F(ThingTest, WeeksOfPaySaturateAndAFreeAgentBorrowsABase) {
    Model().Salary = 1'000'000'000;
    // Three times a billion does not fit into an int, so the number has to stop at the largest int
    // instead of wrapping round to a negative one.
    EXPECT_EQ(ThingSalaryRatio(3).GetNum(), std::numeric_limits<int>::max());
    Membership().ClearClub();
    EXPECT_GT(ThingSalaryRatio(1).GetNum(), 0);
}

TEST_F(ThingTest, ARandomRewardNamesTheAbilityThatGotIt) {
    ThingRandAbility reward(9);
    // The ability is drawn only by Give, so there is no name to show before it.
    EXPECT_EQ(reward.GetRandAbilityName(), "");
    reward.Give();
    // Finds the ability that was drawn by the 9 points of experience it received.
    const auto lucky =
        std::ranges::find(Abilities().AbilityDic, 9, [](const auto& entry) { return entry.second.TotalExp; });
    ASSERT_NE(lucky, Abilities().AbilityDic.end());
    EXPECT_EQ(reward.Name, lucky->second.GetName() + Lang::Get(LangID::ThingExp));
}

TEST_F(GameEventTest, PicksSuitTheOccasionAndTheAge) {
    // Picks are random, so many are made to give an unsuitable row the chance to appear. The ids
    // must also run from 1 without a gap.
    for (int number = 1; number <= 200; ++number) {
        const auto event = Stories().PickOneUserEvent(UserGameEventLibrary::WEEK_END);
        const auto row = FindConfig<GameEventUserConfig>(event->ConfigId);
        EXPECT_EQ(event->Id, number);
        EXPECT_TRUE(row->Library == UserGameEventLibrary::PUBLIC || row->Library == UserGameEventLibrary::WEEK_END);
        EXPECT_LE(row->MINAge, 15);
    }
}

TEST_F(GameEventTest, ThePanelIsQueuedOnlyWithAnEvent) {
    // An age of 500 years fits no event, so even a certain trigger raises none. The int64 factor
    // keeps the product from overflowing, and exchange hands back the real birthday for the second
    // half of the test.
    const auto birthday = std::exchange(Model().Birthday, GameTime::NowTime - std::int64_t{500} * GameConst::YEAR);
    RaiseForCertain();
    EXPECT_FALSE(PanelIsQueued());

    Model().Birthday = birthday;
    RaiseForCertain();
    EXPECT_TRUE(Stories().UserGameEvent);
    EXPECT_TRUE(PanelIsQueued());
    // Raising an event uses up the ratio, which starts again from zero.
    EXPECT_EQ(Stories().PackData().BattleEndTriggerRatio, 0);
}

TEST_F(GameEventTest, EveryOptionOfTheGameCanBeChosenOnce) {
    for (const auto& option : AllConfigs<GameEventUserChooseConfig>()) {
        Inbox().MessageList.clear();
        Stories().TestUserGameEvent(option.gameEventId);
        Stories().ChooseUserGameEvent(option.id);
        // The second choice must have no effect. If it were carried out again, an option with a
        // message would leave two in the inbox.
        Stories().ChooseUserGameEvent(option.id);
        ASSERT_EQ(Inbox().MessageList.size(), option.GetMessage().empty() ? 0u : 1u) << option.id;
        // A brace left in the text would be a placeholder that nobody has filled in.
        for (const auto& message : Inbox().MessageList)
            EXPECT_EQ(message->GetContent().find('{'), std::string::npos) << option.id;
    }
}

TEST_F(GameEventTest, AMovedClubStaysMovedUntilItGoesHome) {
    const auto move = [](int from, int to) {
        auto& leagues = LeagueManager::Instance();
        leagues.ChangeClubLeague(*ClubManager::Instance().GetClub(OtherClub), *leagues.GetLeague(from),
                                 *leagues.GetLeague(to));
    };
    // Of the three saved moves only that of OtherClub survives loading. The club is put into
    // league 1021 at once, and the move is still there when the state is packed again.
    Stories().LoadData(GameEventSaveData{.ClubLeagueDic = {{OtherClub, 1021}, {7, 1021}, {FirstClub, 7}}});
    EXPECT_EQ(ClubManager::Instance().GetClub(OtherClub)->LeagueId, 1021);
    EXPECT_EQ(Stories().PackData().ClubLeagueDic.size(), 1u);
    // League 1022 is the club's home, so moving it back there removes the entry instead of
    // recording another move.
    move(1021, 1022);
    EXPECT_TRUE(Stories().PackData().ClubLeagueDic.empty());
}

}  // namespace
