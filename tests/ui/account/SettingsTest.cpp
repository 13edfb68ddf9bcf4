/*
 * Covers the sound switches, the language choice, and linking, unlinking and logging out of
 * outside accounts. For the account flows, a scripted sign-in and a loopback HTTP server take the
 * places of the provider and the account service, so each step can be made to succeed or refuse. A
 * test sets the states first, then taps, and reads the outcome from the toast, the account
 * managers and the career file.
 */
#include "framework/client/settings/Settings.h"

#include <atomic>
#include <filesystem>

#include <httplib.h>

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game/save/RecordManager.h"
#include "local-services/LoopbackServer.h"
#include "services/game-layer/account/AccountServiceManager.h"
#include "services/game-layer/account/ThirdAccountManager.h"
#include "services/game-layer/account/ThirdLoginManager.h"
#include "support/AppTest.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/account/UserSetProperties.h"

using namespace engine;
using namespace Narvo::SDK;
using SettingsTest = AppTest;

namespace {

constexpr auto Local = AccountServiceManager::AccountServiceType::Local;

// An outside sign-in that answers at once.
struct ScriptedLogin : ThirdLogin {
    // Calls back before it returns. Error 0 passes User on, and another value goes to the failure
    // callback with an empty message.
    void Login(SuccessCallback success, FailureCallback failure) override {
        Error == 0 ? success(User) : failure(Error, "");
    }
    void Logout() override {}

    int Error = 0;
    // The tags in the name reveal whether it is shown as typed, and the token is a marker to look
    // for in the log.
    ThirdUserInfo User{{"userId", "u1"}, {"name", "Pat <b>Doe</b>"}, {"accessToken", "s3cret"}};
};

// The settings with outside accounts, open in a career, and an account service that answers with these states.
struct AccountSettingsTest : AppTest {
    // The service address and the logins are in place before the panel opens. Both providers share
    // one SignIn, so a change to its Error or User affects both.
    void SetUp() override {
        EnterCareer();
        Narvo::Settings::Current().AccountHost = Server.Url();
        ThirdLoginManager::Instance().AddThirdLogin(ThirdLoginType::Google, SignIn);
        ThirdLoginManager::Instance().AddThirdLogin(ThirdLoginType::FaceBook, SignIn);
        Open("UserSetUI", UserSetProperties(true));
    }

    void AddRoutes(httplib::Server& server) {
        // One route takes each POST and chooses the state by path and order. With no local account
        // and a look-up answer of 10002, the flow logs in (LookUpState), binds (BindState) and
        // logs in again (LoginState).
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // A flow's first login asks whose account it is.
            const int state = !request.path.ends_with("/Login") ? BindState : Logins++ == 0 ? LookUpState : LoginState;
            // Doubled braces are literal ones to fmt. The account id and session are the same
            // whatever the state, so tests can recognize them later.
            response.set_content(
                fmt::format(R"({{"State":{},"AccountId":"theirs","DeviceId":"d","Session":"fresh"}})", state),
                "application/json");
        });
    }

    // Returns the toast, if one came.
    std::string TapGoogle() {
        // Makes the next login count as the flow's first, which is answered with LookUpState.
        Logins = 0;
        Tap("GoogleBtn");
        std::string toast;
        for (const auto& text : Sight::Take().Texts) {
            if (text.Path.starts_with("TipsUI")) toast = text.Content;
        }
        // Waits until the toast has gone, or the next call could take it for its own.
        Play("expect no NetworkDelayUI\nexpect no TipsUI");
        return toast;
    }

    static bool IsBound() { return ThirdAccountManager::IsBinded(ThirdLoginType::Google); }

    std::shared_ptr<ScriptedLogin> SignIn = std::make_shared<ScriptedLogin>();
    // Atomic, like the states below, because the server's handlers run on other threads than the
    // test.
    std::atomic<int> Logins = 0;
    std::atomic<int> LookUpState = 0;
    std::atomic<int> BindState = 0;  // also of unbinding
    std::atomic<int> LoginState = 0;
    // Declared last, so it is built after the states its handlers read and destroyed before them.
    LoopbackServer Server{[this](httplib::Server& server) { AddRoutes(server); }};
};

}  // namespace

TEST_F(SettingsTest, TheSwitchesFollowEveryTapAndDeadServicesAreHidden) {
    Start();
    Play("tap LoadingUI/settingBtn\nwait 1");
    EXPECT_FALSE(ShowsText("Send log"));
    Look("UserSetCnUI-lobby");

    const auto& audio = AudioManager::Instance();
    // The second tap on the same button must leave the music off, not switch it back on.
    Play("tap bgmCloseBtn\ntap bgmCloseBtn\ntap soundOpenBtn");
    EXPECT_TRUE(!audio.BgmSet && audio.SoundSet);
    Play("tap bgmOpenBtn\ntap soundCloseBtn\ntap UserSetCnUI/closeBtn");
    EXPECT_TRUE(audio.BgmSet && !audio.SoundSet);

    Game->EnterCareer();
    Game->OpenHub();
    Play("tap setBtn\nwait 1");
    EXPECT_EQ(TextAt("AccountIdText"), RecordManager::Instance().GetAccountId());
    Look("UserSetCnUI");
    Tap("UserSetCnUI/closeBtn");

    // Asks for the same panel as the account tests, but this test registers no outside login, so
    // the account rows must be missing.
    Open("UserSetUI", UserSetProperties(true));
    EXPECT_FALSE(ShowsText("Google") || ShowsText("Log out"));
}

TEST_F(SettingsTest, ALanguageIsStoredOnlyWhenConfirmedAndThenTheGameQuits) {
    Start();
    const int before = Preferences::GetInt("language");
    Open("LanguageUI");
    Look("LanguageUI");
    Play("tap Language2\ntap CloseBtn\nexpect no LanguageUI");
    EXPECT_EQ(Preferences::GetInt("language"), before);

    // Confirming stores the language at once, but the quit is requested only by the second button,
    // confirmBtn2.
    Play("open LanguageUI\nwait 1\ntap Language2\nwait 0.1\ntap ConfirmBtn\nwait 1");
    EXPECT_EQ(Preferences::GetInt("language"), 2);
    EXPECT_FALSE(Application::IsQuitRequested());
    Tap("confirmBtn2");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(AccountSettingsTest, EveryRefusalSaysSoAndEndsTheFlow) {
    struct Case {
        bool HasLocalAccount;
        int SignInError, LookUp, Bind, Login;
        const char* ToastEnding;
    };
    // The toast's ending tells which step refused: {-1} the sign-in, [-7-] binding an existing
    // local account, <7> the look-up, [7] binding after the look-up, (7) the second login. A
    // look-up answer of 10002 is no refusal and lets the flow go on to binding.
    const Case cases[] = {
        {true, -1, 0, 0, 0, "{-1}"},    {true, 0, 0, 10001, 0, "another player."},
        {true, 0, 0, 7, 0, "[-7-]"},    {false, 0, 10003, 0, 0, "another player."},
        {false, 0, 7, 0, 0, "<7>"},     {false, 0, 10002, 7, 0, "[7]"},
        {false, 0, 10002, 0, 7, "(7)"},
    };
    for (const Case& test : cases) {
        // Rows with a local account come first, since nothing in this loop restores a deleted one.
        if (!test.HasLocalAccount) AccountServiceManager::Instance().DeleteAccount(Local);
        SignIn->Error = test.SignInError;
        LookUpState = test.LookUp;
        BindState = test.Bind;
        LoginState = test.Login;
        const std::string toast = TapGoogle();
        EXPECT_TRUE(toast.ends_with(test.ToastEnding)) << toast << " should end in " << test.ToastEnding;
        EXPECT_FALSE(IsBound());
    }

    // Error is still 0 from the last row, so the sign-in succeeds with no user data at all. That
    // must end in the general toast and one recorded failure.
    SignIn->User = {};
    EXPECT_EQ(TapGoogle(), "Something went wrong");
    EXPECT_EQ(TakeFailures(), 1);
    // Cancelling is the user's own choice and brings no toast.
    SignIn->Error = ThirdLoginErrCode::UserCanceled;
    EXPECT_EQ(TapGoogle(), "");
    EXPECT_EQ(Logged("Busy"), 0);
}

TEST_F(AccountSettingsTest, WithoutALocalAccountTheServicesOneIsAdopted) {
    auto& accounts = AccountServiceManager::Instance();
    accounts.DeleteAccount(Local);
    EXPECT_EQ(TapGoogle(), "");
    EXPECT_TRUE(IsBound());
    // With every state 0 the look-up finds an account, and its id and session become the local
    // ones.
    EXPECT_EQ(accounts.GetAccountId(Local), "theirs");
    EXPECT_EQ(accounts.GetSession(Local), "fresh");
    EXPECT_EQ(Logged("s3cret"), 0);
}

TEST_F(AccountSettingsTest, AnUnknownUserGetsANewLocalAccount) {
    auto& accounts = AccountServiceManager::Instance();
    accounts.DeleteAccount(Local);
    LookUpState = ThirdAccountManager::State::NotBound;
    EXPECT_EQ(TapGoogle(), "");
    EXPECT_TRUE(IsBound() && accounts.IsLogined(Local));
    // The replies still name an account, but after NotBound its id must not be taken over; only
    // the session is.
    EXPECT_NE(accounts.GetAccountId(Local), "theirs");
    EXPECT_EQ(accounts.GetSession(Local), "fresh");
}

TEST_F(AccountSettingsTest, OnlyTheLastUnbindingWipesTheSaves) {
    Tap("GoogleBtn");
    EXPECT_EQ(TextAt("GoogleUserName"), "Pat <b>Doe</b>");
    Look("UserSetUI");
    Tap("FacebookBtn");

    // An answer that there is no such binding counts as unlinked, so the button offers linking
    // again. Google is then the last link, and its question warns of that.
    BindState = ThirdAccountManager::State::NoSuchBinding;
    Play("tap FacebookBtn\ntap \"Confirm\"\nexpect \"Link account\"\ntap GoogleBtn\ntap \"Cancel\"\nwait 1");
    // A refused unbinding must leave both the link and the career file.
    BindState = 7;
    Play("tap GoogleBtn\nexpect \"only linked account\"\ntap \"Confirm\"\nexpect \"<-7->\"");
    EXPECT_TRUE(IsBound());
    EXPECT_TRUE(RecordManager::HasCareerFile(1));

    BindState = 0;
    Play("tap GoogleBtn\ntap \"Confirm\"\nexpect no UserSetUI\nexpect LoadingUI");
    EXPECT_FALSE(IsBound());
    EXPECT_FALSE(RecordManager::HasCareerFile(1));
    // After the wipe the game must still be able to start a career from nothing.
    Play("tap \"Play\"\ntap \"Random\"\ntap \"Start career\"\nexpect MainUI");
}

TEST_F(AccountSettingsTest, LoggingOutAsksBeforeItWipes) {
    Play("tap GoogleBtn\ntap \"Log out\"\ntap \"Cancel\"\nwait 1");
    EXPECT_TRUE(RecordManager::HasCareerFile(1));
    // The earlier Cancel kept the career; the same question confirmed removes the file and the
    // link.
    Play("tap \"Log out\"\ntap \"Confirm\"\nexpect no UserSetUI\nwait 1");
    EXPECT_FALSE(IsBound() || RecordManager::HasCareerFile(1));
}
