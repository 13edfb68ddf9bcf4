#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Narvo::SDK {

// What the services need from the game above them. The application fills it in at start-up.
struct GameLink {
    // The account that owns the career slots; none until they are loaded.
    static inline std::function<std::optional<std::string>()> AccountId = [] { return std::optional<std::string>(); };

    // Receives the code that the loading screen shows when start-up fails.
    static inline std::function<void(const std::string&)> SetNetworkErrorReason = [](const std::string&) {};
};

}  // namespace Narvo::SDK
