#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileWriter.h"
#include "engine/Files.h"

// Holds up the durable write of a file at its temporary, a pipe, until the pipe is opened. That write itself fails,
// since a pipe cannot be synced.
class HeldWrite {
public:
    explicit HeldWrite(const std::filesystem::path& file) : _pipe(std::filesystem::path(file) += ".tmp") {
        engine::Files::CreateFolder(file.parent_path());
        ::mkfifo(_pipe.c_str(), 0600);
    }
    ~HeldWrite() { Join(); }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    // Returns once the write has been let through. `meanwhile` runs after the write has begun, and before it ends if
    // it is too long for the pipe to take at once.
    void Open(const std::function<void()>& meanwhile = {}) const {
        const int pipe = ::open(_pipe.c_str(), O_RDONLY);
        if (meanwhile) meanwhile();
        char buffer[4096];
        while (::read(pipe, buffer, sizeof buffer) > 0) {
        }
        ::close(pipe);
    }
    // From another thread, a while later, so that whatever does not wait for the writer runs first.
    void OpenLater(std::chrono::milliseconds delay = std::chrono::milliseconds(50)) {
        _opener = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            Open();
        });
    }
    void Join() {
        if (_opener.joinable()) _opener.join();
    }

private:
    std::filesystem::path _pipe;
    std::thread _opener;
};

// Holds the writer at a write of its own, so that the writes asked for meanwhile wait in its queue.
class Gate : public HeldWrite {
public:
    Gate(engine::FileWriter& writer, const std::filesystem::path& folder)
        : HeldWrite(folder / "gate"), _writer(writer), _path(folder / "gate") {
        writer.Write(_path, "gate");
    }
    ~Gate() {
        Join();
        _writer.Wait();
        _writer.Forget(_path);
        _writer.TakeFailures();
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

private:
    engine::FileWriter& _writer;
    std::filesystem::path _path;
};
