#pragma once

#include <functional>
#include <map>

#include "engine/Task.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"

namespace Narvo {

inline constexpr int UnlimitedRetries = -1;

// Repeats a failed attempt after `delayTime` seconds, until it succeeds or its retries are spent.
class RetryTaskService : public NarvoSingleton<RetryTaskService> {
public:
    using SyncTaskCallback = std::function<bool()>;
    using AsyncTaskCallback = std::function<void()>;

    // Makes up to `maxRetryCount` + 1 attempts, the first at once.
    void Run(int maxRetryCount, float delayTime, SyncTaskCallback callback, std::function<void()> retryFailedCallback);

    // Makes up to `maxRetryCount` attempts, and at least one. Each reports later, with the id that this returns.
    int RunAsync(int maxRetryCount, float delayTime, AsyncTaskCallback callback,
                 std::function<void()> retryFailedCallback);
    void OnAsyncTaskSucc(int id);
    void OnAsyncTaskFailed(int id);

private:
    struct AsyncTaskInfo {
        int curRetryCount = 0;
        int maxRetryCount = 0;
        float delayTime = 0;
        AsyncTaskCallback callback;
        std::function<void()> retryFailedCallback;
    };

    static inline int _asyncRetryTaskIdGenerator = 0;
    std::map<int, AsyncTaskInfo> _asyncRetryTaskInfos;
};

namespace Client {

// The same for attempts that are awaited. Needs the delay service.
class RetryTaskService : public IModule, public ModuleSingleton<RetryTaskService> {
public:
    void OnCreate(const std::any& createParam) override;

    // Makes up to `maxRetryCount` + 1 attempts, the first at once. One that throws ends them all.
    void AddTask(int maxRetryCount, float delayTime, std::function<engine::Task<bool>()> callback,
                 std::function<void()> retryFailedCallback);
};

}  // namespace Client
}  // namespace Narvo
