/*
 * Runs the same texts, name checks and error dialogs once as each edition and compares what the
 * player gets. Start has to come first in a test that needs an edition's services: it sets the
 * application's identifier, writes tiny tables and creates the text and event services. Requests
 * to open a panel arrive as events, and the fixture keeps the latest record for each panel, so a
 * test can read a dialog's contents and press its confirm button without any real panel.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "framework/client/EventManager.h"
#include "framework/client/Globalizer.h"
#include "game/career/GameManager.h"
#include "game/config/AllTables.h"
#include "game/config/ConfigTest.h"
#include "game/config/ErrorTips.h"
#include "game/config/IllegalCharacter.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/panels/ShopProperties.h"
#include "game/panels/TipProperties.h"

namespace {

using Dialog = SecondaryConfirmationProperties;

// What differs between the international edition, in English, and the domestic one, in Chinese.
class EditionTest : public ConfigTest {
protected:
    // Info is shared by the whole process, so the identifier that Start sets has to be cleared for
    // later tests.
    ~EditionTest() override { engine::Application::Info() = {}; }

    void Start(bool international) {
        if (!international) engine::Application::Info().Identifier = "domestic";
        WriteResource("cfg_support_lang.csv", "id,suffix,ready,desc,default\n1,_en,1,English,1\n2,_cn,1,Chinese,0\n");
        WriteResource("cfg_globalization.csv", "id,text_en,text_cn\n1,Notice,提示\n");
        WriteResource("nameFilter.txt", "BÄD,,two words");
        // Row 3057 holds $$1, which stands for row 1 of the globalization table: it reads Notice
        // in English and 提示 in Chinese.
        LoadCsv<LangConfigTable>("id,Lang\n3040,Offline\n3057,$$1\n4007,Shop?\n4011,Too few\n");
        auto& services = engine::SceneObject::Create("Services");
        services.AddComponent<Narvo::Globalization::Globalizer>();
        services.AddComponent<Narvo::EventManager>();
        Narvo::EventManager::Instance().Register("UIOpenPanel", {this, &EditionTest::OnOpenPanel});
        Tables().LoadIllegalCharacter();
    }

    // The record that the next frame opens that panel with.
    template <class Properties>
    Properties Opened(const std::string& panel) {
        engine::FrameLoop::RunFrames(2);
        // at throws if the panel was never asked for, and the cast throws if its record has
        // another type, so a wrong panel ends the test here.
        return dynamic_cast<Properties&>(*_opened.at(panel));
    }

private:
    void OnOpenPanel(const Narvo::EventArgs& args) {
        _opened[args.Get<std::string>(0)] = args.Get<engine::ScreenPropertiesPtr>(1);
    }

    std::map<std::string, engine::ScreenPropertiesPtr> _opened;
};

TEST_F(EditionTest, TextsFollowTheLanguage) {
    const auto& clubs = LoadCsv<ClubConfigTable>("id,name_cn,name_en\n1,鹰,Hawks\n");
    const auto& achievements =
        LoadCsv<AchievementConfigTable>("id,des_cn,des_en,target\n1,{target}场,{target} games,20\n");
    EXPECT_EQ(clubs.GetConfigByID(1)->name(), "Hawks");
    EXPECT_EQ(achievements.GetConfigByID(1)->Des(), "20 games");

    Start(false);

    EXPECT_TRUE(InternationalLogic::IsChinese());
    // Both tables were loaded before the switch and are read again through the same references, so
    // the language has to be chosen on reading and not on loading.
    EXPECT_EQ(clubs.GetConfigByID(1)->name(), "鹰");
    EXPECT_EQ(achievements.GetConfigByID(1)->Des(), "20场");
    EXPECT_EQ(Lang::Get(LangID::ConfirmTitle), "提示");
}

TEST_F(EditionTest, TheInternationalEditionAcceptsEveryName) {
    Start(true);

    // Despite the method's name, true means that the string is accepted.
    EXPECT_TRUE(IllegalCharacter::IsStringContainIllegalCharacter("No. 42!"));
    EXPECT_TRUE(IllegalCharacter::IsStringLegal("bäd"));
}

TEST_F(EditionTest, TheDomesticEditionAcceptsOnlyLetters) {
    Start(false);

    for (const char* name : {"Mia", "王小明", "Zoë", "bad", "𠮷田"})
        EXPECT_TRUE(IllegalCharacter::IsStringContainIllegalCharacter(name)) << name;
    // The last name is refused because the filter entry BÄD occurs inside it in another letter
    // case, while bad, without the umlaut, passes above.
    for (const char* name : {"Mi a", "Mi\ta", "Mia7", "Mia!", "Mia+", "王。", "sinbÄder"}) {
        EXPECT_FALSE(IllegalCharacter::IsStringContainIllegalCharacter(name)) << name;
    }
}

TEST_F(EditionTest, TheNetworkErrorQuitsOnConfirmation) {
    Start(true);
    GameManager::NetwordErrorReason = "107";

    ErrorTips::RequireNetworkError();

    const auto dialog = Opened<Dialog>("SecondaryConfirmationUI");
    EXPECT_EQ(dialog.title, "Notice");
    EXPECT_EQ(dialog.description, "Offline [107]");
    EXPECT_EQ(dialog.type, Dialog::Type::NoCancel);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    dialog.confirmAction();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(EditionTest, TooFewDiamondsLeadToTheShopAbroad) {
    Start(true);

    ErrorTips::DiamondNotEnoughError();

    Opened<Dialog>("SecondaryConfirmationUI").confirmAction();
    EXPECT_EQ(Opened<ShopProperties>("ShopUI").shopPage, ShopProperties::Page::Diamond);
}

TEST_F(EditionTest, TooFewDiamondsAreAToastAtHome) {
    Start(false);

    ErrorTips::DiamondNotEnoughError();

    EXPECT_EQ(Opened<TipProperties>("TipsUI").message1, "Too few");
}

}  // namespace
