/*
 * Gathers facts about the build, its environment, the log and the locale into one text, and shows
 * it when the panel opens. One button closes the panel, the other uploads the log.
 */
#include "ui/shell/developer/DebugUI.h"

#include "engine/Application.h"
#include "engine/Strings.h"
#include "framework/client/Platform.h"
#include "framework/client/log/Logger.h"
#include "framework/client/settings/Environment.h"
#include "framework/core/text/StringUtils.h"
#include "services/game-layer/startup/SDKLocation.h"

using Narvo::Environment;
using Narvo::Logger;
using Narvo::Core::StringUtils::ToText;

namespace {

// Turns a switch into text so that it fits the string pairs below; the fallback is what shows for
// a key that isn't set.
std::string Flag(const std::string& key, bool fallback) {
    return ToText(Environment::GetValue(key, fallback));
}

// Reads every value anew on each call, so the log size is that of the moment of opening.
std::string Diagnostics() {
    const std::pair<std::string, std::string> facts[]{
        {"Major Version", engine::Application::Info().Version},
        {"Minor Version", Environment::GetValue("minor_version", "")},
        {"Channel Id", Environment::GetValue("channel_id", "unknown")},
        {"Platform", Environment::GetValue("platform", "unknown")},
        {"Debug Model", Flag("enable_debug_model", false)},
        {"Narvo Release", Flag("narvo_release", true)},
        {"Log Path", Logger::GetLogPath()},
        {"Log Size", std::to_string(Logger::Instance().GetLogSize())},
        {"SDKs", engine::Strings::Join(Environment::GetContainKeys("sdk_"), ",")},
        {"Country Code", Narvo::SDK::SDKLocation::Instance().CountryCode()},
        {"System Language", Narvo::Platform::GetSystemLanguage()},
    };
    // Gives one line for each fact in the order above, such as "Channel Id: unknown" when no
    // channel is set, and then the environment data as it comes.
    std::string text;
    for (const auto& [label, value] : facts) text += label + ": " + value + "\n";
    return text + Environment::GetEnvironmentData();
}

}  // namespace

void DebugUI::AddListeners() {
    CloseOnTap(ConfirmButton, NoSound);
    OnTap(
        UploadButton, [] { Logger::Instance().UploadLog(false); }, NoSound);
}

void DebugUI::OnPropertiesSet() {
    // The text is a snapshot and doesn't follow changes while the panel stays open.
    DescText->SetText(Diagnostics());
}
