/*
 * Drives the account layer through scripted sign-in SDKs and a scripted web server, and checks
 * which bodies go out, which replies count as a sign-in and what state is left behind. The first
 * fixture registers its SDK factories before it starts the services; its tests then script replies
 * by path, await an operation of the account manager and read the AccountId and Session that this
 * single instance keeps. A second fixture does without the scripted SDKs and shows what remains
 * possible on the desktop.
 */
#include "ScriptedSdks.h"
#include "ScriptedServerTest.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "services/adapters/facebook/SDKFacebook.h"
#include "services/adapters/google-account/AccountServiceGoogle.h"
#include "services/module-layer/account/AccountServiceManager.h"

using namespace Narvo::Client::SDK;
using engine::FrameLoop;
using engine::Json;
using Narvo::Client::ProjectConfig;

namespace {

// The AccountId and Session given here come back in the bodies of later bind, unbind and bind
// check requests.
constexpr const char* SignedIn = R"({"Code":0,"AccountId":"ann","Session":"SECRET-session"})";

AccountServiceManager& Accounts() {
    return AccountServiceManager::Instance();
}

template <class T>
T Await(const engine::Task<T>& task) {
    // T is deduced from the task, so the tests can await a bool or a Json in the same way.
    return FrameLoop::Await(task);
}

class ModuleAccountsTest : public ScriptedServerTest {
protected:
    // The first service of a name wins, so the scripted SDKs take the place of the desktop's.
    ModuleAccountsTest() {
        // Configuration, user name and factories are all in place before StartServices, which is
        // the last step of the constructor.
        ProjectConfig::SetConfig("facebook_enable_account", true);
        ProjectConfig::SetConfig("google_account_web_client_id", std::string("web-client"));
        ::Narvo::Settings::Current().AccountPassword = "SECRET-password";
        engine::Preferences::SetString("Username", "ann");
        Facebook::RegisterFactories(_facebook);
        AccountServiceManager::AddAccountServiceFactory(
            std::make_shared<GoogleAccount::AccountServiceGoogleFactory>(_google));
        StartServices();
    }
    // The password, the tokens and the sessions all contain SECRET, so this one count shows after
    // each test that none of them was logged.
    ~ModuleAccountsTest() override { EXPECT_EQ(Logged("SECRET"), 0); }

    // Member initialisers run before the constructor's body, so both objects exist when the
    // factories take their share. The fixture keeps its own share to change flags and read notes
    // later.
    std::shared_ptr<Scripted::FacebookSdk> _facebook = std::make_shared<Scripted::FacebookSdk>();
    std::shared_ptr<Scripted::GoogleSignIn> _google = std::make_shared<Scripted::GoogleSignIn>();
};

TEST_F(ModuleAccountsTest, EveryRequestKeepsItsMembersInOrder) {
    for (const std::string name : {"Device", "Normal", "Facebook", "Google"}) {
        // Clears what the round before left. Facebook's login would otherwise find "ann" already
        // set, and the check of AccountId would prove nothing.
        Accounts().SetAccount({}, {});
        // The IsBind path gets no script, so its request is answered with "{}", from which the
        // bind check below makes a null Json.
        for (const char* operation : {"/Login", "/Bind", "/Unbind"}) Reply("/Account/" + name + operation, SignedIn);
        EXPECT_TRUE(Await(Accounts().Login(name))) << name;
        EXPECT_EQ(Accounts().AccountId, "ann");
        EXPECT_TRUE(Await(Accounts().Bind(name))) << name;
        EXPECT_TRUE(Await(Accounts().Unbind(name))) << name;
        EXPECT_EQ(Await(Accounts().IsBind(name)), Json());
        EXPECT_TRUE(Await(Accounts().Logout(name)));
        // Logging out of Device or Normal ends the manager's login, while after Facebook or Google
        // the manager still counts as logged in.
        EXPECT_EQ(Accounts().IsLogined(), name == "Facebook" || name == "Google");
    }
    // This reply has no Session, so the manager has to keep the one it was called with and take
    // only the AccountId from the server.
    Reply("/Account/Session/Check", R"({"Code":0,"AccountId":"bob"})");
    EXPECT_TRUE(Await(Accounts().LoginWithSession("SECRET-stored")));
    EXPECT_EQ(Accounts().AccountId, "bob");
    EXPECT_EQ(Accounts().Session, "SECRET-stored");

    const std::string device = R"("GameId":7,"DeviceId":")" + engine::Application::DeviceId() + '"';
    const std::string user = R"("GameId":7,"Username":"ann","Password":"SECRET-password")";
    const std::string facebook = R"("AppId":"fb-app","UserId":"fb-user","Token":"SECRET-token",)";
    const std::string session = R"("Session":"SECRET-session","GameId":7)";
    // Whole bodies are compared as text, so the order of members counts. Facebook/Bind, for
    // example, must send AppId, UserId, Token, Session and then GameId, whereas Device/Bind starts
    // with GameId and ends with Session.
    const std::pair<std::string, std::string> expected[] = {
        {"Device/Login", device},
        {"Device/Bind", device + R"(,"AccountId":"ann","Session":"SECRET-session")"},
        {"Device/Unbind", device + R"(,"AccountId":"ann","Session":"SECRET-session")"},
        {"Session/Check", R"("GameId":7,"Session":"SECRET-stored")"},
        {"Normal/Register", user},
        {"Normal/Login", user + R"(,"DeviceInfo":"")"},
        {"Facebook/Login", facebook + R"("GameId":7)"},
        {"Facebook/Bind", facebook + session},
        {"Facebook/Unbind", facebook + session},
        {"Facebook/IsBind", session},
        {"Google/Login", R"("IdToken":"SECRET-token","GameId":7)"},
        {"Google/Bind", R"("IdToken":"SECRET-token",)" + session},
        {"Google/Unbind", session},
        {"Google/IsBind", session},
    };
    // LastBody gives "no request" for a path that was not called, so a request that was never sent
    // fails here too.
    for (const auto& [path, members] : expected) EXPECT_EQ(LastBody("/Account/" + path), "{" + members + "}") << path;
    // Google is used for several operations above, yet its client id is logged just once.
    EXPECT_EQ(Logged("google_account_web_client_id web-client"), 1);
    EXPECT_TRUE(_google->Configuration.value().RequestIdToken);
}

TEST_F(ModuleAccountsTest, ASignInNeedsCodeZeroAndAnAccountIdOrChangesNothing) {
    Accounts().SetAccount("earlier", "kept");
    // Each reply breaks one condition: a Code other than zero, no Code, a Code that is text, no
    // AccountId, and an empty AccountId.
    for (const char* reply : {
             R"({"Code":3,"Msg":"no","AccountId":"ann","Session":"SECRET"})",
             R"({"AccountId":"ann","Session":"SECRET"})",
             R"({"Code":"0","AccountId":"ann"})",
             R"({"Code":0,"Session":"SECRET"})",
             R"({"Code":0,"AccountId":""})",
         }) {
        for (const std::string name : {"Device", "Normal", "Facebook", "Google"}) {
            Reply("/Account/" + name + "/Login", reply);
            EXPECT_FALSE(Await(Accounts().SilentLogin(name))) << name << reply;
        }
        Reply("/Account/Session/Check", reply);
        EXPECT_FALSE(Await(Accounts().LoginWithSession("SECRET")));
    }
    // Read after 25 refused attempts, five for each reply. Neither the account in a refused reply
    // nor the session passed to LoginWithSession may replace the earlier pair.
    EXPECT_EQ(Accounts().AccountId, "earlier");
    EXPECT_EQ(Accounts().Session, "kept");
}

TEST_F(ModuleAccountsTest, WithoutAUsableReplyBindingAndSigningInAreFalse) {
    // In order: an object without members, JSON that is not an object, JSON cut off in the middle
    // of a string, and a status of 500.
    const std::optional<std::string> replies[] = {"{}", "[]", R"({"Code":0,"Session":"SECRET)", std::nullopt};
    for (const auto& reply : replies) {
        for (const std::string name : {"Device", "Facebook", "Google"}) {
            for (const char* operation : {"/Login", "/Bind", "/Unbind"}) Reply("/Account/" + name + operation, reply);
            EXPECT_FALSE(Await(Accounts().Login(name))) << name;
            EXPECT_FALSE(Await(Accounts().Bind(name))) << name;
            EXPECT_FALSE(Await(Accounts().Unbind(name))) << name;
        }
    }
    // How many failures these replies cause is not checked, only that each operation gives false
    // instead of throwing.
    TakeFailures();
}

TEST_F(ModuleAccountsTest, ABindCheckNamesOnlyABoundAccountAndFailsWithItsRequest) {
    // Both services get the same reply. Facebook passes on UserId and Google passes on Email, and
    // an empty Name is kept rather than dropped.
    const char* bound = R"({"Code":0,"IsBind":true,"UserId":"u","Email":"e","Name":""})";
    Reply("/Account/Facebook/IsBind", bound);
    Reply("/Account/Google/IsBind", bound);
    EXPECT_EQ(Await(Accounts().IsBind("Facebook")).dump(), R"({"UserId":"u","Name":""})");
    EXPECT_EQ(Await(Accounts().IsBind("Google")).dump(), R"({"Email":"e","Name":""})");

    // Without a Code the reply does not count, even though it says IsBind, and the result is null.
    Reply("/Account/Facebook/IsBind", R"({"IsBind":true})");
    EXPECT_EQ(Await(Accounts().IsBind("Facebook")), Json());
    // A failed request throws instead of giving null, so a caller can tell "not bound" from "could
    // not ask".
    Reply("/Account/Google/IsBind", std::nullopt);
    EXPECT_THROW(Await(Accounts().IsBind("Google")), std::runtime_error);
}

TEST_F(ModuleAccountsTest, ACancelledSignInSendsNothing) {
    // The two SDKs cancel differently: Facebook calls back without a token, and Google's SignIn
    // throws. Unbinding Facebook needs a token as well, so it ends in the same way.
    _facebook->Cancels = _google->Cancels = true;
    EXPECT_FALSE(Await(Accounts().Login("Facebook")));
    EXPECT_FALSE(Await(Accounts().Unbind("Facebook")));
    EXPECT_FALSE(Await(Accounts().Login("Google")));
    for (const char* path : {"/Account/Facebook/Login", "/Account/Facebook/Unbind", "/Account/Google/Login"})
        EXPECT_TRUE(Requests(path).empty()) << path;
    // Three calls gave false, but only two failures are counted.
    EXPECT_EQ(TakeFailures(), 2);
}

using DesktopAccountsTest = ServicesTest;

// No SDK is scripted here, so turning on the Facebook setting is not enough to make its login
// succeed.
TEST_F(DesktopAccountsTest, OnlyTheLocalServiceSignsIn) {
    ProjectConfig::SetConfig("facebook_enable_account", true);
    StartServices();
    for (const char* name : {"Facebook", "Google", "Nobody"}) EXPECT_FALSE(Await(Accounts().Login(name))) << name;
    EXPECT_FALSE(Accounts().IsLogined());
    EXPECT_EQ(TakeFailures(), 1);

    EXPECT_TRUE(Await(Accounts().Login("Local")));
    // auto makes a copy here, so the second login can't change the value that it is compared with.
    const auto firstSession = Accounts().Session;
    EXPECT_TRUE(Await(Accounts().Login("Local")));
    // The local account is named after the device and stays the same, while each login gets a new
    // session.
    EXPECT_EQ(Accounts().AccountId, engine::Application::DeviceId());
    EXPECT_NE(Accounts().Session, firstSession);
}

}  // namespace
