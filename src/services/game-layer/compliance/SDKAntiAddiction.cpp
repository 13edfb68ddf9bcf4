/*
 * Checks a player's identity with the web site and keeps asking whether a minor may still play. A
 * RealnameVerify event starts a request, whose reply is saved as a preference and announced with
 * RealnameVerifyResult. For a minor the first play check follows at once, and each check that
 * passes schedules the next one for the coming hour. A refusal or a failure schedules nothing and
 * is announced by its own event.
 */
#include "services/game-layer/compliance/SDKAntiAddiction.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::SDK {

using engine::Json;
namespace Log = engine::Log;

namespace {

constexpr int TimeoutSeconds = 10;

// Turns a failed request into an exception, so that both response handlers deal with a bad
// connection and a bad reply in one catch block. The text is "Timeout" whatever the cause was.
Json ReadReply(bool ok, const std::string& response) {
    if (!ok) {
        throw std::runtime_error("Timeout");
    }
    return JsonMembers::ParseObject(response);
}

// Counted in whole minutes, so the check falls within the first minute of the hour.
float SecondsToNextHour(std::int64_t unixSeconds) {
    // For 7384 the remainder is 184 s, so minute 3, and the delay is 3600 - 180 = 3420 s, which
    // lands at 10804, 4 s past the hour. The result lies between 60 and 3600. Adding 3600 before
    // the second remainder keeps a negative time in range.
    const std::int64_t minute = (unixSeconds % 3600 + 3600) % 3600 / 60;
    return static_cast<float>(3600 - minute * 60);
}

}  // namespace

std::string SDKAntiAddiction::REALNAME_VERIFY_URL() {
    return Settings::Current().WebSiteHost + "/realname_verify.php";
}

std::string SDKAntiAddiction::ANTI_ADDICTION_URL() {
    return Settings::Current().WebSiteHost + "/anti_addiction.php";
}

void SDKAntiAddiction::WhenStarted() {
    EventManager::Instance().Register(Event::RealnameVerify, {this, &SDKAntiAddiction::OnRealnameVerify});
}

void SDKAntiAddiction::WhenFocusChanges(bool focused) {
    Log::Info("Focus: {}", Core::StringUtils::ToText(focused));
    if (!focused) {
        return;
    }
    // A handle is first stored when a check passes, so regaining focus sends nothing for a player
    // who has had no passed check.
    if (!_antiAddictionTask) {
        Log::Info("No Need To CheckAntiAddiction");
        return;
    }
    Log::Info("CheckAntiAddiction");
    // Drops the waiting check because one is sent right now; a passing reply sets up the next.
    CancelScheduledCheck();
    CheckAntiAddiction();
}

void SDKAntiAddiction::OnRealnameVerify(const EventArgs& args) {
    // Both values are escaped, since a space or "&" in a name would otherwise break the query
    // apart.
    const std::string url =
        fmt::format("{}?name={}&id={}", REALNAME_VERIFY_URL(), engine::Http::Escape(args.Get<std::string>(0)),
                    engine::Http::Escape(args.Get<std::string>(1)));
    HttpService::Instance().AsyncGet(
        url, engine::Listener<bool, const std::string&>{this, &SDKAntiAddiction::OnRealnameVerifyResponse},
        TimeoutSeconds);
}

void SDKAntiAddiction::OnRealnameVerifyResponse(bool ok, const std::string& response) {
    auto& bus = EventManager::Instance();
    try {
        const Json reply = ReadReply(ok, response);
        const bool valid = JsonMembers::Bool(reply, "valid");
        // The field is required only for a valid identity. Otherwise it may be missing and serves
        // just the log line below.
        const bool isAdult =
            valid ? JsonMembers::Bool(reply, "is_adult") : JsonMembers::FindBool(reply, "is_adult").value_or(false);
        Log::Info("valid: {}, isAdult: {}", Core::StringUtils::ToText(valid), Core::StringUtils::ToText(isAdult));
        if (!valid) {
            bus.Dispatch(Event::RealnameVerifyResult, RealnameVerifyErrorCode::InputInvalid);
            return;
        }
        // Saved before the result is announced, so a listener that reads the preference finds the
        // new status.
        engine::Preferences::SetInt(RealnameStatusKey,
                                    static_cast<int>(isAdult ? RealnameStatus::Adult : RealnameStatus::UnAdult));
        bus.Dispatch(Event::RealnameVerifyResult, RealnameVerifyErrorCode::Succ);
        if (!isAdult) {
            CheckAntiAddiction();
        }
    } catch (const std::exception& error) {
        Log::Failure(fmt::format("Request Realname Verify Failed: {}", error.what()));
        // A reply that cannot be parsed or lacks a required field ends up here too, so
        // NetworkError covers more than lost connections.
        bus.Dispatch(Event::RealnameVerifyResult, RealnameVerifyErrorCode::NetworkError);
    }
}

void SDKAntiAddiction::CheckAntiAddiction() {
    HttpService::Instance().AsyncGet(
        ANTI_ADDICTION_URL(),
        engine::Listener<bool, const std::string&>{this, &SDKAntiAddiction::OnCheckAntiAddictionResponse},
        TimeoutSeconds);
}

void SDKAntiAddiction::OnCheckAntiAddictionResponse(bool ok, const std::string& response) {
    try {
        const Json reply = ReadReply(ok, response);
        const bool pass = JsonMembers::Bool(reply, "pass");
        // The server's time is needed only to plan the next check, so a refusal may come without
        // it.
        const std::int64_t now =
            pass ? JsonMembers::Int64(reply, "now") : JsonMembers::FindInt64(reply, "now").value_or(0);
        Log::Info("OnCheckAntiAddictionResponse: pass={}, now={}", Core::StringUtils::ToText(pass), now);
        if (!pass) {
            EventManager::Instance().Dispatch(Event::AntiAddiction);
            return;
        }
        // Replies to two checks can both arrive, for instance after a focus change. Cancelling
        // before storing the new handle keeps a single timer running.
        CancelScheduledCheck();
        _antiAddictionTask = DelayTaskService::Instance().Run(
            SecondsToNextHour(now), engine::Listener<>{this, &SDKAntiAddiction::CheckAntiAddiction});
    } catch (const std::exception& error) {
        Log::Failure(fmt::format("Anti Addiction Failed: {}", error.what()));
        EventManager::Instance().Dispatch(Event::AntiAddictionFailed);
    }
}

// Clears the handle as well as stopping the task, because WhenFocusChanges takes a stored handle
// as its cue to check. Does nothing if none is stored.
void SDKAntiAddiction::CancelScheduledCheck() {
    if (_antiAddictionTask) {
        DelayTaskService::Instance().StopTask(*_antiAddictionTask);
        _antiAddictionTask.reset();
    }
}

}  // namespace Narvo::SDK
