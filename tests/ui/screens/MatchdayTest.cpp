/*
 * Follows the chain around a game: the box score, the shootout, the sharing out of experience and
 * the life events, with the line score and ability row helpers checked on their own first. The
 * panel tests set up the career or the current battle directly, open or tap through the panels,
 * and compare the texts with the model. Since the panels work on those same objects, changes made
 * through a held pointer or reference show up on screen, and the other way round.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/Random.h"
#include "engine/ui/panels/Screen.h"
#include "game/career/IAPConst.h"
#include "game/career/User.h"
#include "game/career/events/GameEvent.h"
#include "game/career/events/GameEventManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/MatchConstants.h"
#include "game/config/tables/GameEventUserChooseConfig.h"
#include "game/config/tables/GameEventUserConfig.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/ScreenHost.h"
#include "support/AppTest.h"
#include "ui/screens/matchday/LineScore.h"
#include "ui/widgets/abilities/AbilityItem.h"
#include "ui/widgets/abilities/AbilityLearnItem.h"

using namespace engine;

namespace {

using LineScoreTest = EngineTest;

// Repeats each score 200 times, so that splits which come out differently are held to the same
// rules.
TEST_F(LineScoreTest, InningsAddUpAndOnlyTheLastExtraOneDecides) {
    for (const auto& [home, away] : {std::pair{0, 1}, {5, 3}, {14, 12}, {15, 13}, {16, 14}, {17, 25}}) {
        for (int draw = 0; draw < 200; ++draw) {
            const auto line = FakeAllotGoal(home, away);
            // A -1 marks an inning that was not played, so the first one found gives the number
            // played; without any, the whole list counts.
            const auto played = std::ranges::find(line.HomeList, -1) - line.HomeList.begin();
            const auto after = [](const auto& innings, auto count) {
                return std::accumulate(innings.begin(), innings.begin() + count, 0);
            };
            ASSERT_EQ(after(line.HomeList, played), home);
            ASSERT_EQ(after(line.AwayList, played), away);
            // Extra innings need both sides above 12: 14 to 12 ends after nine, 15 to 13 goes on.
            ASSERT_EQ(played > 9, home > 12 && away > 12);
            // The sides must be level after the ninth and after each further inning but the last.
            // With eleven played, the sums after nine and ten are equal and the eleventh decides.
            for (int inning = 9; inning < played; ++inning) {
                ASSERT_EQ(after(line.HomeList, inning), after(line.AwayList, inning));
            }
        }
    }
}

TEST_F(LineScoreTest, AnAppearanceIsToldInInnings) {
    using namespace BattleTime;
    const auto regular = FakeAllotGoal(5, 3);
    // An inning counts as soon as it is begun, so time 1 already gives 1, and a game of nine
    // innings stays at 9 even for EXTRA_TIME.
    for (const auto& [time, innings] :
         {std::pair{0, 0}, {1, 1}, {TOTAL_TIME / 3, 3}, {TOTAL_TIME, 9}, {EXTRA_TIME, 9}}) {
        EXPECT_EQ(regular.InningsOf(time), innings) << time;
    }
    // In a game with extra innings, TOTAL_TIME already reaches past the ninth.
    EXPECT_GT(FakeAllotGoal(15, 13).InningsOf(TOTAL_TIME), 9);
}

TEST(AbilityRowTest, LongNamesBreakAtTheLastSpaceThatFits) {
    EXPECT_EQ(AbilityLearnItem::MakeAbilityName("Game Sense"), "Game Sense");
    // The spaces stand at 5, 8 and 12, and the break comes at 8; in "Outfielding IQ" a space at 11
    // still fits. A long name without a space stays whole.
    EXPECT_EQ(AbilityLearnItem::MakeAbilityName("Quick to the bag"), "Quick to\nthe bag");
    EXPECT_EQ(AbilityLearnItem::MakeAbilityName("Outfielding IQ"), "Outfielding\nIQ");
    EXPECT_EQ(AbilityLearnItem::MakeAbilityName("Determination"), "Determination");
}

TEST(AbilityRowTest, ALevelThatTakesNoExperienceHasAnEmptyBar) {
    // A level that needs 0 experience must not be divided by; otherwise the fill is the share
    // gained, 10 of 40 being 0.25.
    EXPECT_EQ(AbilityFill(0, 0), 0);
    EXPECT_EQ(AbilityFill(5, 0), 0);
    EXPECT_EQ(AbilityFill(10, 40), 0.25f);
}

class MatchdayTest : public AppTest {
protected:
    // The goals are put straight in front of the last one, so a non-empty string has to end with
    // its own comma and space.
    void PlayGame(const std::string& goals = {}) {
        EnterCareer(goals + "before PropertyUI");
        Game->OpenHub();
        Play("tap nextMatchBtn\nexpect BattleDetailUI\nwait 3");
    }
    // Leaves the user with four shares of this size to spend; PropertyUI is opened by the test
    // itself.
    void OpenShares(int share) {
        EnterCareer();
        User::Instance().SetAssignedExp(share);
        User::Instance().SetAssignedExpCount(4);
    }
    // The first event of the table with that many options.
    static std::shared_ptr<UserGameEvent> EventWith(std::size_t options) {
        for (const auto& row : AllConfigs<GameEventUserConfig>()) {
            auto event = std::make_shared<UserGameEvent>(1, row.id);
            if (event->GetChooseList().size() == options) return event;
        }
        // Throwing ends the test here, instead of handing it a null event to trip over later.
        throw std::runtime_error("No such event");
    }
    // A text that is not a number throws, so a blank label cannot pass for 0.
    static int NumberAt(const std::string& path) { return Strings::ParseInt(TextAt(path)).value(); }
};

TEST_F(MatchdayTest, TheBoxScoreShowsTheGameAndCountsInASupplement) {
    PlayGame("name <b>Maximiliano Wm, ");
    User& user = User::Instance();
    const auto battle = user.BattleManager->CurBattle;
    EXPECT_EQ(NumberAt("homeScoreText"), battle->HomeGoalTotal());
    EXPECT_EQ(NumberAt("awayLine/R"), battle->AwayGoalTotal());
    EXPECT_EQ(NumberAt("hitsRow/TextAway"), battle->awayBRData.H);
    // The text shows all four shares together, not a single one.
    EXPECT_EQ(NumberAt("expText"), 4 * user.AssignedExp());
    // The tag in the name has to appear as typed, not be taken as markup.
    EXPECT_TRUE(ShowsText("<b>Maximiliano"));

    // The longest name beside both badges.
    user.SetName("Maximiliano Featherstone");
    battle->GetUserPlayer()->mvp = true;
    battle->GetUserPlayer()->goal = 7;
    Open("BattleDetailUI", BattleDetailProperties(battle));
    Look("BattleDetailUI-long-name");

    Play("tap medicineBtn\nexpect ShopUI\ntap ShopUI/closeBtn");
    // The supplement is added while the box score stands open, so the panel must pick it up
    // without a new opening. Its experience goes on top of each of the four shares.
    user.AddExpBuff(IAPConst::medicineDic.begin()->second);
    Game->Wait(3);
    EXPECT_GT(user.MedicineExp, 0);
    EXPECT_EQ(NumberAt("expText"), 4 * (user.AssignedExp() + user.MedicineExp));
    Look("BattleDetailUI-supplement");
    Play("tap medicineUpgradeBtn\nexpect ShopUI");
}

TEST_F(MatchdayTest, TheBoxScoreReadiedAheadLeavesTheGameAsItIsUntilItShows) {
    PlayGame();
    const auto battle = User::Instance().BattleManager->CurBattle;
    Panel<Screen>("BattleDetailUI").Hide(false);
    Game->Wait(1);
    const auto captains = [&] {
        return std::ranges::count_if(battle->HomeClub->Players, [](const auto& player) { return player->IsCaptain; });
    };
    // With no captain left, a count of 1 later proves that one was picked, and a count of 0 that
    // readying the panel did not touch the players.
    for (const auto& player : battle->HomeClub->Players) player->IsCaptain = false;

    // Blanked so that the digits found at the end must have been written after this point.
    Part<Text>("BattleDetailUI", "audienceText").SetText("");

    // The first number drawn from this seed is noted and the seed set again. If readying the panel
    // drew even one random number, the next draw would differ from the noted one.
    Random::Seed(7);
    const int untouched = Random::Range(0, 1 << 30);
    Random::Seed(7);
    ScreenHost::Current().ReadyPanel("BattleDetailUI", std::make_shared<BattleDetailProperties>(battle));
    EXPECT_EQ(Random::Range(0, 1 << 30), untouched);
    EXPECT_EQ(captains(), 0);
    EXPECT_FALSE(Shows("BattleDetailUI"));

    Open("BattleDetailUI", BattleDetailProperties(battle));
    EXPECT_EQ(captains(), 1);
    EXPECT_THAT(TextAt("audienceText"), testing::ContainsRegex("[0-9]"));
}

TEST_F(MatchdayTest, TheDebugPanelShowsBothClubsOfTheGameOnDisplay) {
    PlayGame();
    const auto battle = User::Instance().BattleManager->CurBattle;
    // The button is switched on by hand so that it can be tapped.
    Part<Button>("BattleDetailUI", "testBtn").GetObject().SetActive(true);
    Tap("testBtn");
    EXPECT_THAT(TextAt("homeInfoText"), testing::StartsWith(battle->HomeClub->Name() + " Atk = "));
    EXPECT_THAT(TextAt("awayInfoText"), testing::StartsWith(battle->AwayClub->Name() + " Atk = "));
    Tap("testBtn");
    EXPECT_EQ(TextAt("homeInfoText"), "");
}

TEST_F(MatchdayTest, ABenchedPlayerIsToldWhyAndGoesStraightToTheResults) {
    // A newcomer starts his first games whatever his state.
    EnterCareer("advances 14, before PropertyUI");
    Game->OpenHub();
    // Set before the match button is tapped, so that the ban already counts for the coming game.
    User::Instance().Model->RedCardBanCount = 1;
    Play("tap nextMatchBtn\nexpect BattleDetailUI\nwait 1.5");
    EXPECT_EQ(TextAt("benchReasonText"), Lang::Get(LangID::NotPlayBan));
    Look("BattleDetailUI-bench");
    Play("tap \"Next\"\nexpect LeagueResultUI");
}

TEST_F(MatchdayTest, AShootoutIsReplayedBeforeItCanBeClosedAndThenCountsIn) {
    PlayGame();
    const auto battle = User::Instance().BattleManager->CurBattle;
    battle->InShootoutTime = true;
    // Only a result of 1 is a goal, so the home side has 3 and the away side 1. Each result is
    // tied to the id of the player at the same place in the list.
    for (const auto& [side, results] :
         {std::pair{battle->HomeClub, std::array{1, 1, 1, 0}}, {battle->AwayClub, {-1, 1, -1, 0}}}) {
        side->Goal.SetGoal(14);
        side->Goal.ShootoutGoal = static_cast<int>(std::ranges::count(results, 1));
        for (std::size_t i = 0; i < results.size(); ++i)
            side->ShootoutResult.push_back({side->Players[i]->GetID(), results[i]});
    }
    Open("BattleDetailUI", BattleDetailProperties(battle));
    // This tap falls during the replay and must not close it: eight seconds later the shootout
    // score is still there.
    Tap("shootoutCloseBtn");
    Game->Wait(8);
    EXPECT_EQ(TextAt("scoreText"), "3 : 1");
    Look("BattleDetailUI-shootout");

    Tap("shootoutCloseBtn");
    Game->Wait(2);
    EXPECT_EQ(TextAt("scoreText"), "");
    // The shootout goals are added to the 14 of each side, 14 + 3 and 14 + 1.
    EXPECT_EQ(NumberAt("homeScoreText"), 17);
    EXPECT_EQ(NumberAt("awayScoreText"), 15);
    Look("BattleDetailUI-extra-innings");
}

TEST_F(MatchdayTest, EveryShareMustBeSpentBeforeTheChainGoesOn) {
    OpenShares(300);
    User::Instance().MedicineExp = 15;
    const auto contact = User::Instance().AbilityManager->GetAbility(1);
    const int levelBefore = contact->Level;
    Open("PropertyUI");
    // Each share is 300 plus the supplement's 15, and four of them make 1260. One tap spends a
    // whole share and leaves 945.
    EXPECT_EQ(NumberAt("expText"), 1260);
    Tap("PropertyUI/nextBtn");
    EXPECT_TRUE(ShowsText(Lang::Get(LangID::ExpNotAssigned)));

    Tap("Item0/addBtn");
    Game->Wait(0.2);
    EXPECT_EQ(NumberAt("expText"), 945);
    // A single share has to carry the ability over more than one level, with the bar showing what
    // is left over towards the next.
    EXPECT_GT(contact->Level, levelBefore + 1);
    EXPECT_EQ(TextAt("Item0/levelText"), AbilityLevelLabel(contact->Level));
    EXPECT_FLOAT_EQ(
        FindChild<Image>(Panel<Widget>("PropertyUI").Child("scrollView/Content/Item0"), "progress").FillAmount(),
        AbilityFill(contact->CurExp, contact->GetUpExp()));

    // Three shares remain for four taps, so the last tap finds nothing to spend and brings up the
    // error.
    for (int tap = 0; tap < 4; ++tap) Tap("Item11/addBtn");
    EXPECT_TRUE(ShowsText(Lang::Get(LangID::ErrorCanNotAssignExp)));
    EXPECT_EQ(NumberAt("expText"), 0);
    Tap("PropertyUI/nextBtn");
    EXPECT_FALSE(Shows("PropertyUI"));
}

TEST_F(MatchdayTest, APlayerWithNothingLeftToLearnMayLeaveHisShares) {
    OpenShares(30);
    // Once the ability is at its highest level, a tap on it costs no share. All four are still
    // there, yet the panel may be closed, unlike in the test before.
    User::Instance().AbilityManager->DevUpAbilityToLevel(0, 150);
    Open("PropertyUI");
    Tap("Item3/addBtn");
    EXPECT_TRUE(ShowsText(Lang::Get(LangID::ErrorAbilityLevelMax)));
    EXPECT_EQ(User::Instance().AssignedExpCount(), 4);
    Look("PropertyUI-max");
    Tap("PropertyUI/nextBtn");
    EXPECT_FALSE(Shows("PropertyUI"));
}

TEST_F(MatchdayTest, EveryLifeEventFitsAndAChoiceEndsIt) {
    EnterCareer();
    // A reference to the manager's own pointer: assigning to it chooses the event that the panel
    // shows, and it reads null once a choice has ended that event.
    auto& pending = GameEventManager::Instance().UserGameEvent;
    for (const auto& row : AllConfigs<GameEventUserConfig>()) {
        pending = std::make_shared<UserGameEvent>(1, row.id);
        OpenPanel("UserRandomEventUI");
        Game->Wait(0.05);
        Game->Check();
    }
    for (const std::size_t count : {3, 2}) {
        pending = EventWith(count);
        Open("UserRandomEventUI");
        // The options are filled from the end of the list, so Option1 holds the last choice, and
        // with two choices Option3 stays empty.
        EXPECT_EQ(TextAt("Option1/Text"), pending->GetChooseList().back()->desc());
        EXPECT_EQ(TextAt("Option3/Text").empty(), count == 2);
        Look("UserRandomEventUI-" + std::to_string(count));
        Tap("Option2");
        EXPECT_EQ(pending, nullptr);
        EXPECT_FALSE(Shows("UserRandomEventUI"));
        Game->Wait(3);
    }
}

TEST_F(MatchdayTest, WithoutAnEventThePanelLetsTheChainGoOn) {
    EnterCareer();
    // Counts the events that let the chain go on. The panel must not show, yet has to raise
    // exactly one: with none the chain would stop here.
    int ends = 0;
    Narvo::EventManager::Instance().Register("EntermainUI", [&ends](const Narvo::EventArgs&) { ++ends; });
    OpenPanel("UserRandomEventUI");
    Game->Wait(1);
    EXPECT_FALSE(Shows("UserRandomEventUI"));
    EXPECT_EQ(ends, 1);
}

}  // namespace
