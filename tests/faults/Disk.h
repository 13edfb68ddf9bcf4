#pragma once

#include <filesystem>

// Puts a folder, with what it holds, on a small disk that only this process and its later children see. Where mounting
// is not allowed, or DUGOUT_NO_MOUNT is set, a limit on the size of files makes the writes fail instead.
class Disk {
public:
    explicit Disk(std::filesystem::path folder);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    ~Disk();

    void Fill() const;
    // No file may be open for writing.
    void MakeReadOnly() const;
    // Undoes either.
    void Mend() const;

private:
    void Remount(unsigned long flags) const;

    std::filesystem::path _folder;
    bool _mounted = false;
};
