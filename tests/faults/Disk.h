#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Puts a folder, with what it holds, on a small disk that only this process and the programs it starts later see.
// Where mounting is not allowed, or DUGOUT_NO_MOUNT is set, a limit on the size of files makes the writes fail
// instead; that limit holds in the programs started while it does.
class Disk {
public:
    explicit Disk(std::filesystem::path folder);
    // The disk that the test which started this program has made, as its `Kind` describes it.
    Disk(std::filesystem::path folder, std::string_view kind);
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    ~Disk();

    // What a program that the test starts is given to make the same disk fail.
    std::string Kind() const;

    void Fill() const;
    // No file may be open for writing.
    void MakeReadOnly() const;
    // Undoes either.
    void Mend() const;

private:
    void Remount(unsigned long flags) const;

    std::filesystem::path _folder;
    bool _mounted = false;
    // Whether this process made the disk, and takes it away again.
    bool _owned = false;
};
