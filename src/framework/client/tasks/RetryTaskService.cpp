#include "framework/client/tasks/RetryTaskService.h"

#include "engine/Log.h"
#include "framework/client/modules/Engine.h"
#include "framework/client/tasks/DelayTaskService.h"

namespace Narvo {
namespace {

bool HasRetryLeft(int retriesLeft) {
    return retriesLeft == UnlimitedRetries || retriesLeft > 0;
}

int AfterOneRetry(int retriesLeft) {
    return retriesLeft == UnlimitedRetries ? UnlimitedRetries : retriesLeft - 1;
}

engine::Task<> Attempt(int retriesLeft, float delayTime, std::function<engine::Task<bool>()> callback,
                       std::function<void()> retryFailedCallback) {
    if (co_await callback()) co_return;
    if (HasRetryLeft(retriesLeft)) {
        Client::DelayTaskService::Instance().AddTask(
            delayTime, [=] { Attempt(AfterOneRetry(retriesLeft), delayTime, callback, retryFailedCallback); });
    } else if (retryFailedCallback) {
        retryFailedCallback();
    }
}

}  // namespace

void RetryTaskService::Run(int maxRetryCount, float delayTime, SyncTaskCallback callback,
                           std::function<void()> retryFailedCallback) {
    if (callback()) return;
    if (HasRetryLeft(maxRetryCount)) {
        DelayTaskService::Instance().Run(
            delayTime, [=] { Instance().Run(AfterOneRetry(maxRetryCount), delayTime, callback, retryFailedCallback); });
    } else if (retryFailedCallback) {
        retryFailedCallback();
    }
}

int RetryTaskService::RunAsync(int maxRetryCount, float delayTime, AsyncTaskCallback callback,
                               std::function<void()> retryFailedCallback) {
    const int id = ++_asyncRetryTaskIdGenerator;
    _asyncRetryTaskInfos[id] = {0, maxRetryCount, delayTime, callback, std::move(retryFailedCallback)};
    callback();
    return id;
}

void RetryTaskService::OnAsyncTaskSucc(int id) {
    _asyncRetryTaskInfos.erase(id);
}

void RetryTaskService::OnAsyncTaskFailed(int id) {
    const auto found = _asyncRetryTaskInfos.find(id);
    if (found == _asyncRetryTaskInfos.end()) {
        engine::Log::Error("Can Not Find Task Id: {}", id);
        return;
    }
    AsyncTaskInfo& task = found->second;
    ++task.curRetryCount;
    if (task.maxRetryCount == UnlimitedRetries || task.curRetryCount < task.maxRetryCount) {
        DelayTaskService::Instance().Run(task.delayTime, task.callback);
        return;
    }
    const auto giveUp = std::move(task.retryFailedCallback);
    _asyncRetryTaskInfos.erase(found);
    if (giveUp) giveUp();
}

namespace Client {

void RetryTaskService::OnCreate(const std::any&) {
    Engine::Require<RetryTaskService, DelayTaskService>();
}

void RetryTaskService::AddTask(int maxRetryCount, float delayTime, std::function<engine::Task<bool>()> callback,
                               std::function<void()> retryFailedCallback) {
    Attempt(maxRetryCount, delayTime, std::move(callback), std::move(retryFailedCallback));
}

}  // namespace Client
}  // namespace Narvo
