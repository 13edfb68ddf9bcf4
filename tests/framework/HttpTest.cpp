#include "engine/Http.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Strings.h"
#include "framework/client/EventManager.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/http/NarvoHttpService.h"
#include "framework/client/log/LogService.h"
#include "framework/client/log/Logger.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/modules/TimeAdjustService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/core/http/HttpUtils.h"
#include "framework/core/time/TimeUtils.h"
#include "support/FrameworkTest.h"
#include "support/TestServer.h"

using namespace engine;
using namespace Narvo;
using namespace std::chrono_literals;
using Core::HttpUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* SignKey = "0123456789abcdef";

class HttpTest : public FrameworkTest {
protected:
    HttpTest() { Settings::Current().UseLocalServices(server.Url(), SignKey); }

    // The reply's text, or nothing for a failure.
    std::optional<std::string> Get(const std::string& url) {
        const CompletionSource<std::optional<std::string>> done;
        HttpService::Instance().AsyncGet(
            url, [done](bool ok, const auto& text) { done.SetResult(ok ? std::optional(text) : std::nullopt); });
        return FrameLoop::Await(done.GetTask());
    }

    static Json Signed(const std::string& url, Json data = Json::object()) {
        return FrameLoop::Await(NarvoHttpService::Instance().AsyncRequest(url, data));
    }

    static std::string LogText() { return Files::Read(Logger::GetLogPath()).value(); }

    TestServer server;
};

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

struct Account {
    std::optional<int> Code;
    std::string AccountId;

    static constexpr auto Fields = std::tuple{Field{"Code", &Account::Code}, Field{"AccountId", &Account::AccountId}};
};

}  // namespace

TEST_F(HttpTest, TheWholeFrameworkRunsWithoutAWindow) {
    server.Route("/sign", [](const httplib::Request& request, httplib::Response& response) {
        const Json envelope = Json::parse(request.body);
        const bool genuine =
            envelope["sign"] == Strings::ToHex(Crypto::Md5(envelope["json"].get<std::string>() + SignKey));
        response.body = genuine ? R"({"state":0})" : R"({"state":1})";
    });
    server.Stall("/slow");

    // Each link starts the next: game bus, typed bus, timer, signed request.
    std::vector<std::string> steps;
    Json reply;
    const double start = Clock::RealTime();
    EventManager::Instance().Register("Start", [&] {
        steps.push_back("game bus");
        Client::EventManager::Instance().PostMessage(Client::NetworkErrorEvent());
    });
    Client::EventManager::Instance().AddListener<Client::NetworkErrorEvent>([&] {
        steps.push_back("typed bus");
        Client::DelayTaskService::Instance().AddTask(30, [&] {
            Core::Log::Info("The timer fired");
            NarvoHttpService::Instance().Request(server.Url("/sign"), R"({"name":"Zoë"})",
                                                 [&](auto json) { reply = json; });
        });
    });
    EventManager::Instance().Dispatch("Start");
    ASSERT_TRUE(FrameLoop::RunUntil([&] { return !reply.is_null(); }));
    EXPECT_THAT(steps, ElementsAre("game bus", "typed bus"));
    EXPECT_NEAR(Clock::RealTime() - start, 30, 0.1);
    EXPECT_EQ(reply["state"], 0);
    EXPECT_FALSE(server.Last().has_header("Content-Type"));

    const Json refused = Signed(TestServer::DeadUrl("/sign"));
    EXPECT_EQ(refused["state"], -1);
    EXPECT_THAT(refused["message"].get<std::string>(), HasSubstr("Request Failed!"));
    std::optional<bool> answered;
    HttpService::Instance().AsyncPost(
        server.Url("/slow"), "body", [&](bool ok, auto&) { answered = ok; }, 1);
    FrameLoop::RunFrame();
    EXPECT_EQ(answered, false);

    EXPECT_THAT(LogText(), HasSubstr(" Log The timer fired\n"));
    EXPECT_THAT(LogText(), HasSubstr("/sign Error: Couldn't connect"));
    EXPECT_THAT(LogText(), HasSubstr("/slow Response Error: Timeout"));
    EXPECT_THAT(LogText(), Not(HasSubstr(SignKey)));
}

TEST_F(HttpTest, WaitingFramesDeliverInTheOrderSent) {
    server.Stall("/first");
    server.Route("/second", [&](const auto&, auto&) {
        std::this_thread::sleep_for(20ms);
        server.Release();
    });
    std::vector<std::string> order;
    for (const std::string path : {"/first", "/second", "/missing"}) {
        Http::Send({.Url = server.Url(path)}, [&order, path](auto) { order.push_back(path); });
    }
    FrameLoop::RunFrame();
    EXPECT_THAT(order, ElementsAre("/first", "/second", "/missing"));
}

TEST_F(HttpTest, OrdinaryFramesGoOnAndCancellingDoesNotWait) {
    Http::SetFramesWait(false);
    server.Stall("/slow");
    server.Reply("/quick", "hello");
    std::string body;
    Http::Send({.Url = server.Url("/slow"), .Timeout = 1h},
               [](auto) { ADD_FAILURE() << "a cancelled request came back"; });
    Http::Send({.Url = server.Url("/quick")}, [&](auto response) { body = response.Body; });
    while (Http::PendingCount() > 1) FrameLoop::RunFrame();
    EXPECT_EQ(body, "hello");

    Http::CancelAll();
    Http::SetFramesWait(true);
    EXPECT_EQ(Get(server.Url("/quick")), "hello");
}

TEST_F(HttpTest, AwaitingTheAnswersLeavesTheirCallbacksToTheNextFrame) {
    Http::SetFramesWait(false);
    server.Reply("/quick", "hello");
    std::string body;
    Http::Send({.Url = server.Url("/quick")}, [&](auto response) { body = response.Body; });
    Http::AwaitResponses();
    EXPECT_EQ(body, "");
    EXPECT_EQ(Http::PendingCount(), 1u);
    // A frame that does not wait now finds the answer in.
    FrameLoop::RunFrame();
    EXPECT_EQ(body, "hello");
    Http::SetFramesWait(true);
}

TEST(HttpDeathTest, TheProgramEndsWithoutWaitingForItsRequests) {
    const auto quitDuringARequest = [] {
        TestServer server;
        server.Stall("/slow");
        Http::Send({.Url = server.Url("/slow"), .Timeout = 1h}, [](auto) {});
        while (server.Requests().empty()) std::this_thread::yield();
        std::exit(0);
    };
    EXPECT_EXIT(quitDuringARequest(), testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, TheTransportRefusesWhatIsUnsafe) {
    const std::vector<HttpRequest> refused{{.Url = "file:///etc/passwd"},
                                           {.Url = "/simple_time.php"},
                                           {.Url = "127.0.0.1/x"},
                                           {.Url = server.Url(), .Headers = {"no colon"}},
                                           {.Url = server.Url(), .Headers = {"A: b\r\nC: d"}},
                                           {.Url = server.Url(), .Timeout = 0s}};
    for (const auto& request : refused) EXPECT_THROW(Http::SendAndWait(request), std::invalid_argument) << request.Url;

    server.Reply("/away", "", 302, {{"Location", "file:///etc/passwd"}});
    EXPECT_FALSE(Http::SendAndWait({.Url = server.Url("/away")}).HasReply());
    server.Reply("/big", std::string(100, 'x'));
    EXPECT_EQ(Http::SendAndWait({.Url = server.Url("/big"), .MaxReplySize = 99}).Error, "The reply is too large");

    const TestServer impostor(SelfSignedServer());
    EXPECT_THAT(Http::SendAndWait({.Url = impostor.Url("/", "https")}).Error, HasSubstr("certificate"));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpTest, LoopbackIgnoresTheProxy) {
    setenv("http_proxy", TestServer::DeadUrl().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    server.Reply("/", "direct");
    EXPECT_EQ(Get(server.Url("/")), "direct");
}

TEST_F(HttpTest, ABlockingPostSendsExactlyWhatItIsGiven) {
    server.Reply("/review", "fine");
    std::string response;
    const std::string body("a\0b", 3);
    ASSERT_TRUE(HttpService::Instance().Post(server.Url("/review"), "application/json;charset=utf-8", {"X-Key: 7"},
                                             body, response));
    EXPECT_EQ(response, "fine");
    EXPECT_EQ(server.Last().body, body);
    EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(server.Last().get_header_value("X-Key"), "7");

    EXPECT_FALSE(HttpService::Instance().Post(server.Url("/missing"), "", response));
    EXPECT_EQ(response, "");
    EXPECT_EQ(server.Last().get_header_value("Content-Length"), "0");
}

TEST_F(HttpTest, RepliesAreDecodedByTheirContentEncoding) {
    server.Reply("/latin", "caf\xE9", 200, {{"Content-Encoding", "iso-8859-1"}});
    server.Reply("/packed", "x", 200, {{"Content-Encoding", "gzip"}});
    EXPECT_EQ(Get(server.Url("/latin")), "café");
    EXPECT_EQ(Get(server.Url("/packed")), std::nullopt);
}

TEST_F(HttpTest, FailureLinesLeaveOutTheQuery) {
    const std::string query = "?name=Jane&id=110101";
    std::string response;
    EXPECT_FALSE(HttpService::Instance().Get(server.Url("/verify") + query, response));
    EXPECT_EQ(Get(server.Url("/verify") + query), std::nullopt);
    int calledAtOnce = 0;
    HttpService::Instance().AsyncGet("ftp://host/verify" + query, [&](bool ok, auto&) { calledAtOnce += !ok; });

    EXPECT_EQ(calledAtOnce, 1);
    EXPECT_EQ(Logged("/verify "), 3);
    EXPECT_EQ(Logged("Jane"), 0);
}

TEST_F(HttpTest, SignedRequestsAddThePackageNameOnce) {
    server.Reply("/event", R"({"state":1,"more":true})");
    const auto sentText = [&] { return Json::parse(server.Last().body)["json"]; };
    EXPECT_EQ(Signed(server.Url("/event"), {{"a", 1}})["more"], true);
    EXPECT_EQ(sentText(), R"({"a":1,"package_name":")" + Application::Info().Identifier + "\"}");

    OrderedMap<std::string, Json> data{{"package_name", "mine"}, {"b", 2}};
    NarvoHttpService::Instance().Request(server.Url("/event"), data, [](auto) {});
    FrameLoop::RunFrame();
    EXPECT_EQ(sentText(), R"({"package_name":"mine","b":2})");
}

TEST_F(HttpTest, UnusableRepliesBecomeFailureValues) {
    server.Reply("/text", "<html>");
    server.Reply("/array", "[1]");
    server.Reply("/error", "{}", 500);
    for (const char* path : {"/text", "/array", "/error"}) EXPECT_EQ(Signed(server.Url(path))["state"], -1) << path;

    const auto dataSign = [&](const char* path) {
        return FrameLoop::Await(NarvoHttpService::Instance().SyncRequest(server.Url(path), "{}"));
    };
    EXPECT_EQ(dataSign("/text")["State"], -1);
    EXPECT_TRUE(dataSign("/array").is_null());
    EXPECT_EQ(ToJsonText(dataSign("/error")), R"({"State":-1,"Message":"Result Is False"})");
    EXPECT_EQ(server.Last().body,
              R"({"Data":"{}","Sign":")" + Strings::ToHex(Crypto::Md5(std::string("{}") + SignKey)) + "\"}");
}

TEST_F(HttpTest, ACallbackThatThrowsIsCalledOnce) {
    server.Reply("/event", "{}");
    int calls = 0;
    NarvoHttpService::Instance().Request(server.Url("/event"), "{}", [&](auto) {
        ++calls;
        throw std::runtime_error("oops");
    });
    FrameLoop::RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(HttpTest, TheCoreClientEscapesItsQueryAndNeverThrows) {
    server.Reply("/get", "caf\xE9", 200,
                 {{"X-Tag", "a"}, {"X-Tag", "b"}, {"Content-Type", "text/plain; charset=\"latin1\""}});
    const auto result = FrameLoop::Await(HttpUtils::GetAsync(server.Url("/get"), {{"a", "1&b=2"}, {"é", ""}}));
    EXPECT_EQ(server.Last().target, "/get?a=1%26b%3D2&%C3%A9=");
    EXPECT_EQ(result->ReadAsStringAsync().Result(), "café");
    EXPECT_THAT(result->Headers().at("X-Tag"), ElementsAre("a", "b"));
    EXPECT_FALSE(result->Headers().contains("Content-Type"));

    const auto missing = FrameLoop::Await(HttpUtils::GetAsync(server.Url("/missing")));
    EXPECT_EQ(missing->StatusCode(), 404);
    EXPECT_EQ(missing->ReadAsBytesAsync().Result(), std::nullopt);
    EXPECT_EQ(TakeFailures(), 0);

    for (const auto& failed :
         {HttpUtils::GetAsync(TestServer::DeadUrl()), HttpUtils::GetAsync(server.Url("/get"), {}, 0),
          HttpUtils::PostDataAsync(server.Url("/get"), "", "not a type")}) {
        EXPECT_EQ(FrameLoop::Await(failed)->StatusCode(), 500);
    }
    EXPECT_EQ(TakeFailures(), 3);
}

TEST_F(HttpTest, TypedApiCallsFailWhereUntypedOnesGiveNull) {
    server.Reply("/login", R"({"Code":0,"accountId":"7"})");
    server.Reply("/null", "null");
    const Json args{{"GameId", 1}};
    const Account account = FrameLoop::Await(HttpUtils::RequestApiAsync<Account>(server.Url("/login"), args));
    EXPECT_EQ(account.Code, 0);
    EXPECT_EQ(account.AccountId, "7");
    EXPECT_EQ(server.Last().body, R"({"GameId":1})");

    for (const char* path : {"/missing", "/null"}) {
        EXPECT_TRUE(FrameLoop::Await(HttpUtils::RequestApiAsync(server.Url(path), args)).is_null());
        EXPECT_THROW(FrameLoop::Await(HttpUtils::RequestApiAsync<Account>(server.Url(path), args)), std::runtime_error);
    }

    FrameLoop::Await(HttpUtils::SendChatWebhookMsg(server.Url("/hook"), "a\"b\n"));
    EXPECT_EQ(server.Last().body, R"({"msg_type":"text","content":{"text":"a\"b\n"}})");
    EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/json");
}

TEST_F(HttpTest, ServerTimeIsReadAtOnceAndEveryTwoMinutes) {
    const auto offset = [] { return Core::TimeUtils::NowMs() - Clock::UnixMs(); };
    server.Reply("/simple_time.php", fmt::format(" {}\n", Clock::UnixMs() - 5000));
    Client::Engine::CreateModule<Client::TimeAdjustService>(
        Client::TimeAdjustService::CreateParam{Settings::Current().ServerTimeUrl()});
    FrameLoop::RunFor(110);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_NEAR(offset(), -5000, 100);

    for (const char* nonsense : {"soon", "9223372036854775807"}) {
        server.Reply("/simple_time.php", nonsense);
        FrameLoop::RunFor(120);
        EXPECT_EQ(TakeFailures(), 1);
        EXPECT_NEAR(offset(), -5000, 100);
    }
}

TEST_F(HttpTest, TheLogIsUploadedAtMostEverySixSeconds) {
    setenv("LC_ALL", "C", 1);
    server.Reply("/api/upload.php", "");
    Environment::SetValue("channel_id", "a&b");
    Logger::AccountIdSource = [] { return "42"; };
    const std::string before = LogText();

    Logger::Instance().UploadLog();
    FrameLoop::RunFor(5);
    Logger::Instance().UploadLog();
    FrameLoop::RunFor(1.1);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Last().body, before);
    EXPECT_EQ(server.Last().target, "/api/upload.php?game=Dugout&channel_id=a%26b&platform=unknown&version=" +
                                        Application::Info().Version + "&country=unknown&language=&account_id=42");

    server.Reply("/api/upload.php", "", 500);
    Logger::Instance().UploadLog(true);
    FrameLoop::RunFrame();
    EXPECT_EQ(server.Last().get_param_value("account_id"), "999_9999_99999");
    EXPECT_EQ(Logged("Upload Log result: True"), 1);
    EXPECT_EQ(Logged("Upload Log result: False"), 1);
    EXPECT_EQ(Logged(server.Url()), 0);
}
