#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes files durably, as Files::Write does, on a thread of its own, so that no frame waits for the disk.
//
// The order: files reach the disk in the order in which they were last asked for. A newer write to a path that is
// still queued replaces the older one and joins the end of the queue. Whatever else its owner does with these files
// should first wait until nothing is queued or being written, so that it comes after all the writes asked for before
// it, as though the frame had written them itself.
//
// A write that fails keeps its bytes until Retry puts it back in the queue, or a newer write to its path replaces it.
// Until then its owner can read those bytes, which the disk would hold had it taken them, with Held.
class FileWriter {
public:
    FileWriter();
    // Writes what is queued, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // `whenWritten`, if any, runs on a thread that calls Wait or TakeFailures, once the file has been written. Returns
    // the request's number, which grows with each request.
    std::uint64_t Write(std::filesystem::path path, std::string bytes, std::function<void()> whenWritten = {});
    // Returns when nothing is queued or being written. Writes that failed are not waited for.
    void Wait();
    // The number of the latest request, 0 before the first.
    std::uint64_t LastRequest();
    // Whether every request up to that number has been written, or has failed; whatever is asked for later does not
    // count. A request that a newer one to its path replaced is done when that one is, and a failed one that Retry
    // queues again is not done until it is tried.
    bool HasWritten(std::uint64_t request);
    // Returns once HasWritten would be true. Unlike Wait, it leaves the callbacks of the writes to the next Wait.
    void WaitFor(std::uint64_t request);

    // What went wrong since the last call, one error a failed attempt.
    std::vector<std::exception_ptr> TakeFailures();
    // Whether a path's last write failed, although its bytes may be queued again.
    bool HasFailures();
    // Queues again the writes that failed.
    void Retry();

    // The bytes of a failed write to the path.
    std::optional<std::string> Held(const std::filesystem::path& path);
    // Gives up the failed writes to the path, or to files under it when it is a folder.
    void Forget(const std::filesystem::path& path);

private:
    struct Job {
        std::filesystem::path Path;
        std::string Bytes;
        std::function<void()> WhenWritten;
        // The oldest request that it answers.
        std::uint64_t Request = 0;
    };

    void Run();
    // HasWritten, with the lock held.
    bool IsDone(std::uint64_t request) const;
    // Runs the callbacks of the finished writes. Called with the lock held, which it gives up while they run.
    void RunWritten(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::vector<Job> _failed;
    std::set<std::filesystem::path> _failing;
    std::vector<std::exception_ptr> _errors;  // not yet taken
    std::vector<std::function<void()>> _written;
    bool _writing = false;
    std::uint64_t _writingRequest = 0;  // while `_writing`
    std::uint64_t _lastRequest = 0;
    bool _stopping = false;
    std::thread _thread;  // last, so that it starts when the rest is ready
};

}  // namespace engine
