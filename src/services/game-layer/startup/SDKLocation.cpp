/*
 * Looks up the player's country over HTTP while start-up goes on, and answers from the best source
 * at hand. Until a usable reply has come, CountryCode falls back to the platform, so its answer
 * can change during a session.
 */
#include "services/game-layer/startup/SDKLocation.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/client/Platform.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/JsonMembers.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

void SDKLocation::Run(TaskExecutor& parent) {
    constexpr int TimeoutSeconds = 10;
    BecomeInstance();
    HttpService::Instance().AsyncGet(Settings::Current().LocationHost + "/json/",
                                     engine::Listener<bool, const std::string&>{this, &SDKLocation::OnResponse},
                                     TimeoutSeconds);
    parent.OnChildTaskCompleted();
}

void SDKLocation::OnResponse(bool, const std::string& response) {
    const engine::Json reply = JsonMembers::ParseOrNull(response);
    // The success flag is not looked at. Whatever came back is judged by its text, and anything
    // but a JSON object leaves the state as it was.
    if (!reply.is_object()) return;
    const IpApiData data{JsonMembers::FindText(reply, "country_code").value_or("")};
    countryCode = data.country_code;
    // A missing or empty code keeps this false, so CountryCode goes on using the platform's value.
    _init = !countryCode.empty();
    Log::Info(_init ? "Country Code: " + countryCode : "Invalid Country Code");
}

std::string SDKLocation::CountryCode() const {
    if (std::string simCountry = Platform::GetSimCountryCode(); !simCountry.empty()) {
        Log::Info("Get Country From Sim Card");
        return simCountry;
    }
    return _init ? countryCode : Platform::GetCountryCode();
}

}  // namespace Narvo::SDK
