/*
 * Carries out HTTP requests on one worker thread and hands the replies back in the frame loop.
 * Send puts a job on a list guarded by one lock; the worker feeds queued jobs to a libcurl multi
 * handle and marks them done, and Deliver takes the done ones off the list and runs their
 * callbacks. The first request opens the handle and starts the worker. SendAndWait bypasses all
 * this and performs its transfer on the calling thread.
 */
#include "engine/Http.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/FrameLoop.h"
#include "engine/HttpTransfer.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace engine {
namespace {

// The requests under way and the thread that carries them out. Callbacks are run and destroyed on the main thread only.
class Transport {
public:
    static Transport& Instance();

    void Start(HttpRequest request, Http::Callback callback);
    void Await();
    void Deliver();
    void CancelAll();
    std::size_t PendingCount();

    std::atomic<bool> FramesWait = false;

private:
    // A job only moves forward, and its stage is read and changed under `_lock`. While it is
    // Running the worker fills in the transfer without that lock, so other threads must leave the
    // transfer alone until Done.
    enum class Stage { Queued, Running, Done };

    struct Job {
        std::unique_ptr<HttpTransfer> Transfer;
        Http::Callback Callback;
        Stage Reached = Stage::Queued;
    };
    static bool IsDone(const Job& job) { return job.Reached == Stage::Done; }
    // Until every request under way has finished. Holds `hold` on `_lock` again when it returns.
    void WaitForAll(std::unique_lock<std::mutex>& hold) {
        _finished.wait(hold, [&] { return std::ranges::all_of(_jobs, IsDone); });
    }

    void Open();
    void Work();
    void AdoptQueued();
    void CollectFinished();
    void StopWorker();

    std::mutex _lock;
    std::condition_variable _finished;
    std::list<Job> _jobs;  // in the order sent
    CURLM* _multi = nullptr;
    std::thread _worker;
    std::atomic<bool> _stop = false;
};

Transport& Transport::Instance() {
    // Never destroyed: what the callbacks hold may be gone by the time statics are.
    static auto& transport = *new Transport;
    return transport;
}

void Transport::Start(HttpRequest request, Http::Callback callback) {
    // Built before the lock is taken, so a request that is refused throws with the list and the
    // worker untouched.
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    const std::scoped_lock hold(_lock);
    if (!_multi) Open();
    _jobs.push_back({std::move(transfer), std::move(callback)});
    if (!_worker.joinable()) _worker = std::thread(&Transport::Work, this);
    curl_multi_wakeup(_multi);
}

void Transport::Open() {
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("The HTTP transport could not be started");
    std::atexit([] { Instance().StopWorker(); });

    const auto joinFrames = [] { FrameLoop::AddStep(FrameLoop::Phase::Begin, Http::DeliverResponses); };
    if (FrameLoop::IsMainThread()) {
        joinFrames();
    } else {
        FrameLoop::Post(joinFrames);
    }
}

void Transport::Work() {
    constexpr int IdleMs = 60'000;
    while (!_stop) {
        AdoptQueued();
        int running = 0;
        curl_multi_perform(_multi, &running);
        CollectFinished();
        // Sleeps until a transfer needs attention or Start or StopWorker wakes it. A wakeup sent
        // before the poll begins is remembered, so a job queued just after AdoptQueued does not
        // wait out the idle minute.
        curl_multi_poll(_multi, nullptr, 0, IdleMs, nullptr);
    }
}

void Transport::AdoptQueued() {
    const std::scoped_lock hold(_lock);
    for (Job& job : _jobs) {
        if (job.Reached != Stage::Queued) continue;
        job.Reached = Stage::Running;
        if (curl_multi_add_handle(_multi, job.Transfer->Handle()) != CURLM_OK) {
            // No completion message comes for a handle that was not added, so the job is finished
            // here; otherwise WaitForAll would never return.
            job.Transfer->Finish(CURLE_FAILED_INIT);
            job.Reached = Stage::Done;
            _finished.notify_all();
        }
    }
}

void Transport::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        CURL* handle = message->easy_handle;
        // Copied first, since removing the handle invalidates the message.
        const CURLcode outcome = message->data.result;
        curl_multi_remove_handle(_multi, handle);

        const std::scoped_lock hold(_lock);
        // Needs no check for a miss: Deliver takes only done jobs, and CancelAll empties the list
        // only once the worker has stopped.
        Job& job = *std::ranges::find(_jobs, handle, [](const Job& known) { return known.Transfer->Handle(); });
        job.Transfer->Finish(outcome);
        job.Reached = Stage::Done;
        _finished.notify_all();
    }
}

void Transport::Await() {
    std::unique_lock hold(_lock);
    WaitForAll(hold);
}

void Transport::Deliver() {
    std::list<Job> batch;
    {
        std::unique_lock hold(_lock);
        if (FramesWait) WaitForAll(hold);
        // With A, B and C sent and only A and C finished, the batch is A, C, and B stays for a
        // later call.
        for (auto next = _jobs.begin(); next != _jobs.end();) {
            const auto job = next++;
            if (IsDone(*job)) batch.splice(batch.end(), _jobs, job);
        }
    }
    // Run without the lock, so that a callback may itself call Send.
    for (Job& job : batch) Log::Guard([&] { job.Callback(job.Transfer->TakeResponse()); });
}

void Transport::StopWorker() {
    if (!_worker.joinable()) return;
    _stop = true;
    curl_multi_wakeup(_multi);
    _worker.join();
    // Cleared because Start launches a new worker after a join, and that one would otherwise stop
    // at once.
    _stop = false;
}

void Transport::CancelAll() {
    // A multi handle must not be used by two threads at once, so the worker is joined before any
    // handle is removed.
    StopWorker();
    // Declared before the lock and so destroyed after its release: what the callbacks hold may
    // then call the transport again.
    std::list<Job> abandoned;
    const std::scoped_lock hold(_lock);
    abandoned.swap(_jobs);
    for (const Job& job : abandoned) {
        if (job.Reached == Stage::Running) curl_multi_remove_handle(_multi, job.Transfer->Handle());
    }
}

std::size_t Transport::PendingCount() {
    const std::scoped_lock hold(_lock);
    return _jobs.size();
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (Strings::ToLower(key) == Strings::ToLower(name)) return value;
    }
    return "";
}

void Http::Send(HttpRequest request, Callback callback) {
    Transport::Instance().Start(std::move(request), std::move(callback));
}

HttpResponse Http::SendAndWait(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    transfer.Finish(curl_easy_perform(transfer.Handle()));
    return transfer.TakeResponse();
}

void Http::SetFramesWait(bool wait) {
    Transport::Instance().FramesWait = wait;
}

void Http::AwaitResponses() {
    Transport::Instance().Await();
}

void Http::DeliverResponses() {
    Transport::Instance().Deliver();
}

void Http::CancelAll() {
    Transport::Instance().CancelAll();
}

std::size_t Http::PendingCount() {
    return Transport::Instance().PendingCount();
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-._~").find(c) != std::string_view::npos;
        // The cast keeps bytes above 127 from turning negative: the two UTF-8 bytes of é give
        // %C3%A9.
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace engine
