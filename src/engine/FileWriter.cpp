/*
 * Hands file writes from callers to one worker thread through a queue guarded by a mutex. Write
 * queues a job; Run takes it, writes it with the lock released, and then keeps either its callback
 * in _written or its error in _errors. A failed job stays in _failed for Retry, unless a newer one
 * for its path is queued, so a path is at most once in the two lists together. The one condition
 * variable signals both new work and finished work, hence notify_all throughout.
 */
#include "engine/FileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Compares whole path elements, so "save/a" is within "save" but "saves/a" is not. A path is also
// within itself.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

FileWriter::FileWriter() : _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

std::uint64_t FileWriter::Write(fs::path path, std::string bytes, std::function<void()> whenWritten) {
    std::uint64_t request = 0;
    {
        const std::lock_guard lock(_mutex);
        request = ++_lastRequest;
        const auto samePath = [&](const Job& job) { return job.Path == path; };
        // The newer write answers for the queued one that it replaces.
        std::uint64_t answers = request;
        // If request 3 is still queued and request 5 replaces it, the new job carries 3, so that
        // HasWritten(3) stays false until the newer bytes have been tried.
        for (const Job& job : _queue) {
            if (samePath(job)) answers = std::min(answers, job.Request);
        }
        std::erase_if(_queue, samePath);
        std::erase_if(_failed, samePath);
        // The path is moved only now because samePath refers to it.
        _queue.push_back({std::move(path), std::move(bytes), std::move(whenWritten), answers});
    }
    _changed.notify_all();
    return request;
}

void FileWriter::Wait() {
    std::unique_lock lock(_mutex);
    // A job being written has already left the queue, so an empty queue alone does not mean that
    // the work is done.
    _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
    RunWritten(lock);
}

std::uint64_t FileWriter::LastRequest() {
    const std::lock_guard lock(_mutex);
    return _lastRequest;
}

bool FileWriter::HasWritten(std::uint64_t request) {
    const std::lock_guard lock(_mutex);
    return IsDone(request);
}

void FileWriter::WaitFor(std::uint64_t request) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return IsDone(request); });
}

bool FileWriter::IsDone(std::uint64_t request) const {
    // A pending job holds up its own number and all later ones: with jobs 3 and 6 pending, request
    // 2 is done, but 3, 4 and 5 are not. Failed jobs are in neither place and so count as done.
    if (_writing && _writingRequest <= request) return false;
    return std::ranges::none_of(_queue, [&](const Job& job) { return job.Request <= request; });
}

std::vector<std::exception_ptr> FileWriter::TakeFailures() {
    std::unique_lock lock(_mutex);
    // Taken before RunWritten gives up the lock, so a failure that comes in while the callbacks
    // run is left for the next call.
    auto errors = std::exchange(_errors, {});
    RunWritten(lock);
    return errors;
}

bool FileWriter::HasFailures() {
    const std::lock_guard lock(_mutex);
    return !_failing.empty();
}

void FileWriter::Retry() {
    {
        const std::lock_guard lock(_mutex);
        if (_failed.empty()) return;
        // The jobs keep their old numbers, which makes those requests, and the ones after them,
        // pending again.
        std::move(_failed.begin(), _failed.end(), std::back_inserter(_queue));
        _failed.clear();
    }
    _changed.notify_all();
}

std::optional<std::string> FileWriter::Held(const fs::path& path) {
    const std::lock_guard lock(_mutex);
    const auto job = std::find_if(_failed.begin(), _failed.end(), [&](const Job& job) { return job.Path == path; });
    return job == _failed.end() ? std::nullopt : std::optional(job->Bytes);
}

void FileWriter::Forget(const fs::path& path) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_failed, [&](const Job& job) { return IsWithin(job.Path, path); });
    std::erase_if(_failing, [&](const fs::path& failing) { return IsWithin(failing, path); });
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // An empty queue here means that the writer is stopping. With jobs left, the loop goes on
        // until all have been tried.
        if (_queue.empty()) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        // Set under the same lock that took the job from the queue, so no waiting thread can see
        // the job in neither place.
        _writing = true;
        _writingRequest = job.Request;
        lock.unlock();
        std::exception_ptr error;
        try {
            Files::Write(job.Path, job.Bytes);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        _writing = false;
        if (!error) {
            _failing.erase(job.Path);
            if (job.WhenWritten) _written.push_back(std::move(job.WhenWritten));
        } else {
            _failing.insert(job.Path);
            _errors.push_back(error);
            // A newer write to the path, asked for meanwhile, replaces the one that failed.
            const auto samePath = [&](const Job& next) { return next.Path == job.Path; };
            if (std::none_of(_queue.begin(), _queue.end(), samePath)) _failed.push_back(std::move(job));
        }
        _changed.notify_all();
    }
}

void FileWriter::RunWritten(std::unique_lock<std::mutex>& lock) {
    // Taking the list under the lock makes each callback run once, even with several callers. They
    // run unlocked, so a callback can itself call Write without a deadlock.
    auto written = std::exchange(_written, {});
    lock.unlock();
    for (const auto& callback : written) callback();
    lock.lock();
}

}  // namespace engine
