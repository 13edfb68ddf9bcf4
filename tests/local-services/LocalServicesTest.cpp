/*
 * Talks to the local HTTP server over the loopback interface as the game would: a message is
 * sealed in a signed envelope and posted, and the signed reply is opened and judged by its state
 * code or count. The fixture runs one server on the test's data folder, with 100 as the opening
 * balance. Restart puts a new server on the same folder, which is how the tests see what the
 * wallet file has kept. Tests that tamper with that file stop the server first.
 */
#include "local-services/LocalServices.h"

#include <thread>

#include <httplib.h>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/WalletEnvelope.h"
#include "support/EngineTest.h"

using engine::Json;
using Narvo::WalletEnvelope;
namespace fs = std::filesystem;

namespace {

// The server and the requests have to share this key. A request sealed with another one is refused
// with state 101.
constexpr const char* Key = "0123456789abcdef";

// The key can be replaced so that a test can send a well-formed message with a signature the
// server must refuse.
std::string Signed(const Json& message, const char* key = Key) {
    return WalletEnvelope::Seal(WalletEnvelope::Direction::Request, message, key);
}

// The cost is Json rather than a number so that a test can pass values of an unsuitable type or
// range. The id is repeated in ext, which the receipt must hand back unchanged.
Json Spend(const std::string& id, Json cost) {
    return {{"account_id", "ann"}, {"cost", cost}, {"operate_id", id}, {"ext", id}};
}

Json Credit(const std::string& id, Json count) {
    return {{"account_id", "ann"}, {"count", count}, {"operate_id", id}};
}

class LocalServicesTest : public EngineTest {
protected:
    LocalServicesTest() { Restart(); }

    void Restart() {
        // The old server has to be gone before the new one opens the same wallet file. Assigning
        // the new pointer alone would construct the second server while the first was still
        // running.
        _services.reset();
        _services = std::make_unique<LocalServices>(DataFolder(), Key, 100);
    }

    // Made anew for each call, so threads don't share a connection and the address is that of the
    // server now running.
    httplib::Client Client() const { return httplib::Client(_services->Url()); }
    fs::path WalletFile() const { return DataFolder() / LocalServices::WalletFile; }

    // Throws unless the reply is properly signed.
    Json Post(const std::string& operation, const std::string& body) const {
        // Refusals arrive with HTTP status 200 and their code in the signed body. Another status,
        // or no answer, therefore counts as a broken server and not as a refusal.
        const auto response = Client().Post("/diamond/" + operation, body, "text/plain");
        if (!response || response->status != 200) throw std::runtime_error("no reply");
        return WalletEnvelope::Open(WalletEnvelope::Direction::Reply, response->body, Key);
    }

    int State(const std::string& operation, const Json& message) const {
        return Post(operation, Signed(message)).at("state");
    }
    // An account that the wallet has not seen yet reads as the opening balance of 100.
    int Balance(const std::string& account = "ann") const {
        return Post("get", Signed({{"account_id", account}})).at("count");
    }

    std::unique_ptr<LocalServices> _services;
};

// The balance runs 100 + 20 - 50 = 70. After the restart both operation ids are known: the
// repeated credit is answered with 107 and the repeated spend with 0, and neither moves the
// balance again.
TEST_F(LocalServicesTest, AppliesEachOperationOnceEvenAcrossARestart) {
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(State("add", Credit("prix-é", 20)), 0);
    const Json receipt = Post("cost", Signed(Spend("boost", 50)));
    EXPECT_EQ(receipt.at("count"), 70);
    EXPECT_EQ(receipt.at("ext"), "boost");

    Restart();
    EXPECT_EQ(State("add", Credit("prix-é", 20)), 107);
    EXPECT_EQ(State("cost", Spend("boost", 50)), 0);
    EXPECT_EQ(Balance(), 70);
    // The quote and the SQL words are taken as the name of one more account, which has its own
    // opening balance and not ann's 70.
    EXPECT_EQ(Balance("'; DROP TABLE accounts; --"), 100);
    EXPECT_EQ(fs::status(WalletFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A refusal does not use up the operation id. The spend of 101 fails against 100 with state 103, a
// gift of 1 makes it affordable, and the same id then goes through and leaves 0.
TEST_F(LocalServicesTest, ARefusedSpendMayBeSentAgainOnceItIsAffordable) {
    EXPECT_EQ(State("cost", Spend("big", 101)), 103);
    EXPECT_EQ(State("add", Credit("gift", 1)), 0);
    EXPECT_EQ(State("cost", Spend("big", 101)), 0);
    EXPECT_EQ(Balance(), 0);
}

// The first sync opens the account with 7 in place of the usual 100. The second is also answered
// with 0, but its count is ignored.
TEST_F(LocalServicesTest, SyncOpensANewAccountButNeverOverwritesOne) {
    EXPECT_EQ(State("sync", {{"account_id", "ann"}, {"count", 7}}), 0);
    EXPECT_EQ(State("sync", {{"account_id", "ann"}, {"count", 0}}), 0);
    EXPECT_EQ(Balance(), 7);
}

TEST_F(LocalServicesTest, BadRequestsGetASignedRefusalAndChangeNothing) {
    // Covers a wrong signature, counts out of range or of the wrong type, ids that are empty or
    // huge, and bodies that are no envelope. 4'294'967'301 is 2^32 + 5, so it would pass for a
    // harmless 5 if it were cut to 32 bits.
    const std::pair<const char*, std::string> requests[] = {
        {"add", Signed(Credit("a", 5), "fedcba9876543210")},
        {"add", Signed(Credit("a", -5))},
        {"cost", Signed(Spend("a", -5))},
        {"add", Signed(Credit("a", WalletService::MaxCount + 1))},
        {"add", Signed(Credit("a", 4'294'967'301))},
        {"add", Signed(Credit("a", 1.5))},
        {"add", Signed(Credit("a", "5"))},
        {"add", Signed(Credit("", 5))},
        {"add", Signed(Credit(std::string(3'000'000, 'a'), 5))},
        {"get", Signed({{"account_id", nullptr}})},
        {"get", Signed(Json::array())},
        {"get", ""},
        {"get", "\xff{"},
        {"get", std::string(16'000, '[')},
    };
    for (const auto& [operation, body] : requests) {
        // Post throws on an unsigned reply, so this also proves the signature. The cut keeps a
        // body of millions of characters out of the failure message.
        EXPECT_EQ(Post(operation, body).at("state"), 101) << body.substr(0, 150);
    }
    EXPECT_EQ(Balance(), 100);
}

// Five spends of 30 ask for 150 out of 100. Whatever their order, three fit and 10 remain.
TEST_F(LocalServicesTest, SimultaneousSpendsNeverOverdraw) {
    std::atomic<int> granted = 0;
    {
        // The threads join when this vector is destroyed at the end of the block, so the count is
        // final before it is compared. State throws when no reply comes, and an exception that
        // leaves a thread ends the whole test program.
        std::vector<std::jthread> buyers;
        for (int i = 0; i < 5; ++i)
            buyers.emplace_back([&, i] { granted += State("cost", Spend(std::to_string(i), 30)) == 0; });
    }
    EXPECT_EQ(granted, 3);
    EXPECT_EQ(Balance(), 10);
}

TEST_F(LocalServicesTest, ADamagedStoreIsSetAsideAndReported) {
    // Moves the balance to 50, so that the 100 expected after each damage can come only from a new
    // wallet.
    EXPECT_EQ(State("cost", Spend("boost", 50)), 0);
    const std::string sound = engine::Files::Read(WalletFile()).value();
    // Replaced as a whole, cut in half, intact for its first 4096 bytes and overwritten after
    // them, and empty. The third needs a sound file of at least 4096 bytes, or the subtraction
    // would wrap around.
    const std::string damages[] = {
        std::string(5000, 'x'),
        sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f'),
        "",
    };
    for (const std::string& damaged : damages) {
        _services.reset();
        engine::Files::Write(WalletFile(), damaged);
        Restart();
        EXPECT_EQ(Balance(), 100);
        const fs::path kept = _services->DamagedWallet().value();
        EXPECT_EQ(kept.extension(), ".damaged");
        // The file set aside must hold the damaged bytes exactly, so that nothing is lost by
        // starting afresh.
        EXPECT_EQ(engine::Files::Read(kept), damaged);
    }
    // The wallet made in the last round is sound, so this start reports nothing and the log keeps
    // one message for each of the four damages.
    Restart();
    EXPECT_FALSE(_services->DamagedWallet());
    EXPECT_EQ(Logged("The wallet is damaged"), 4);
}

TEST_F(LocalServicesTest, AStoreThatCannotBeOpenedStopsOnlyTheWallet) {
    _services.reset();
    fs::remove(WalletFile());
    // A folder in the place of the file cannot be opened as a store. Wallet requests then get
    // state 500 while the time page still answers.
    fs::create_directory(WalletFile());
    Restart();
    EXPECT_EQ(State("add", Credit("gift", 1)), 500);
    EXPECT_EQ(Client().Get("/time.php")->status, 200);
    EXPECT_EQ(TakeFailures(), 2);
}

TEST_F(LocalServicesTest, AnswersWhatTheGameSendsInPlayAndNothingElse) {
    // The replies are compared with this value to the millisecond, which works only while the
    // clock stands still between the reads.
    const std::string now = std::to_string(engine::Clock::UnixMs());
    EXPECT_EQ(Client().Get("/time.php")->body, R"({"now":)" + now + "}");
    EXPECT_EQ(Client().Get("/simple_time.php")->body, now);
    for (const char* path : {"/account/tick?accountId=ann", "/is_chinese_ip.php", "/json/"}) {
        EXPECT_EQ(Client().Get(path)->status, 200) << path;
    }
    // Bodies of 2 MiB must be accepted here, since 2 << 20 is 2,097,152 bytes.
    for (const char* path : {"/api/appevent", "/api/upload.php?game=Dugout"}) {
        EXPECT_EQ(Client().Post(path, std::string(2 << 20, 'x'), "text/plain")->status, 200) << path;
    }
    EXPECT_EQ(Client().Post("/Account/Device/Login", "{}", "text/plain")->status, 404);
}

TEST_F(LocalServicesTest, StartsWithAFreshKeyOnlyWhileTheSettingsNameNoHost) {
    _services.reset();
    auto& settings = Narvo::Settings::Current();
    // StartUnlessHosted writes its address and key into the current settings. Without this copy to
    // restore, the second start would find a host already named and return nothing.
    const Narvo::Settings packed = settings;
    _services = LocalServices::StartUnlessHosted();
    ASSERT_TRUE(_services);
    EXPECT_TRUE(settings.WalletHost.starts_with("http://127.0.0.1:"));
    EXPECT_TRUE(Narvo::Client::ProjectConfig::GetConfig<std::string>("narvo_app_event_url", "")
                    .starts_with(settings.WalletHost));
    const std::string firstKey = settings.SignKey;
    EXPECT_EQ(firstKey.size(), 16U);
    EXPECT_EQ(Logged(firstKey), 0);

    settings = packed;
    // The right-hand side runs first, so the second server starts while the first is still alive.
    _services = LocalServices::StartUnlessHosted();
    EXPECT_NE(settings.SignKey, firstKey);

    settings = packed;
    settings.WalletHost = "https://wallet.example.org";
    // With a host named, no server is returned and the setting stays as it was.
    EXPECT_FALSE(LocalServices::StartUnlessHosted());
    EXPECT_EQ(settings.WalletHost, "https://wallet.example.org");
}

}  // namespace
