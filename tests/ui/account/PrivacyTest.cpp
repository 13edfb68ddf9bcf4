/*
 * Checks the consent panel, the real name form and the play time notice. Consent comes back
 * through a callback given to the panel, while the form and the notice talk over the shared
 * EventManager, where the test plays the other side. Quitting is read from Application as a
 * request, so a test carries on after it.
 */
#include <vector>

#include "engine/Application.h"
#include "framework/client/settings/Settings.h"
#include "support/AppTest.h"
#include "ui/shell/account/UserPrivacyProperties.h"
#include "ui/shell/privacy/UserPrivacyUI.h"

using namespace engine;
using PrivacyTest = AppTest;

TEST_F(PrivacyTest, ConsentShowsBothTextsAndIsGivenOnce) {
    Start();
    int consents = 0;
    Open("UserPrivacyUI", UserPrivacyUIProperties([&consents] { ++consents; }));
    Look("UserPrivacyUI");
    Play("tap privacyBtn\nexpect \"Nothing leaves your computer\"\nwait 1");
    Look("UserPrivacyDetailUI-privacy");
    Play("tap closeBtn\ntap agreementBtn\nexpect \"No warranty\"\nwait 1");
    Look("UserPrivacyDetailUI-agreement");
    Tap("closeBtn");

    // The opener records the address instead of leaving the game. Once a web host is set, the same
    // button that showed the built-in text must go to the page and open no detail panel.
    std::string opened;
    Application::SetUrlOpener([&opened](const std::string& url) { return !(opened = url).empty(); });
    Narvo::Settings::Current().WebSiteHost = "https://dugout.example";
    Tap("privacyBtn");
    EXPECT_EQ(opened, "https://dugout.example/privacy.php");
    EXPECT_FALSE(Shows("UserPrivacyDetailUI"));

    Play("tap \"Agree\"\nexpect no UserPrivacyUI");
    EXPECT_EQ(consents, 1);
    // Without a callback, agreeing must still close the panel.
    Open("UserPrivacyUI", UserPrivacyUIProperties());
    Play("tap \"Agree\"\nexpect no UserPrivacyUI");

    Open("UserPrivacyDetailUI", UserPrivacyProperties(PrivacyType::Age));
    EXPECT_EQ(TextAt("titleText"), "Age Notice");
    Look("UserPrivacyDetailUI-age");
}

TEST_F(PrivacyTest, TheRealNameFormSendsOnlyWholeEntriesAndStaysUntilOneIsAccepted) {
    Start();
    auto& bus = Narvo::EventManager::Instance();
    std::vector<std::string> sent;
    // Joins name and number with a slash, so that one complete entry is one string to compare.
    bus.Register("RealnameVerify", [&sent](const Narvo::EventArgs& args) {
        sent.push_back(args.Get<std::string>(0) + "/" + args.Get<std::string>(1));
    });
    Open("RealnameVerifyUI");
    EXPECT_EQ(TextAt("errorText"), "");
    Play("tap nameText\ntype Pat Doe\ntap \"Verify\"\nexpect \"both fields\"");
    Look("RealnameVerifyUI");
    Play("tap idText\ntype 42\ntap \"Verify\"\nwait 0.1");
    // Exactly one entry: the earlier press with the number still empty sent nothing.
    EXPECT_EQ(sent, std::vector<std::string>{"Pat Doe/42"});

    // A result of 1 leaves the form open for another try, and 0 closes it without quitting the
    // game.
    bus.Dispatch("RealnameVerifyResult", 1);
    Play("wait 1\nexpect RealnameVerifyUI");
    bus.Dispatch("RealnameVerifyResult", 0);
    Play("expect no RealnameVerifyUI");
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(PrivacyTest, ThePlayTimeNoticeQuitsTheGame) {
    Start();
    Game->Wait(1);
    Narvo::EventManager::Instance().Dispatch("AntiAddiction");
    Play("expect AntiAddictionUI\nwait 1");
    Look("AntiAddictionUI");
    Tap("AntiAddictionUI/confirmBtn");
    EXPECT_TRUE(Application::IsQuitRequested());
}
