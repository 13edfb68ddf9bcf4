#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// An open file of the operating system. A file that it creates is owner-only.
class Descriptor {
public:
    Descriptor(std::filesystem::path path, int flags)
        : _path(std::move(path)), _number(::open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
        Check(_number, "cannot open");
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    int Number() const { return _number; }

    // Throws errno when a system call's result says that it failed.
    void Check(long result, const char* what) const {
        if (result < 0) throw std::filesystem::filesystem_error(what, _path, {errno, std::generic_category()});
    }

private:
    std::filesystem::path _path;
    int _number;
};

}  // namespace engine
