/*
 * Starts MAX and turns its initialization event into the task that Initialize returns. The event
 * may come on another thread, so the handler takes the result to the main thread before completing
 * the task.
 */
#include "services/adapters/max/SDKMax.h"

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Client::SDK::Max {

engine::Task<bool> SDKMax::Initialize() {
    // The handler, the completion source, the key and the user id are all in place before
    // InitializeSdk, since the event may follow at any moment after it.
    _sdk->OnSdkInitializedEvent.Add({this, &SDKMax::OnInitializeCompleted});
    _tcs = {};
    _sdk->SetSdkKey(ProjectConfig::GetConfig<std::string>("max_sdk_key", ""));
    _sdk->SetUserId(engine::Application::DeviceId());
    _sdk->InitializeSdk();
    return _tcs.GetTask();
}

void SDKMax::OnInitializeCompleted(const SdkConfiguration& configuration) {
    const bool started = configuration.IsSuccessfullyInitialized;
    if (started) {
        engine::Log::Info("Max initialize succ, country code: {}, test mode enabled: {}", configuration.CountryCode,
                          Core::StringUtils::ToText(configuration.IsTestModeEnabled));
    } else {
        engine::Log::Info("Failed to initialize the max SDK");
    }

    // Whoever awaits the task goes on inside SetResult, so that must happen on the main thread.
    const auto complete = [tcs = _tcs, started] { tcs.SetResult(started); };
    // On the main thread the task completes at once; from another thread it waits for the frame
    // loop. The lambda carries its own copies and doesn't use this object.
    if (engine::FrameLoop::IsMainThread()) {
        complete();
    } else {
        engine::FrameLoop::Post(complete);
    }
}

}  // namespace Narvo::Client::SDK::Max
