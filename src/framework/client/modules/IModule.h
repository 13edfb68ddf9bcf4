#pragma once

#include <any>

namespace Narvo::Client {

// A long-lived service that the module engine creates, updates every frame and destroys.
class IModule {
public:
    virtual ~IModule() = default;
    // The parameter is empty when the creator gave none.
    virtual void OnCreate(const std::any& /*createParam*/) {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
};

}  // namespace Narvo::Client
