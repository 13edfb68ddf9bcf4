#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// An HTTP server on a free port of 127.0.0.1. It answers on threads of its own for as long as it lives.
class LoopbackServer {
public:
    // Returns once the server is listening. Throws when no port can be had.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
    ~LoopbackServer();

    // "http://127.0.0.1:port"
    const std::string& Url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::atomic<bool> _ended = false;
    std::thread _listener;
};
