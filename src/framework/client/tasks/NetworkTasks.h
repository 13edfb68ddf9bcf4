#pragma once

#include <string>
#include <utility>

#include "framework/core/TaskExecutor.h"

namespace Narvo::Client {

// A start-up step that asks a web address up to four times, two seconds apart. When all attempts fail it sends a
// NetworkErrorEvent and gives false. Needs the retry service and the typed bus.
class NetworkTask : public Core::ITask {
public:
    int Order() const override { return _order; }
    engine::Task<bool> Run() override;

protected:
    using Attempt = engine::Task<bool> (*)(std::string url);

    NetworkTask(int order, std::string url, Attempt attempt) : _order(order), _url(std::move(url)), _attempt(attempt) {}

private:
    int _order;
    std::string _url;
    Attempt _attempt;
};

// Fetches the project's settings and lays them over the packed ones.
class RequestRemoteProjectConfig : public NetworkTask {
public:
    RequestRemoteProjectConfig(int order, std::string url);
};

// Tests that an address answers.
class RequireNetwork : public NetworkTask {
public:
    RequireNetwork(int order, std::string url);
};

}  // namespace Narvo::Client
