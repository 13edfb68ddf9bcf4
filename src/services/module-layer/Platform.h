#pragma once

#include <string>

#include "engine/Application.h"
#include "framework/client/Platform.h"

namespace Narvo::Client::Platforms {

// What the module layer asks of the host. The answers are those of the framework's bridge.
class Platform {
public:
    static std::string GetSystemLanguage() { return ::Narvo::Platform::GetSystemLanguage(); }
    static std::string GetCountryCode() { return ::Narvo::Platform::GetCountryCode(); }
    static std::string GetSimCountryCode() { return ::Narvo::Platform::GetSimCountryCode(); }
    static std::string GetCountryName() { return ::Narvo::Platform::GetCountryName(); }
    static std::string GetDeviceId() { return engine::Application::DeviceId(); }

    // The desktop has no advertising id, and so nothing to ask leave for.
    static void RequireIDFA() {}
    static void JumpToIDFASetting() {}
    static int GetIDFAAuthorizationStatus() { return 0; }
    static std::string GetIDFA() { return "null"; }
};

}  // namespace Narvo::Client::Platforms
