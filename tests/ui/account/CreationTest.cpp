/*
 * Drives the career creation panel with scripted taps and compares the UserModel that comes out
 * with the choices made. The fixture fixes the locale before the app starts, because the country
 * offered follows from it, and then presses the start button and hands the new career's model to
 * the test. Heirs take another way in: the panel is opened directly with a retired player's data.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/save/RecordManager.h"
#include "game/save/records/Record.h"
#include "support/AppTest.h"
#include "ui/shell/account/CreateProperties.h"

namespace {

constexpr int Japan = 3;
constexpr int Canada = 10;
constexpr int Shortstop = 3;

struct CreationTest : AppTest {
    void OpenCreation(const char* locale = "en_US.UTF-8") {
        // The last argument overwrites a locale already in the environment, so the machine's own
        // setting cannot change the result.
        setenv("LC_ALL", locale, 1);
        Start();
        Play("tap \"Play\"\nexpect CreateUI\nwait 0.5");
    }

    // Waits for MainUI before reading the singleton. The result refers to the current career's
    // model and is no copy of it.
    const UserModel& Create() {
        Play("tap \"Start career\"\nexpect MainUI\nwait 0.5");
        return *User::Instance().Model;
    }

    static PlayerRebornData Retired() {
        PlayerRebornData data;
        data.countryId = Canada;
        data.portrait = "4";
        data.position = Shortstop;
        data.sourceName = "Maximiliano Featherstone";
        data.money = 5000;
        data.abilities[1] = 150;
        data.reborn = 6;
        return data;
    }
};

}  // namespace

TEST_F(CreationTest, TheLastChoicesMakeThePlayer) {
    OpenCreation();
    Look("CreateUI");
    // Later taps replace earlier ones: RF wins over DH and gives position 7, and the country goes
    // from Japan to Aruba and back to Japan.
    Play("tap nameInputField\ntype <i>Ty</i>\ntap Portrait5\ntap \"DH\"\ntap \"RF\"\ntap \"Japan\"");
    Play("tap \"Other\"\nwait 1");
    Look("SelectCountryUI");
    Play("tap \"Aruba\"\nwait 1");
    Look("CreateUI-filled");
    Play("tap \"Aruba\"\nwait 1");
    EXPECT_FALSE(ShowsText("Afghanistan")) << "the picker opens at the country chosen before";
    Play("tap SelectCountryUI/closeBtn\ntap \"Japan\"");

    const UserModel& player = Create();
    EXPECT_EQ(player.Name, "<i>Ty</i>");
    EXPECT_EQ(player.Icon, "5");
    EXPECT_EQ(player.position, 7);
    EXPECT_EQ(player.Country(), Japan);
}

// While the start screen waits, the new player's screen is made and shows its countries' names, to be drawn ahead.
TEST_F(CreationTest, TheCountriesAreSetAheadWhileTheStartScreenWaits) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    Start();
    Play("wait 6");
    EXPECT_THAT(TextsDrawnAhead(), testing::Contains("Dominican Republic"));
}

TEST_F(CreationTest, TheLocationIsShownAsTheCountryWhereverItIs) {
    OpenCreation("en_CA.UTF-8");
    EXPECT_EQ(TextAt("otherBtnText"), "Canada");

    // Changed while the app runs; reopening the panel must pick up the new locale.
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    Play("tap CreateUI/returnBtn\ntap \"Play\"\nexpect \"United Kingdom\"\ntap \"Random\"\nwait 0.5");
    EXPECT_EQ(TextAt("otherBtnText"), "Other");
    Look("CreateUI-own-country");
    EXPECT_GT(Create().Country(), 1000000);
}

TEST_F(CreationTest, AnHeirKeepsThePositionAndIsSavedWithTheInheritance) {
    OpenCreation();
    // The panel opened by Play goes first, so the one inspected below is built from Retired().
    Tap("CreateUI/returnBtn");
    Open("CreateUI", CreateProperties(Retired()));
    EXPECT_EQ(TextAt("otherBtnText"), "Canada");
    // Tap throws when its target cannot be tapped, which shows that an heir cannot change
    // position.
    EXPECT_THROW(Game->Tap("Position8/P"), std::exception);
    Look("CreateUI-heir");

    const UserModel& heir = Create();
    // Six rebirths become seven, and the seventh heir is the eighth bearer of the name, hence
    // VIII.
    EXPECT_EQ(heir.Name, "Maximiliano Featherstone VIII");
    EXPECT_EQ(heir.SourceName, "Maximiliano Featherstone");
    EXPECT_EQ(heir.Reborn, 7);
    EXPECT_EQ(heir.Icon, "4");
    EXPECT_EQ(heir.position, Shortstop);
    EXPECT_EQ(heir.Country(), Canada);
    EXPECT_GE(User::Instance().AbilityManager->GetLevel(1), 24);
    EXPECT_EQ(RecordManager::Instance().ReloadRecord(1)->User->money, 5000);
}

TEST_F(CreationTest, AFailedRegistrationLeavesThePanelUsable) {
    OpenCreation();
    ConfigManger::Instance().RemoveTable<LeagueConfigTable>();
    Play("tap \"Random\"\ntap \"Start career\"\nexpect \"could not be started\"\nexpect no NetworkDelayUI");
    EXPECT_EQ(TakeFailures(), 1);

    // With the table back, the same panel must take a new position and succeed.
    ConfigManger::Instance().LoadTable<LeagueConfigTable>("cfg_league");
    Play("tap \"P\"");
    EXPECT_EQ(Create().position, 8);
}
