/*
 * Packs text into the form of the environment resource, loads that resource, and sets the values
 * that the build fixes. Loading happens at creation and Run comes later, so the values set in Run
 * replace those the resource gave for the same keys.
 */
#include "services/game-layer/startup/SDKGlobalInfo.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/SerializeManager.h"
#include "framework/core/crypto/DesEncryptor.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

// Works from the inside out: serializer, DES, then Base64. A reader has to undo the layers in
// reverse order with the same key.
std::string SDKGlobalInfo::EncryEnvironData(const std::string& objectText) {
    const std::string inner = JsonEncyptSerializer().Serialize(objectText);
    return engine::Crypto::ToBase64(DesEncryptor::Encrypt(inner, Settings::Current().DesKey));
}

void SDKGlobalInfo::LoadEnvironment() {
    try {
        Environment::LoadResource();
    } catch (const std::exception& error) {
        // A resource that fails to load is only logged, and start-up goes on without its values.
        Log::Failure(fmt::format("LoadEnvironment Catch Exception: {}", error.what()));
    }
    Log::Warning("===== SDKGlobalInfo LoadEnvironment end ============= ");
}

void SDKGlobalInfo::Run(TaskExecutor& parent) {
    Log::Warning("SDKGlobalInfo Run");
    Environment::SetValue("sdk_global_info", true);
    Environment::SetValue("platform", engine::Application::Info().Platform);
    Environment::SetValue("narvo_release", true);
    for (const auto& [dispatcher, enabled] : AppEventDic) Environment::SetValue(dispatcher, enabled);
    parent.OnChildTaskCompleted();
}

}  // namespace Narvo::SDK
