#include "ScriptedServerTest.h"

#include <httplib.h>

#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"

ScriptedServerTest::ScriptedServerTest()
    : _server([this](httplib::Server& server) {
          const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
              const auto body = Answer(
                  request.path, {request.target, request.body, {request.headers.begin(), request.headers.end()}});
              response.status = body ? 200 : 500;
              response.set_content(body.value_or(""), "application/json");
          };
          server.Get(".*", handle).Post(".*", handle);
      }) {
    auto& settings = Narvo::Settings::Current();
    settings.UseLocalServices(_server.Url(), SignKey);
    settings.AccountHost = settings.WebSiteHost = settings.ReviewHost = _server.Url();
    Narvo::Client::ProjectConfig::SetConfig("narvo_app_event_url", _server.Url() + "/collect");
    Narvo::Client::ProjectConfig::SetConfig("game_id", 7);
}

void ScriptedServerTest::Reply(const std::string& path, std::optional<std::string> body) {
    ReplyBy(path, [body](const Request&) { return body; });
}

void ScriptedServerTest::ReplyBy(const std::string& path, Script script) {
    const std::scoped_lock hold(_lock);
    _scripts[path] = std::move(script);
}

std::vector<ScriptedServerTest::Request> ScriptedServerTest::Requests(const std::string& path) {
    const std::scoped_lock hold(_lock);
    return _requests[path];
}

std::string ScriptedServerTest::LastBody(const std::string& path) {
    const auto requests = Requests(path);
    return requests.empty() ? "no request" : requests.back().Body;
}

std::optional<std::string> ScriptedServerTest::Answer(const std::string& path, const Request& request) {
    const std::scoped_lock hold(_lock);
    _requests[path].push_back(request);
    const auto script = _scripts.find(path);
    return script == _scripts.end() ? "{}" : script->second(request);
}
