/*
 * Covers the player's accounts from the stored local one to the third-party logins. Local sign-in
 * reads or creates an account file, remote calls post signed JSON to the scripted server, and the
 * bind record remembers which third-party accounts are attached. Results come back through
 * callbacks or awaited tasks, and failures as negative codes or the server's own state. Several
 * tests also search the log, because sessions and tokens must not appear there.
 */
#include "ScriptedServerTest.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/StorageManager.h"
#include "framework/core/crypto/CodecUtils.h"
#include "services/game-layer/account/AccountServiceManager.h"
#include "services/game-layer/account/NativeManager.h"
#include "services/game-layer/account/ThirdAccountManager.h"
#include "services/game-layer/account/ThirdLoginManager.h"

using namespace Narvo;
using namespace Narvo::SDK;
using engine::FrameLoop;
using engine::Json;
using Type = AccountServiceManager::AccountServiceType;

namespace {

class GameAccountsTest : public ScriptedServerTest {
protected:
    GameAccountsTest() { ServiceSetup::InstallGameLayer(); }

    static AccountServiceManager& Accounts() { return AccountServiceManager::Instance(); }

    // Relies on SilentLogin calling back before it returns. If it did not, value() would throw
    // rather than report a failed login.
    static bool SignIn(Type type = Type::Local) {
        std::optional<bool> result;
        Accounts().SilentLogin(type, [&](bool succeeded) { result = succeeded; });
        return result.value();
    }
};

TEST_F(GameAccountsTest, TheLocalAccountKeepsItsIdUntilItIsDeletedOrReplaced) {
    ASSERT_TRUE(SignIn());
    const std::string first = Accounts().GetAccountId(Type::Local);
    EXPECT_EQ(first.size(), 36U);
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Accounts().GetAccountId(Type::Local), first);

    // Deleting the account has to remove the stored session as well, so that the ticket cannot
    // outlive the account it belongs to.
    Accounts().SetSession(Type::Local, "ticket");
    Accounts().DeleteAccount(Type::Local);
    EXPECT_FALSE(Accounts().IsLogined(Type::Local));
    EXPECT_FALSE(StorageManager::Instance().Exists("session.txt"));
    ASSERT_TRUE(SignIn());
    // Signing in after the deletion creates a new account instead of bringing the old id back.
    EXPECT_NE(Accounts().GetAccountId(Type::Local), first);

    // Overwrites the stored ids. The next sign-in must take them over and not generate its own.
    Accounts().SaveAccountAndDeviceId(Type::Local, "adopted", "tablet");
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Accounts().GetAccountId(Type::Local), "adopted");
    EXPECT_EQ(Accounts().GetDeviceId(Type::Local), "tablet");

    // A type without a usable service ends in a failed login and one log message, not in an
    // exception.
    EXPECT_FALSE(SignIn(Type::GooglePlayGame));
    EXPECT_EQ(Logged("Invalid Account Service Type: GooglePlayGame"), 1);
}

TEST_F(GameAccountsTest, AnUnreadableAccountFileIsNeverReplaced) {
    // Permissions don't stop the superuser, but reading this file fails for everybody.
    const auto file = DataFolder() / "Storage" / "account.txt";
    std::filesystem::create_directories(file.parent_path());
    // The link exists, but reading from the start of /proc/self/mem fails on Linux because nothing
    // is mapped at address zero. That sets a file that can't be read apart from a missing one,
    // which would rightly lead to a new account.
    std::filesystem::create_symlink("/proc/self/mem", file);
    EXPECT_FALSE(SignIn());
    // If sign-in had put a new file in its place, the link would be gone and with it the only way
    // to the old account.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    TakeFailures();
}

TEST_F(GameAccountsTest, RemoteRequestsAreSignedAndKeepTheirMembersInOrder) {
    Settings::Current().AccountProductId = "ball";
    Settings::Current().SessionPlaceholder = "---";
    Environment::SetValue("channel_id", std::string("desk"));
    // Takes the request as a function so that the reply is scripted before the request starts. The
    // state 10002 must come through to the caller unchanged.
    const auto check = [&](const std::string& path, auto request, const std::string& members) {
        Reply(path, R"({"State":10002})");
        EXPECT_EQ(FrameLoop::Await(request()), 10002);
        // The call's own members come first, followed by the four that these requests share.
        const std::string data =
            "{" + members + R"(,"PublishId":"narvo","ProductId":"ball","PlatformId":"android","ChannelId":"desk"})";
        // Data travels as text, and Sign is the MD5 of that text with the key appended. Another
        // order of members would give another signature, which is why whole strings are compared.
        EXPECT_EQ(LastBody(path),
                  (Json{{"Data", data}, {"Sign", CodecUtils::Hex(CodecUtils::Md5(data + SignKey))}}.dump()));
    };
    using Api = ThirdAccountManager;
    using enum ThirdLoginType;
    // A missing account id is sent as an empty string by the login and by CheckBind, but as null
    // by the unbind below.
    check(
        "/Account/Google/Login", [] { return Api::RemoteLogin(Google, "u", {}); }, R"("UserId":"u","AccountId":"")");
    // The missing name becomes null, and with no session stored the configured placeholder "---"
    // is sent.
    check(
        "/Account/FaceBook/Bind", [] { return Api::RemoteBind(FaceBook, "u", {}, "a", "d"); },
        R"("UserId":"u","Name":null,"AccountId":"a","DeviceId":"d","Session":"---")");
    check(
        "/Account/QQ/Unbind", [] { return Api::RemoteUnbind(QQ, "u", "a"); },
        R"("UserId":"u","AccountId":"a","Session":"---")");
    check(
        "/Account/Wechat/Unbind", [] { return Api::RemoteUnbind(Wechat, "u", ""); },
        R"("UserId":"u","AccountId":null,"Session":"---")");
    check(
        "/Account/Apple/CheckBind", [] { return Api::RemoteCheckBind(Apple, "u", {}); },
        R"("UserId":"u","AccountId":"")");
    check(
        "/Account/Session/Reset", [] { return Api::RemoteResetSession("a"); }, R"("AccountId":"a")");
    check(
        "/Account/Session/Check", [] { return Api::RemoteCheckSession("a", "s"); }, R"("AccountId":"a","Session":"s")");
}

TEST_F(GameAccountsTest, ARemoteLoginSucceedsOnlyWithStateZeroAndAnAccountId) {
    // A state other than 0 is passed on, but its texts are dropped even if the reply has them.
    // State 0 without an account id, a state that isn't a number, and text that isn't a JSON
    // object all become -1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"State":0,"DeviceId":"d","AccountId":"a","Session":"SECRET"})", "0|d|a|SECRET"},
        {R"({"State":10003,"AccountId":"a","Session":"SECRET"})", "10003|||"},
        {R"({"State":0,"Session":"SECRET"})", "-1|||"},
        {R"({"State":"0","AccountId":"a"})", "-1|||"},
        {R"({"AccountId":"a"})", "-1|||"},
        {R"({"State":0,"Session":"SECRET)", "-1|||"},
        {"[]", "-1|||"},
    };
    for (const auto& [reply, expected] : cases) {
        Reply("/Account/Google/Login", reply);
        std::string told;
        // The callback takes the state and three texts, joined here with bars. If it were never
        // called, the text would stay empty and match none of the cases.
        FrameLoop::Await(ThirdAccountManager::RemoteLogin(
            ThirdLoginType::Google, "u", "a",
            [&](int state, auto... texts) { told = fmt::format("{}|{}|{}|{}", state, texts...); }));
        EXPECT_EQ(told, expected) << reply;
    }
    // Holds for the reply that is cut short as well, so an error message must not quote the text
    // it failed to parse.
    EXPECT_EQ(Logged("SECRET"), 0);
    TakeFailures();
}

TEST_F(GameAccountsTest, TheBindRecordKnowsTheLatestBindingUntilItIsForgotten) {
    using Record = ThirdAccountManager;
    using enum ThirdLoginType;
    // Starts with a type that is never bound here, so a call that left it untouched would be
    // noticed.
    ThirdLoginType latest = QQ;
    // Name and user id have their own places in the record, so they are taken out of the extra
    // information and only the team remains.
    Record::BindThirdAccount(Google, "g", "Gil", "a", {{"name", "Gil"}, {"userId", "g"}, {"team", "Owls"}});
    // Bound at the same clock time as Google, which makes a tie. Empty information is later read
    // back as none at all.
    Record::BindThirdAccount(FaceBook, "f", "Fay", "a", {});
    EXPECT_TRUE(Record::GetLastBindThirdType(latest));
    EXPECT_EQ(latest, FaceBook) << "the first declared wins a tie";
    EXPECT_EQ(Record::GetUserInfo(Google), (ThirdUserInfo{{"team", "Owls"}}));
    EXPECT_FALSE(Record::GetUserInfo(FaceBook));

    // One second is enough to make the next binding the latest.
    engine::Clock::Skip(1);
    Record::BindThirdAccount(Wechat, "w", "Wen", "a", {});
    Record::GetLastBindThirdType(latest);
    EXPECT_EQ(latest, Wechat);
    EXPECT_EQ(Record::GetUserName(Wechat), "Wen");

    Record::UnbindAllAThirdAccount();
    EXPECT_FALSE(Record::GetLastBindThirdType(latest));
    // With nothing bound, the call returns false and also sets its argument to None, so the old
    // Wechat value doesn't linger.
    EXPECT_EQ(latest, None);
    EXPECT_EQ(Record::GetUserId(Google), std::nullopt);
}

TEST_F(GameAccountsTest, NativeResultsReachTheirLoginWholeAndTheLogWithoutTokens) {
    // Passes the result to the base class as a real login would, and keeps the text it was given
    // for comparison.
    struct RecordingLogin : ThirdLogin {
        void Login(SuccessCallback, FailureCallback) override {}
        void Logout() override {}
        void OnNativeGoogleCallback(const std::string& json) override {
            ThirdLogin::OnNativeGoogleCallback(json);
            Received = json;
        }
        std::string Received;
    };
    const auto login = std::make_shared<RecordingLogin>();
    ThirdLoginManager::Instance().AddThirdLogin(ThirdLoginType::Google, login);

    const std::string result = R"({"code":4,"msg":"late","idToken":"SECRET"})";
    engine::SceneObject::Create(NativeManager::GetObjectName())
        .AddComponent<NativeManager>()
        .OnNativeGoogleCallback(result);
    // The login gets the text with its token, while the log shows it twice with the idToken member
    // left out.
    EXPECT_EQ(login->Received, result);
    EXPECT_EQ(Logged(R"({"code":4,"msg":"late"})"), 2);
    EXPECT_EQ(Logged("SECRET"), 0);

    int code = 0;
    // No login has been added for QQ, so the failure callback gets -3 before Login returns. The
    // success callback may be empty because it isn't needed.
    ThirdLoginManager::Instance().Login(ThirdLoginType::QQ, {},
                                        [&](int failure, const std::string&) { code = failure; });
    EXPECT_EQ(code, -3);
}

}  // namespace
