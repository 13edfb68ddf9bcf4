/*
 * Answers questions about the device from the environment variables, the C library's locale data
 * and engine::Application. The locale name feeds GetSystemLanguage, which feeds GetCountryCode,
 * whose result GetCountryName uses as its fallback. Features without a desktop counterpart return
 * fixed values or do nothing.
 */
#include "framework/client/Platform.h"

#include <cstdlib>

#include <langinfo.h>
#include <locale.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace Narvo::Platform {
namespace {

constexpr const char* SignInReceiverName = "NativeManager";

// Such as "en_US.UTF-8".
std::string LocaleName() {
    // In the order of precedence that POSIX gives these variables; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

std::string GetSystemLanguage() {
    const std::string locale = LocaleName();
    // "en_US.UTF-8" becomes "en_US" and then "en-US"; "C.UTF-8" becomes "C", which names no
    // language and gives an empty string.
    const std::string tag = locale.substr(0, locale.find_first_of(".@"));
    return tag == "C" || tag == "POSIX" ? "" : engine::Strings::ReplaceAll(tag, "_", "-");
}

std::string GetCountryCode() {
    const auto parts = engine::Strings::Split(GetSystemLanguage(), '-');
    return parts.size() > 1 ? parts[1] : "";
}

std::string GetSimCountryCode() {
    return "";
}

// The code stands in where the locale's data is not installed.
std::string GetCountryName() {
    std::string code = GetCountryCode();
    const locale_t locale = code.empty() ? nullptr : newlocale(LC_IDENTIFICATION_MASK, LocaleName().c_str(), nullptr);
    if (!locale) return code;
    // Copied into a string before freelocale, because the returned pointer belongs to the locale
    // object.
    std::string name = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
    freelocale(locale);
    return name;
}

std::string GetPackageName() {
    return engine::Application::Info().Identifier;
}

std::string GetDeviceId() {
    return engine::Application::DeviceId();
}

bool HasExternalStoragePermission() {
    return false;
}

std::string GetExternalStorageDirectory() {
    return "";
}

void RequestExternalStoragePermission() {}

std::string GetIDFA() {
    return "null";
}

void RequireIDFA() {}

int GetIDFAAuthorizationStatus() {
    return 0;
}

void JumpToIDFASetting() {}

void InitGoogleSign() {
    static bool isNativeManagerInit = false;
    engine::Log::Info("Platform InitGoogleSign");
    if (isNativeManagerInit) return;
    engine::Log::Info("Platform Google NativeManager");
    engine::Log::Info("Platform InitGoogleSign {}", SignInReceiverName);
    auto& receiver = engine::SceneObject::Create(SignInReceiverName);
    // AddSignInReceiver must be set before the first call: the flag below makes later calls return
    // early, so the component would not be added afterwards.
    if (AddSignInReceiver) AddSignInReceiver(receiver);
    receiver.KeepAcrossScenes();
    isNativeManagerInit = true;
}

void GoogleSignLogin() {
    engine::Log::Info("Platform GoogleSignLogin");
    engine::Log::Warning("Google sign-in is not available on this device");
}

}  // namespace Narvo::Platform
