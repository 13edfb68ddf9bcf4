/*
 * Checks the diamond wallet from the client's calls to the sealed envelopes on the wire. The small
 * helpers turn each callback into a plain result code, where 0 is success, a positive code is a
 * refusal and -1 means that no valid reply came or that the client itself refused. The local tests
 * use a wallet that really keeps a balance, or none at all, while the WalletTest fixture scripts
 * the replies so that they can be lost, forged or incomplete.
 */
#include <httplib.h>

#include "ScriptedServerTest.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "framework/client/EventManager.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/StorageManager.h"
#include "framework/core/WalletEnvelope.h"
#include "framework/core/crypto/CodecUtils.h"
#include "services/GameLink.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "services/game-layer/wallet/DiamondServiceServer.h"

using namespace Narvo;
using namespace Narvo::SDK;
using engine::FrameLoop;
using engine::Json;

namespace {

DiamondServiceManager& Wallet() {
    return DiamondServiceManager::Instance();
}

// Makes a request, and gives the result that its callback gets.
int ResultOf(const std::function<void(DiamondService::Callback)>& request) {
    const engine::CompletionSource<int> result;
    // The callback may come in a later frame. It holds a copy of the source, and copies share one
    // result, so the task awaited below still gets it.
    request([result](int code) { result.SetResult(code); });
    return FrameLoop::Await(result.GetTask());
}

int Get() {
    return ResultOf([](auto done) { Wallet().Get(done); });
}

int Add(const std::string& id, int count) {
    // The 2 is sent as the member "scene". The id marks the credit, so that the server can
    // recognise a repeat.
    return ResultOf([&](auto done) { Wallet().Add(2, id, count, done); });
}

int Cost(const std::string& id, int cost) {
    return ResultOf(
        [&](auto done) { Wallet().Cost(id, cost, 8, [done](int code, const std::string&) { done(code); }); });
}

// What the next run of the game does to the wallet's client.
void RestartClient() {
    // The new component begins with a balance of zero and has to ask the server again, as a new
    // run would.
    Wallet().GetObject().AddComponent<DiamondServiceManager>();
    ThirdPart::ServerDiamond::DiamondServiceServer::InitOnRuntime();
    FrameLoop::RunFrames(2);
}

using LocalWalletTest = ServicesTest;

TEST_F(LocalWalletTest, CreditsSpendsRefusesAndKeepsItsBalanceOverARestart) {
    // A copy from before StartServices, which changes the settings. The restart below needs them
    // as they were.
    const Settings packed = Settings::Current();
    GameLink::AccountId = [] { return "ann"; };
    StartServices();
    std::vector<int> announced;
    EventManager::Instance().Register("__DiamondChanged",
                                      [&](const EventArgs& args) { announced.push_back(args.Get<int>(0)); });

    EXPECT_EQ(Get(), 0);
    EXPECT_EQ(Get(), 0);
    // The balance starts at 100, and this credit makes it 120. The same id again is refused with
    // 107, spending 50 leaves 70, and 71 is then more than there is, which gives 103.
    EXPECT_EQ(Add("honor", 20), 0);
    EXPECT_EQ(Add("honor", 20), 107);
    EXPECT_EQ(Cost("boost", 50), 0);
    EXPECT_EQ(Cost("too much", 71), 103);
    // Only changes are announced: the second Get, the repeated credit and the refused spend add
    // nothing.
    EXPECT_EQ(announced, (std::vector{100, 120, 70}));
    // The credit refused as a repeat is not kept among the failed credits.
    EXPECT_FALSE(engine::Preferences::HasKey("___DiamondReplace__"));
    EXPECT_EQ(Logged(Settings::Current().SignKey), 0);

    // The old server ends before the new one starts, and the settings go back in between, so the
    // second start begins from the same state as the first.
    _localServices.reset();
    Settings::Current() = packed;
    _localServices = LocalServices::StartUnlessHosted();
    RestartClient();
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Get(), 0);
    EXPECT_EQ(Wallet().Diamond(), 70);

    // The id was used before the restart, so the client's stored log of spends still knows it and
    // refuses.
    EXPECT_EQ(Cost("boost", 50), -1) << "a confirmation buys only once";
    EXPECT_EQ(Logged("Operate Id Exist!"), 1);
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(LocalWalletTest, AnUndecipherableSpendLogStartsEmpty) {
    GameLink::AccountId = [] { return "ann"; };
    // Stored before the services start, because the log is read at that point. A log that can't be
    // read must not block later spends.
    StorageManager::Instance().StoreBytes("operate_ids.log", "not a cipher text");
    StartServices();
    EXPECT_EQ(Logged("operate_ids.log cannot be deciphered"), 1);
    EXPECT_EQ(Cost("boost", 1), 0);
}

TEST_F(LocalWalletTest, TheWalletWithoutAServerSpendsDownToZeroAndNoFurther) {
    // No services are started, so the component keeps the balance by itself: 5 after the gift, too
    // little for 6, and exactly enough for 5.
    engine::SceneObject::Create("Wallet").AddComponent<DiamondServiceManager>();
    Wallet().Add(1, "gift", 5);
    EXPECT_EQ(Cost("a", 6), 103);
    EXPECT_EQ(Cost("b", 5), 0);
    EXPECT_FALSE(Wallet().CanCost(1));
}

class WalletTest : public ScriptedServerTest {
protected:
    WalletTest() {
        GameLink::AccountId = [] { return "ann"; };
        StartServices();
    }

    static std::string Sealed(const Json& reply, const char* key = SignKey) {
        return WalletEnvelope::Seal(WalletEnvelope::Direction::Reply, reply, key);
    }

    // A spend's confirmation, with the given members changed. Null removes one.
    static Json Confirmation(const Json& changes = Json::object()) {
        // These members make a valid reply to a spend with the id "boost", which comes back in
        // "ext". The count is the new balance.
        Json reply{{"state", 0}, {"msg", "OK"}, {"time", 1}, {"account_id", "ann"}, {"count", 9}, {"ext", "boost"}};
        reply.merge_patch(changes);
        return reply;
    }
};

TEST_F(WalletTest, ASpendSentAgainAfterALostReplyIsChargedOnce) {
    // A second wallet that holds 100 and keeps real accounts, next to the scripted server that
    // stands between it and the client.
    const LocalServices wallet(DataFolder(), SignKey, 100);
    ReplyBy("/diamond/cost", [&](const Request& request) {
        httplib::Client(wallet.Url()).Post("/diamond/cost", request.Body, "text/plain");
        // The wallet has charged the spend by now, but the client gets status 500, as if the reply
        // had been lost on the way.
        return std::nullopt;
    });
    EXPECT_EQ(Cost("boost", 30), -1);
    TakeFailures();

    Settings::Current().WalletHost = wallet.Url();
    EXPECT_EQ(Get(), 0);
    EXPECT_EQ(Wallet().Diamond(), 70);
    // The failed spend did not use up its id on the client, so it can be sent again. The wallet
    // recognises the id and confirms without charging, and the balance stays at 70 instead of
    // falling to 40.
    EXPECT_EQ(Cost("boost", 30), 0);
    EXPECT_EQ(Wallet().Diamond(), 70);
}

TEST_F(WalletTest, RequestsKeepTheirMembersInOrderAndSignNonAsciiAsQuestionMarks) {
    const std::string head = R"({"package_name":")" + engine::Application::Info().Identifier + R"(","account_id":)";
    const std::string time = fmt::format(R"("time":{})", engine::Clock::UnixSeconds());
    // The signature is the MD5 of the JSON text followed by the key, written in hex. The two
    // arguments differ only where the signed text is not the text that is sent.
    const auto envelope = [&](const std::string& sent, const std::string& signedAs) {
        return Json{{"sign", CodecUtils::Hex(CodecUtils::Md5(head + signedAs + SignKey))}, {"json", head + sent}}
            .dump();
    };
    const auto plain = [&](const std::string& sent) { return envelope(sent, sent); };
    for (const char* path : {"/diamond/sync", "/diamond/get", "/diamond/cost", "/diamond/add"})
        Reply(path, Sealed(Confirmation()));

    Wallet().Sync(4, {});
    Wallet().Cost("boost", 3, 8, {});
    Wallet().Add(2, "é好", 5);
    // Changed after the other three calls, whose bodies still carry "ann". Only the Get is sent
    // with a null account.
    GameLink::AccountId = [] { return std::nullopt; };
    Wallet().Get({});
    Settle();

    EXPECT_EQ(LastBody("/diamond/sync"), plain(R"("ann","count":4,)" + time + "}"));
    EXPECT_EQ(LastBody("/diamond/cost"),
              plain(R"("ann","cost":3,"reason":8,"operate_id":"boost",)" + time + R"(,"ext":"boost"})"));
    EXPECT_EQ(LastBody("/diamond/add"), envelope(R"("ann","count":5,"operate_id":"é好","scene":2,)" + time + "}",
                                                 R"("ann","count":5,"operate_id":"??","scene":2,)" + time + "}"));
    EXPECT_EQ(LastBody("/diamond/get"), plain("null," + time + "}"));
    EXPECT_FALSE(Requests("/diamond/get").at(0).Headers.contains("Content-Type"));
}

TEST_F(WalletTest, AForgedOrIncompleteReplyFailsAndLeavesTheBalance) {
    Wallet().TestAddDiamond(40);
    // Covers text that is not JSON, a missing envelope, a signature made with another key, members
    // that are missing or of the wrong type, and an "ext" that names another purchase.
    const std::string replies[] = {
        "<html>",
        "{}",
        Sealed(Confirmation(), "fedcba9876543210"),
        Sealed(Confirmation({{"state", nullptr}})),
        Sealed(Confirmation({{"state", "0"}})),
        Sealed(Confirmation({{"count", nullptr}})),
        Sealed(Confirmation({{"count", "9"}})),
        Sealed(Confirmation({{"time", nullptr}})),
        Sealed(Confirmation({{"ext", nullptr}})),
        Sealed(Confirmation({{"ext", "another"}})),
    };
    for (const std::string& reply : replies) {
        Reply("/diamond/cost", reply);
        EXPECT_EQ(Cost("boost", 1), -1) << reply;
        EXPECT_EQ(TakeFailures(), 1);
    }
    Reply("/diamond/get", Sealed(Confirmation({{"count", nullptr}})));
    EXPECT_EQ(Get(), -1);
    EXPECT_EQ(TakeFailures(), 1);
    // A refusal needs neither count nor ext: its state is passed on as the result, and the balance
    // stays as it was.
    Reply("/diamond/cost", Sealed(Confirmation({{"state", 55}, {"count", nullptr}, {"ext", nullptr}})));
    EXPECT_EQ(Cost("boost", 1), 55);
    EXPECT_EQ(Wallet().Diamond(), 40);

    Reply("/diamond/cost", Sealed(Confirmation()));
    EXPECT_EQ(Cost("boost", 1), 0);
    // The earlier failures did not use up the id. The balance is the 9 from the reply, not 40 less
    // the 1 that was spent.
    EXPECT_EQ(Wallet().Diamond(), 9);
}

TEST_F(WalletTest, TheTenthFailedCreditUploadsTheLogOnceThereIsAnAccount) {
    Reply("/diamond/add", Sealed(Confirmation({{"state", 55}})));
    // Nine failures are one too few for an upload. They stay listed as scene, id and count, so
    // "2:0:5|" is a credit of 5 with the id "0" in scene 2.
    for (int i = 0; i < 9; ++i) Add(std::to_string(i), 5);
    Wallet().CheckDiamondReplace();
    EXPECT_TRUE(engine::Preferences::GetString("___DiamondReplace__").starts_with("2:0:5|2:1:5|"));

    Add("last", 5);
    // The tenth failure is there, but without an account the check can't upload yet and has to try
    // again later.
    GameLink::AccountId = [] { return std::nullopt; };
    Wallet().CheckDiamondReplace();
    GameLink::AccountId = [] { return "ann"; };
    // Nothing is sent in the first 19 seconds after the account appears, and the upload has gone
    // out by the 21st. It also empties the list.
    FrameLoop::RunFor(19);
    EXPECT_TRUE(Requests("/api/upload.php").empty());
    FrameLoop::RunFor(2);
    EXPECT_EQ(Requests("/api/upload.php").size(), 1U);
    EXPECT_EQ(engine::Preferences::GetString("___DiamondReplace__"), "");
    EXPECT_EQ(Requests("/diamond/add").size(), 10U) << "failed credits are not sent again";
}

}  // namespace
