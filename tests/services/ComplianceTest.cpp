/*
 * Checks the identity and playing-time rules and the review of user names against scripted server
 * replies. The playing-time component is driven through the event bus: a test dispatches an
 * identity, and the handlers of the fixture catch the result and the verdict. Time passes by
 * skipping the clock, and the number of permission requests shows whether a scheduled check has
 * fired. The name review is called directly and returns its answer.
 */
#include "ScriptedServerTest.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "framework/client/settings/Settings.h"
#include "services/game-layer/compliance/SDKAntiAddiction.h"
#include "services/game-layer/compliance/VeyloContentVerify.h"

using namespace Narvo;
using engine::Clock;

namespace {

constexpr const char* VerifyPath = "/realname_verify.php";
constexpr const char* PermissionPath = "/anti_addiction.php";
constexpr const char* ReviewPath = "/gcs/api/v1/review_client";

class AntiAddictionTest : public ScriptedServerTest {
protected:
    AntiAddictionTest() {
        engine::SceneObject::Create("Compliance").AddComponent<SDK::SDKAntiAddiction>();
        auto& bus = EventManager::Instance();
        // The handlers capture this and write into the fixture, so they must not be called once it
        // is gone.
        bus.Register("RealnameVerifyResult", [this](const EventArgs& args) { _result = args.Get<int>(0); });
        for (const char* event : {"AntiAddiction", "AntiAddictionFailed"})
            bus.Register(event, [this, event] { _verdict = event; });
        Settle();
    }

    // Sends one identity and returns the code it led to. The name holds an accent, a space and an
    // ampersand so that the encoding of the query is put to the test.
    int Verify(std::optional<std::string> reply) {
        Reply(VerifyPath, std::move(reply));
        EventManager::Instance().Dispatch("RealnameVerify", "Zoë &Li", "1101019003");
        Settle();
        // Resets the result, so a later call that gets no answer returns -1 and not the previous
        // code.
        return std::exchange(_result, -1);
    }

    // The server's clock reads 45:30 past the hour.
    void VerifyPermittedMinor() {
        // 38730 seconds are 10:45:30, which leaves the next check about a quarter of an hour away.
        Reply(PermissionPath, R"({"pass":true,"now":38730})");
        EXPECT_EQ(Verify(R"({"valid":true,"is_adult":false})"), 0);
    }

    // Returns the total since the test began, not the checks made during the skipped time. With 0
    // it merely lets pending work finish.
    std::size_t ChecksAfter(double seconds) {
        Clock::Skip(seconds);
        Settle();
        return Requests(PermissionPath).size();
    }

    int _result = -1;
    std::string _verdict;
};

TEST_F(AntiAddictionTest, OnlyAValidReplyIsStoredAndTheIdentityNeverReachesTheLog) {
    // Code 2 means that the server rejected the identity. Code 1 covers replies that decide
    // nothing: a missing is_adult, a text cut short, or no reply.
    EXPECT_EQ(Verify(R"({"valid":false})"), 2);
    EXPECT_EQ(Verify(R"({"valid":true})"), 1);
    EXPECT_EQ(Verify(R"({"id":"1101019003)"), 1);
    EXPECT_EQ(Verify(std::nullopt), 1);
    EXPECT_FALSE(engine::Preferences::HasKey("realname_status"));
    TakeFailures();

    EXPECT_EQ(Verify(R"({"valid":true,"is_adult":true})"), 0);
    // An adult is stored as 2 and a minor as 1. The key is absent until a complete reply has come.
    EXPECT_EQ(engine::Preferences::GetInt("realname_status"), 2);
    // The ampersand must become %26, or the rest of the name would be read as another parameter.
    EXPECT_EQ(Requests(VerifyPath).at(0).Target, "/realname_verify.php?name=Zo%C3%AB%20%26Li&id=1101019003");
    // An adult is never asked about, even after more than an hour.
    EXPECT_EQ(ChecksAfter(4000), 0U);
    // The sum is 0 only if both counts are. "Zo" stands before the accented letter, so it would
    // match the name both raw and encoded.
    EXPECT_EQ(Logged("1101019003") + Logged("Zo"), 0);
}

TEST_F(AntiAddictionTest, AMinorIsCheckedOnceAtTheFullHourUntilRefused) {
    VerifyPermittedMinor();
    // The second verification replaces the check that the first one scheduled. If both were
    // pending, the count would later reach 4 instead of 3.
    VerifyPermittedMinor();
    EXPECT_EQ(engine::Preferences::GetInt("realname_status"), 1);
    Reply(PermissionPath, R"({"pass":false,"now":39600})");
    // The two requests so far come from the two verifications. The scheduled check lands between
    // 898 and 901 seconds, matching 15 minutes counted from minute 45.
    EXPECT_EQ(ChecksAfter(898), 2U);
    EXPECT_EQ(ChecksAfter(3), 3U) << "the replaced check must not fire";
    EXPECT_EQ(_verdict, "AntiAddiction");
    // A refusal schedules no further check.
    EXPECT_EQ(ChecksAfter(4000), 3U);
}

TEST_F(AntiAddictionTest, ComingBackChecksAtOnceInPlaceOfTheScheduledCheck) {
    VerifyPermittedMinor();
    // A reply without pass is neither a permission nor a refusal, so it is announced as
    // AntiAddictionFailed.
    Reply(PermissionPath, "{}");
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    // One request comes from the verification and one from regaining the focus. The later skip of
    // 4000 seconds adds none, so the scheduled check has been dropped.
    EXPECT_EQ(ChecksAfter(0), 2U);
    EXPECT_EQ(_verdict, "AntiAddictionFailed");
    EXPECT_EQ(ChecksAfter(4000), 2U);
    EXPECT_EQ(TakeFailures(), 1);
}

using NameReviewTest = ScriptedServerTest;

TEST_F(NameReviewTest, TheRequestIsSignedOverTheBytesSent) {
    auto& settings = Settings::Current();
    settings.ReviewAppId = "123456";
    settings.ReviewAccessKey = "access";
    settings.ReviewSecretKey = "SECRET";
    // The answer doesn't matter here; the test looks only at the request.
    Reply(ReviewPath, R"({"err_code":5})");
    // The quotes in the name have to be escaped in the body. The signature must cover that escaped
    // text, since those are the bytes sent.
    VeyloContentVerify::VerifyUsername("\"Zoë\"");

    const Request request = Requests(ReviewPath).at(0);
    EXPECT_EQ(request.Body,
              R"({"app_id":"123456","appid_src":0,"scene_type":1204,"cc_type":1,"msg_id":"0","send_ts_sec":1767225600,)"
              R"("content_list":[{"content_id":"0","content_type":1,"content":"\"Zoë\""}]})");
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/json;charset=utf-8");
    // The time in the header equals send_ts_sec in the body. The signature is a fixed text, so a
    // change to as little as the order of members in the body would show here.
    EXPECT_EQ(request.Headers.at("Agw-Auth"),
              "auth-v1/access/1767225600/100/3cfd76f783177443415806e53df7e7448be397e86eaa69b8b6890daa7be70d92");
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(NameReviewTest, OnlyAClearAnswerAcceptsOrRejects) {
    using enum VeyloContentVerify::Result;
    // An empty word list accepts, and a listed word or suggestion code 1 rejects. The rest decide
    // nothing: an error code outweighs an empty word list, and an empty review_details or a null
    // list is not taken for a clean one.
    const std::pair<std::optional<std::string>, VeyloContentVerify::Result> cases[] = {
        {R"({"data":{"result":{"review_details":[{"word_match_list":[]}]}}})", Valid},
        {R"({"data":{"result":{"review_details":[{"word_match_list":["x"]}]}}})", Invalid},
        {R"({"data":{"result":{"suggestion":{"suggestion_code":1}}}})", Invalid},
        {R"({"err_code":5,"data":{"result":{"review_details":[{"word_match_list":[]}]}}})", Error},
        {R"({"data":{"result":{"review_details":[]}}})", Error},
        {R"({"data":{"result":{"review_details":[{"word_match_list":null}]}}})", Error},
        {"<html>", Error},
        {std::nullopt, Error},
    };
    for (const auto& [reply, verdict] : cases) {
        Reply(ReviewPath, reply);
        EXPECT_EQ(VeyloContentVerify::VerifyUsername("ann"), verdict) << reply.value_or("no reply");
    }
    // Five of the cases end in Error, but only three of them log this message.
    EXPECT_EQ(Logged("VerifyUsername failed: "), 3);
    TakeFailures();
}

}  // namespace
