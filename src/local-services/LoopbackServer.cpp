#include "local-services/LoopbackServer.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t WorkerCount = 4;

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
    : _server(std::make_unique<httplib::Server>()) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // An idle connection would hold a worker, and hold up quitting.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    // The library's default would let another program listen on the same port.
    _server->set_socket_options([](socket_t) {});
    addRoutes(*_server);

    const int port = _server->bind_to_any_port(Loopback);
    if (port <= 0) throw std::runtime_error("There is no free port on the loopback interface");
    _url = fmt::format("http://{}:{}", Loopback, port);

    _listener = std::thread([this] {
        _server->listen_after_bind();
        _ended = true;
    });
    // A server ignores stop() until it runs.
    while (!_server->is_running() && !_ended) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    _listener.join();
}
