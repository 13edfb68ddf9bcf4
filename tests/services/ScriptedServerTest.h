#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ServicesTest.h"

class TestServer;
namespace httplib {
struct Request;
}

// The base of fixtures whose hosts all point at one server that records each request and answers as the test says.
class ScriptedServerTest : public ServicesTest {
protected:
    static constexpr const char* SignKey = "0123456789abcdef";

    struct Request {
        explicit Request(const httplib::Request& request);

        std::string Target;  // the path with its query, as sent
        std::string Body;
        std::map<std::string, std::string> Headers;
    };

    // No reply body means status 500.
    using Script = std::function<std::optional<std::string>(const Request&)>;

    ScriptedServerTest();
    ~ScriptedServerTest() override;

    // A path without a script is answered with "{}".
    void Reply(const std::string& path, std::optional<std::string> body);
    void ReplyBy(const std::string& path, Script script);

    std::vector<Request> Requests(const std::string& path);
    // The body of the latest request, or "no request".
    std::string LastBody(const std::string& path);

    // Runs frames until replies, and the events that they cause, have been delivered.
    static void Settle() { engine::FrameLoop::RunFrames(6); }

private:
    std::unique_ptr<TestServer> _server;
};
