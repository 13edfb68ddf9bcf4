/*
 * Exercises the main hub in the states a career can bring it to: retirement, no fixture, no club,
 * low stamina, waiting messages, an advance under way and a logout. Most tests change the game's
 * data directly and then dispatch the event that makes the hub redraw, because the change alone
 * need not reach the screen. What the player can do is judged by the buttons within reach, and
 * what he sees by the texts shown.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "framework/client/PanelEvents.h"
#include "game/career/AdvocateLogic.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/messages/WorldMessages.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/config/GameConst.h"
#include "game/config/HelpTips.h"
#include "game/config/ScreenIds.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/RecordManager.h"
#include "support/AppTest.h"
#include "ui/shell/hub/MainUI.h"

using namespace engine;

namespace {

class HubTest : public AppTest {
protected:
    // The goals describe the career to prepare, such as "advances 3, hp 10"; an empty string asks
    // for nothing special.
    void EnterHub(const std::string& goals = {}) {
        EnterCareer(goals);
        Game->OpenHub();
        Game->Wait(1);
    }

    // Lets frames run after the event, so that its effects are on screen when the caller looks.
    void Post(const char* event) {
        Narvo::EventManager::Instance().Dispatch(event);
        Game->Wait(1.5);
    }

    // The names of the buttons within reach whose path begins so.
    static std::vector<std::string> ButtonsUnder(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& button : Sight::Take().Buttons) {
            // Keeps the part after the last slash, so "MainUI/Center/NextMatch/nextMatchBtn" gives
            // "nextMatchBtn". An empty prefix matches each button.
            if (button.Path.starts_with(prefix)) names.push_back(button.Path.substr(button.Path.rfind('/') + 1));
        }
        return names;
    }

    // Moves only the clock, a day at a time, and plays nothing. The hub learns of it by the event
    // the caller posts afterwards.
    static void ReachRetirementDay() {
        while (!TimeManager::Instance().IsTimeToRetire()) GameTime::NowTime += GameConst::DAY;
    }

    static MainUI& Hub() { return Panel<MainUI>("MainUI"); }
    static UserMessageManager& Inbox() { return *User::Instance().MessageManager; }
};

using Names = std::vector<std::string>;

TEST_F(HubTest, ARetiredCareerOffersOnlyRebirth) {
    EnterHub();
    ReachRetirementDay();
    Post("RefreshMatchInfo");
    EXPECT_EQ(ButtonsUnder("MainUI/Center"), Names{"retireBtn"});
    Look("MainUI-retirement");

    Tap("retireBtn");
    EXPECT_TRUE(Shows("RetireUI"));
    EXPECT_TRUE(User::Instance().Model->IsRetire);
    ClosePanel("RetireUI");
    Game->Wait(1);
    EXPECT_EQ(ButtonsUnder("MainUI/Center"), Names{"rebornBtn"});
    // Leaving the tab and returning builds the same offer again, so the retired state does not
    // depend on the panel just closed.
    Play("tap \"Honors\"\ntap \"Home\"\nwait 1");
    EXPECT_EQ(ButtonsUnder("MainUI/Center"), Names{"rebornBtn"});
    Look("MainUI-retired");

    // With the three free slots taken, the heir gets a fourth.
    auto& records = RecordManager::Instance();
    // Together with the career being played, these two ids fill the three free slots. No files are
    // needed, as only the number of records matters here.
    records.GetRecords().insert(records.GetRecords().end(), {98, 99});
    Tap("rebornBtn");
    EXPECT_EQ(records.GetUnlockedCount(), 1);
    EXPECT_TRUE(Shows("CreateUI"));
    EXPECT_FALSE(Shows("MainUI") || Shows("NavigationUI"));
}

TEST_F(HubTest, WithoutAFixtureTheCardLeadsThroughThePlayoffsAndTheWinter) {
    EnterHub("league 2001");
    const auto league = User::Instance().ClubManager->GetLeague();
    // Thirty days back there is no fixture to play, so the card offers to pass a week instead.
    GameTime::NowTime -= GameConst::DAY * 30;
    Post("RefreshMatchInfo");
    EXPECT_EQ(ButtonsUnder("MainUI/Center"), Names{"nextWeekBtn"});
    EXPECT_EQ(AdvocateLogic::Status, AdvocateStatus::CanOpen);
    Look("MainUI-no-game");

    // Set directly to spare playing a season. The card then offers a match again, but with no home
    // team named yet.
    league->LeaguePhaseType = LeaguePhase::Top8;
    Post("RefreshMatchInfo");
    EXPECT_EQ(ButtonsUnder("MainUI/Center"), Names{"nextMatchBtn"});
    EXPECT_EQ(TextAt("HomeTeamName"), "");
    Look("MainUI-playoffs");
}

TEST_F(HubTest, TakesNoTapsDuringAnAdvance) {
    EnterHub("advances 2");
    Game->TapPath("nextMatchBtn");
    int busyFrames = 0;
    // Steps a single frame at a time, so that no moment of the advance goes unchecked.
    for (; TimeManager::Instance().IsBusy(); ++busyFrames) {
        ASSERT_EQ(ButtonsUnder(""), Names{});
        Game->RunFrame();
    }
    // Without this, an advance that never began would pass, as the loop would not run at all.
    EXPECT_GT(busyFrames, 0);
    Game->FinishChain();
    // Once the chain is finished, taps must work again.
    Play("tap \"Honors\"\nexpect HonorUI");
}

TEST_F(HubTest, AdvancesAtMostOnceInTwoSeconds) {
    EnterHub();
    // Taps the button object itself, past the check of what is within reach, and tells by the game
    // time whether an advance took place.
    const auto advances = [this] {
        const std::int64_t before = GameTime::NowTime;
        Hub().Child<Button>("Center/NextMatch/nextMatchBtn").Tap();
        Game->Await([] { return !TimeManager::Instance().IsBusy(); }, "the advance");
        return GameTime::NowTime != before;
    };
    EXPECT_TRUE(advances());
    // Comes within two seconds of the first tap and must be ignored; skipping the clock by 2 then
    // frees the button.
    EXPECT_FALSE(advances());
    Clock::Skip(2);
    EXPECT_TRUE(advances());
}

TEST_F(HubTest, RestIsOfferedOnlyBelowTwentyStamina) {
    EnterHub("hp 20");
    // The limit itself does not count as low: 20 offers no rest, 19.99 does.
    EXPECT_EQ(ButtonsUnder("MainUI/Player/powerBtn"), Names{});
    User::Instance().SetHP(19.99);
    Post("HP");
    Tap("powerBtn");
    EXPECT_TRUE(Shows("PowerRecoveryUI"));
}

TEST_F(HubTest, EachOpenMessageLeadsToItsPanel) {
    EnterHub("name Maximiliano Featherstone, advances 3, hp 10, money 1234567");
    User& user = User::Instance();
    const auto offer =
        user.ClubManager->MakeClubContract(ContractType::UPGRADE, *ClubManager::Instance().GetClub(101102));
    user.Model->RedCardBanCount = 1;
    // StaysOpen marks messages that closing their panel does not settle, because the injury, offer
    // or training still awaits a decision.
    const struct {
        std::function<void()> Send;
        const char* Leads;
        bool StaysOpen;
    } cases[] = {
        {[] { Inbox().Add<HpNotEnoughMessage>(); }, "PowerRecoveryUI", false},
        {[] { Inbox().Add<MedicineMessage>(2); }, "ShopUI", false},
        {[&] { user.Model->SetHurt(), Inbox().Add<InjuredMessage>("Meadow Larks"); }, "TreatmentUI", true},
        {[&] { Inbox().Add<ContractMessage>(offer); }, "UserClubContractUI", true},
        {[&] { user.TrainManager->TriggerLosAngeles4am(); }, "LosAngeles4amUI", true},
    };
    for (const auto& [send, leads, staysOpen] : cases) {
        send();
        Post("RefreshMessage");
        // The message just sent is the top row, so Item0 is the right one in each round.
        Tap("Item0/Button");
        EXPECT_TRUE(Shows(leads)) << leads;
        ClosePanel(leads);
        Game->Wait(1);
        EXPECT_EQ(TextAt("Item0/Handled/Text"), staysOpen ? "" : "Done") << leads;
    }

    // The training message from the last case is still open and on top, so it can be entered
    // again. Declining the advert starts the buff all the same.
    Tap("Item0/Button");
    Game->Wait(1);
    Look("LosAngeles4amUI");
    Tap("noAdvBtn");
    EXPECT_TRUE(user.TrainManager->LosAngelesTrain->IsBuffEffect());
    Post("TimeChange");
    // The settled message is now found one row below where it was tapped.
    EXPECT_EQ(TextAt("Item1/Handled/Text"), "Done");
    EXPECT_EQ(TextAt("banBadge/Text"), "1-game ban");
    Look("MainUI-troubles");
    Tap("treatBtn");
    EXPECT_TRUE(Shows("TreatmentUI"));
}

TEST_F(HubTest, OnlyNewMessagesInViewSpendTheirEntrance) {
    EnterHub();
    for (int i = 0; i < 6; ++i) Inbox().Add<UserGameEventMessage>("News");
    Post("RefreshMessage");
    // Entry 2 is in view and has played its entrance. Entry 5 is out of view and keeps its
    // entrance for later.
    EXPECT_EQ(Inbox().MessageList.at(2)->GetAnimatorState(), MessageAnimatorState::Idle);
    EXPECT_EQ(Inbox().MessageList.at(5)->GetAnimatorState(), MessageAnimatorState::Show);

    Post("RemoveMessage");
    // The row's text is held back after a removal and returns with NewMessageAnimation.
    EXPECT_EQ(TextAt("Item0/Text"), "");
    Post("NewMessageAnimation");
    EXPECT_EQ(TextAt("Item0/Text"), "News");
}

TEST_F(HubTest, TagsInTheNameShowAsTypedInTheNews) {
    EnterHub();
    // Looks like markup and reaches the screen in two ways: put in for {username} in the world
    // news, and as part of a finished string in the personal news.
    const std::string name = "<size=90>Al</size>";
    User::Instance().SetName(name);
    const auto news = std::make_shared<ConfigWorldMessage>("Meet {username}");
    Narvo::EventManager::Instance().Dispatch("NewWorldMessage", std::shared_ptr<IMessage>(news));
    Inbox().Add<UserGameEventMessage>("Well played, " + name);
    Post("RefreshMessage");
    EXPECT_EQ(TextAt("worldMessageText"), "Meet " + name);
    EXPECT_EQ(TextAt("Item0/Text"), "Well played, " + name);
}

TEST_F(HubTest, AFreeAgentHasEveryTabButTheClub) {
    EnterHub("advances 3");
    User::Instance().ClubManager->ClearClub();
    Post("Club");
    EXPECT_EQ(TextAt("clubText"), "Free agent");
    Look("MainUI-free-agent");
    // The Club tab answers with a notice and leaves the hub open, while the other tabs open their
    // panels. Passing a week then brings an offer, so the free agent has a way back to a club.
    Play(R"(tap "Club"
            expect "You have no club"
            expect MainUI
            tap "Achievements"
            tap AchievementUI/cancelBtn
            tap "Honors"
            expect HonorUI
            tap "Train"
            expect TrainUI
            expect no HonorUI
            tap "Home"
            tap "Next week"
            tap "OK"
            tap Item0/Button
            expect UserClubContractUI)");
}

TEST_F(HubTest, HearsAndKeepsNothingOfAClosedCareer) {
    EnterHub("advances 5");
    // With an empty feed from the start, the final check for zero would prove nothing.
    ASSERT_GT(Hub().Child<PersonalMessageListAdapter>("messageFeed").ItemCount(), 0);
    for (const char* event : {"TimeChange", "RefreshMessage", "Club", "HP", "MainUIRedPoint", "MainUIMask"}) {
        // Dispatched without letting a frame run, unlike Post, so whatever the hub puts off until
        // later meets a career that is already closed.
        Narvo::EventManager::Instance().Dispatch(event);
    }
    GameManager::Instance().Logout();
    Game->Wait(1);
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_EQ(Hub().Child<PersonalMessageListAdapter>("messageFeed").ItemCount(), 0);
}

TEST_F(HubTest, TheRadarOpensTheDeveloperPanelOnTheTwentyFirstTapOfARun) {
    EnterHub();
    const auto tap = [this](int times) {
        for (int i = 0; i < times; ++i) Hub().Child<Button>("Player/polygon/debugBtn").Tap();
        Game->Wait(0.5);
    };
    tap(20);
    // A pause of ten seconds ends the run. Otherwise the 40 taps made by the next line would be
    // enough, whereas now only the single tap after them is the twenty-first.
    Game->Wait(10);
    tap(20);
    EXPECT_FALSE(Shows("DebugUI"));
    tap(1);
    EXPECT_TRUE(Shows("DebugUI"));
}

TEST_F(HubTest, TheHonorWallReopensOnThePersonalTab) {
    EnterHub();
    // The wall is left on the club tab but shows a personal honor when it reopens, and the club
    // tab must still work after that.
    Play(R"(tap "Honors"
            tap HonorUI/ClubBtn
            expect "Dynasty"
            tap "Home"
            tap "Honors"
            expect "Crowd Favorite"
            tap HonorUI/ClubBtn
            expect "Dynasty")");
}

// While the hub waits, the honor wall's personal honors are laid out, to be drawn ahead.
TEST_F(HubTest, ThePersonalHonorsAreSetAheadWhileTheHubWaits) {
    EnterHub();
    Play("wait 6");
    EXPECT_THAT(TextsDrawnAhead(), testing::Contains("Crowd Favorite"));
}

TEST_F(HubTest, TakesNoTapInTheFrameAfterALogout) {
    EnterHub();
    // The button's position is taken while the hub is alive, so that the tap after the logout can
    // aim at the bare point without looking for the button.
    const auto buttons = Sight::Take().Buttons;
    const auto shop = std::ranges::find(buttons, "MainUI/Shortcuts/shopBtn", &Sight::Button::Path);
    ASSERT_NE(shop, buttons.end());

    GameManager::Instance().Logout();
    // No frame runs between logout and tap, which is the moment when the old hub could still
    // answer.
    Game->Tap(shop->Point);
    Game->Wait(1);
    EXPECT_FALSE(Shows("ShopUI"));
}

// The settings can still be reached while the game's report comes in; leaving then ends the chain with it.
TEST_F(HubTest, LeavingForTheSavesClosesTheChainOfTheLastAdvance) {
    EnterHub("advances 2");
    Game->TapPath("nextMatchBtn");
    // Leaves in the middle of the chain, with its report already open and other panels possibly to
    // follow.
    Game->Await([] { return Shows("BattleDetailUI"); }, "the game's report");

    GameManager::Instance().Logout();
    OpenPanel(ScreenIds::SaveUI);
    // Gives leftover steps of the chain time to show up, if there were any.
    Game->Wait(3);
    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_TRUE(Shows("SaveUI"));
    for (const char* panel : {"BattleDetailUI", "PropertyUI", "TutorialUI"}) EXPECT_FALSE(Shows(panel)) << panel;
    EXPECT_TRUE(BattleResultUIManager::Instance().Queue().empty());
}

TEST_F(HubTest, AHelpTipWithoutARowKeepsTheLastOne) {
    EnterHub();
    // The order matters: the first id fills in the title "Rating", and 7, which has no row, must
    // leave it standing.
    for (const int id : {HelpTipsId::BATTLE_DETAIL_PERFOMANCE, 7}) {
        HelpTips::Show(id);
        Game->Wait(1);
        EXPECT_EQ(TextAt("HelpTipsUI/titleText"), "Rating");
        Look("HelpTipsUI");
        Tap("HelpTipsUI/closeBtn");
    }
}

}  // namespace
