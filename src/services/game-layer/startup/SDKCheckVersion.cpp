/*
 * Compares the running version with two thresholds from the environment, then either lets the
 * start-up chain go on or pauses it behind a dialog. The dialogs are drawn elsewhere: Prompt
 * dispatches an event to show one, and the player's answer comes back through the events
 * registered in WhenStarted. Only an answer to the optional offer moves the chain on again.
 */
#include "services/game-layer/startup/SDKCheckVersion.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/log/Logger.h"
#include "framework/client/settings/Environment.h"
#include "framework/core/Utils.h"
#include "services/GameLink.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

namespace {

// A key that is not set counts as version 0.0.0, so a missing threshold makes no one update.
int Threshold(const char* key) {
    return Utils::VersionToInt(Environment::GetValue(key, "0.0.0"));
}

void OpenUpdatePage(const char* urlKey, const char* errorWhenEmpty) {
    const std::string url = Environment::GetValue(urlKey, "");
    if (url.empty()) {
        Log::Error(errorWhenEmpty);
    } else {
        engine::Application::OpenUrl(url);
    }
}

// The flag is kept in the preferences, so failures on later launches upload nothing more.
void UploadLogOncePerInstallation() {
    constexpr const char* UploadedKey = "_GetVersionInfo_";
    if (engine::Preferences::GetInt(UploadedKey) != 0) return;
    Logger::Instance().UploadLog(/*isEnvironErr=*/true);
    engine::Preferences::SetInt(UploadedKey, 1);
}

}  // namespace

void SDKCheckVersion::WhenStarted() {
    EventManager::Instance().Register(Event::ForceUpdate, {this, &SDKCheckVersion::OnForceUpdate});
    EventManager::Instance().Register(Event::AskUpdate, {this, &SDKCheckVersion::OnAskUpdate});
}

void SDKCheckVersion::Run(TaskExecutor& parent) {
    Environment::SetValue("sdk_check_version", true);
    _parent = parent;
    try {
        CheckVersion();
    } catch (const std::exception& error) {
        Log::Failure(fmt::format("Get Version Failed: {}", error.what()));
        GameLink::SetNetworkErrorReason("100");
        UploadLogOncePerInstallation();
        Prompt(Event::ShowGetVersionInfoFailedTip);
    }
}

void SDKCheckVersion::CheckVersion() {
    const int current = Utils::VersionToInt(engine::Application::Info().Version);
    const int force = Threshold("force_update_version");
    const int ask = Threshold("ask_update_version");
    Log::Info("Cur Version: {}, Force Update Version: {}, Ask Update Version: {}", current, force, ask);
    // The forced threshold is tested first and wins when both apply. With force at 5 and ask at 8,
    // version 3 must update, 6 gets the offer and 8 passes.
    if (current < force) {
        Prompt(Event::ShowForceUpdateTip);
    } else if (current < ask) {
        _updateOffered = true;
        Prompt(Event::ShowAskUpdateTip);
    } else {
        _parent->OnChildTaskCompleted();
    }
}

void SDKCheckVersion::Prompt(const char* event) {
    EventManager::Instance().Dispatch(event);
    _parent->OnChildTaskPaused();
}

// Changes no state, so the player can come back and open the page again while the chain stays
// paused.
void SDKCheckVersion::OnForceUpdate() {
    OpenUpdatePage("force_update_url", "Invalid Force Update Url");
}

void SDKCheckVersion::OnAskUpdate(const EventArgs& args) {
    if (args.Get<bool>(0)) OpenUpdatePage("ask_update_url", "Invalid Ask Update Url");
    // A second answer would report the completion of whichever task is running by then.
    if (!std::exchange(_updateOffered, false)) return;
    // Undoes the pause made in Prompt before reporting completion. Both answers get here, so
    // start-up goes on even when the update page has been opened.
    _parent->OnChildTaskResumed();
    _parent->OnChildTaskCompleted();
}

}  // namespace Narvo::SDK
