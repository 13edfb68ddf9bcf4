#pragma once

#include <optional>
#include <string>

#include "framework/client/EventManager.h"
#include "framework/client/tasks/TaskExecutor.h"

namespace Narvo::SDK {

// Verifies a player's real name on request and, for a minor, asks every hour whether play is still allowed.
class SDKAntiAddiction : public Task {
public:
    struct Event {
        static constexpr const char* ShowRealnameVerifyPanel = "ShowRealnameVerifyPanel";
        // Arguments: the name and the identity number.
        static constexpr const char* RealnameVerify = "RealnameVerify";
        // Argument: a RealnameVerifyErrorCode.
        static constexpr const char* RealnameVerifyResult = "RealnameVerifyResult";
        static constexpr const char* AntiAddiction = "AntiAddiction";
        static constexpr const char* AntiAddictionFailed = "AntiAddictionFailed";
    };

    struct RealnameVerifyErrorCode {
        static constexpr int Succ = 0;
        static constexpr int NetworkError = 1;
        static constexpr int InputInvalid = 2;
    };

    // What the preference RealnameStatusKey holds.
    enum class RealnameStatus { UnVerify, UnAdult, Adult };
    static constexpr const char* RealnameStatusKey = "realname_status";

    static std::string REALNAME_VERIFY_URL();
    static std::string ANTI_ADDICTION_URL();

    std::string GetTaskName() const override { return "SDKRealnameVerify"; }
    void Run(TaskExecutor& parent) override { parent.OnChildTaskCompleted(); }

protected:
    void WhenStarted() override;
    void WhenFocusChanges(bool focused) override;

private:
    void OnRealnameVerify(const EventArgs& args);
    void OnRealnameVerifyResponse(bool ok, const std::string& response);
    void CheckAntiAddiction();
    void OnCheckAntiAddictionResponse(bool ok, const std::string& response);
    void CancelScheduledCheck();

    std::optional<engine::RoutineHandle> _antiAddictionTask;
};

}  // namespace Narvo::SDK
