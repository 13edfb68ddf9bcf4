#pragma once

namespace Narvo::Core {

// The base of values that a caller hands to a service and gets back in its callback.
struct IUserData {
    virtual ~IUserData() = default;
};

}  // namespace Narvo::Core
