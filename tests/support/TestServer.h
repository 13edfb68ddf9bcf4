/*
 * Serves HTTP on a free loopback port from a thread of its own, so that client code can be tested
 * over a real socket. Requests that arrive pass through Answer, which records them and then runs
 * the handler set for their path. The test's thread and the server's share the routes and the
 * record under one lock, and a separate flag holds back stalled answers.
 */
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// A real HTTP server on loopback that records what it is asked. Set its routes before sending to it.
class TestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)), _port(_server->bind_to_any_port("127.0.0.1")) {
        const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
        // One request per connection, so no idle connection is kept open that stopping would have
        // to wait for.
        _server->set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The server's own routing takes any path, and Answer picks the handler, so routes can
        // still change while it listens.
        _server->Get(".*", answer).Post(".*", answer);
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~TestServer() {
        // A handler still stalled would keep the server's thread from ending, and the join below
        // would hang.
        Release();
        _server->stop();
        _thread.join();
    }

    std::string Url(const std::string& path = "", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

    // An address at which nobody listens any more.
    static std::string DeadUrl(const std::string& path = "") { return TestServer().Url(path); }

    void Route(const std::string& path, Handler handler) {
        const std::scoped_lock hold(_lock);
        _routes[path] = std::move(handler);
    }

    // Answers the paths without a route, in place of status 404.
    void RouteOthers(Handler handler) {
        const std::scoped_lock hold(_lock);
        _otherwise = std::move(handler);
    }

    void Reply(const std::string& path, std::string body, int status = 200, httplib::Headers headers = {}) {
        Route(path, [=](const auto&, auto& response) {
            response.status = status;
            response.headers = headers;
            response.body = body;
        });
    }

    // Requests to that path get no answer until Release.
    void Stall(const std::string& path) {
        // Returns at once when Release has already been called, and the request then gets an empty
        // 200.
        Route(path, [this](const auto&, auto&) { _released.wait(false); });
    }

    void Release() {
        _released = true;
        _released.notify_all();
    }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock hold(_lock);
        return _requests;
    }
    // With no requests the index wraps round, and at() throws std::out_of_range.
    httplib::Request Last() const { return Requests().at(Requests().size() - 1); }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock hold(_lock);
        _requests.push_back(request);
        // Copied, so that it can run without the lock: a stalled handler would otherwise block
        // Requests and Route as well.
        const Handler handler = _routes.contains(request.path) ? _routes.at(request.path) : _otherwise;
        hold.unlock();
        // Set before the handler runs, so that the handler can replace it, as Reply does.
        response.status = handler ? 200 : 404;
        if (handler) handler(request, response);
    }

    // Declared before the port, whose initialiser binds this server.
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::thread _thread;
    std::atomic<bool> _released = false;
    mutable std::mutex _lock;
    std::map<std::string, Handler> _routes;
    Handler _otherwise;
    std::vector<httplib::Request> _requests;
};
