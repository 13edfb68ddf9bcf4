/*
 * Turns a test's scripts into routes of a local HTTP server and reads back what that server has
 * recorded. The constructor writes the server's address into the settings, so it has to run before
 * the services start.
 */
#include "ScriptedServerTest.h"

#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "support/TestServer.h"

namespace {

// An empty text is still an answer with status 200; only a missing body gives 500.
void Answer(httplib::Response& response, const std::optional<std::string>& body) {
    response.status = body ? 200 : 500;
    response.set_content(body.value_or(""), "application/json");
}

}  // namespace

ScriptedServerTest::Request::Request(const httplib::Request& request)
    : Target(request.target), Body(request.body), Headers(request.headers.begin(), request.headers.end()) {}

ScriptedServerTest::ScriptedServerTest() : _server(std::make_unique<TestServer>()) {
    // Covers the paths without a script, so requests that a test doesn't care about still get a
    // readable answer.
    _server->RouteOthers([](const auto&, auto& response) { Answer(response, "{}"); });
    auto& settings = Narvo::Settings::Current();
    settings.UseLocalServices(_server->Url(), SignKey);
    settings.AccountHost = settings.WebSiteHost = settings.ReviewHost = _server->Url();
    Narvo::Client::ProjectConfig::SetConfig("narvo_app_event_url", _server->Url() + "/collect");
    Narvo::Client::ProjectConfig::SetConfig("game_id", 7);
}

// Defined here because unique_ptr needs the complete TestServer to delete it, and the header only
// declares that class.
ScriptedServerTest::~ScriptedServerTest() = default;

void ScriptedServerTest::Reply(const std::string& path, std::optional<std::string> body) {
    // The body is captured by value, since the route is used long after this call has returned.
    ReplyBy(path, [body](const Request&) { return body; });
}

void ScriptedServerTest::ReplyBy(const std::string& path, Script script) {
    _server->Route(path, [script](const auto& request, auto& response) { Answer(response, script(Request(request))); });
}

std::vector<ScriptedServerTest::Request> ScriptedServerTest::Requests(const std::string& path) {
    std::vector<Request> requests;
    for (const auto& request : _server->Requests()) {
        // path is without the query, so a request is found whatever its parameters. Target keeps
        // them for tests that check them.
        if (request.path == path) requests.emplace_back(request);
    }
    return requests;
}

std::string ScriptedServerTest::LastBody(const std::string& path) {
    const auto requests = Requests(path);
    return requests.empty() ? "no request" : requests.back().Body;
}
