/*
 * Makes writes to a folder fail on demand, either through a small tmpfs mounted over it or through
 * a limit on file size. The first constructor picks the way and keeps it in _mounted, on which the
 * other methods branch. Kind passes that choice on as a word, from which the second constructor,
 * in a launched program, builds an object that drives the same disk without owning it.
 */
#include "faults/Disk.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Two MiB, both the size of the tmpfs and that of the ballast, so the ballast can't fit beside
// files already there and uses up what is left.
constexpr int DiskBytes = 2 << 20;
constexpr const char* Ballast = "ballast";
constexpr const char* Mounted = "tmpfs";
constexpr const char* Limited = "limit";

// Whoever is not root may still be so in a user namespace.
bool BecomeRoot() {
    // Read before unshare, as in the new namespace the ids are unmapped until the lines below map
    // them.
    const auto user = ::getuid();
    const auto group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
    std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
    return true;
}

bool MountPrivately(const fs::path& folder) {
    // Root needs only a new mount namespace. Making all mounts private then keeps the tmpfs from
    // spreading to the rest of the system.
    return (::unshare(CLONE_NEWNS) == 0 || BecomeRoot()) &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", DiskBytes).c_str()) == 0;
}

void AllowWrites(bool allowed) {
    // Ignored, the signal no longer ends the process, and the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one stays, so that the limit can be raised again.
    limit.rlim_cur = allowed ? limit.rlim_max : 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

Disk::Disk(fs::path folder) : _folder(std::move(folder)), _owned(true) {
    // The mount hides what the folder held, so its contents wait here and are copied onto the new
    // disk.
    const engine::TemporaryFolder copy;
    fs::copy(_folder, copy.Path(), fs::copy_options::recursive);
    _mounted = !std::getenv("DUGOUT_NO_MOUNT") && MountPrivately(_folder);
    if (_mounted) fs::copy(copy.Path(), _folder, fs::copy_options::recursive);
    fmt::print("The disk is {}\n", _mounted ? "a tmpfs" : "a limit on the size of files");
}

Disk::Disk(fs::path folder, std::string_view kind) : _folder(std::move(folder)), _mounted(kind == Mounted) {
    if (kind != Mounted && kind != Limited) throw std::invalid_argument(fmt::format("No disk is a {}", kind));
}

Disk::~Disk() {
    if (!_owned) return;
    AllowWrites(true);
    // Detaching works even while files on the disk are still open.
    if (_mounted) ::umount2(_folder.c_str(), MNT_DETACH);
}

std::string Disk::Kind() const {
    return _mounted ? Mounted : Limited;
}

void Disk::Fill() const {
    if (!_mounted) return AllowWrites(false);
    std::ofstream(_folder / Ballast) << std::string(DiskBytes, 'x');
}

void Disk::MakeReadOnly() const {
    _mounted ? Remount(MS_RDONLY) : AllowWrites(false);
}

void Disk::Mend() const {
    if (!_mounted) return AllowWrites(true);
    // Must come first, since the ballast can't be removed from a read-only disk. After
    // MakeReadOnly there is no ballast, and remove then does nothing.
    Remount(0);
    fs::remove(_folder / Ballast);
}

void Disk::Remount(unsigned long flags) const {
    if (::mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | flags, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "remount");
    }
}
