/*
 * Reads and writes whole files through POSIX descriptors and renames. Write makes the folder,
 * fills and syncs a temporary file beside the target, renames it over the target and then syncs
 * the folder; the safety of the old contents rests on that order. Descriptor closes each file on
 * every way out and turns errno into an exception.
 */
#include "engine/Files.h"

#include <array>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteAndSync(const fs::path& path, std::string_view bytes) {
    // O_TRUNC clears what an interrupted write may have left under this name, and O_NOFOLLOW makes
    // the open fail on a symbolic link instead of writing through it.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest.
        const auto written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        file.Check(written, "cannot write");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a power cut could leave the new name on contents that never
    // reached the disk.
    file.Check(::fsync(file.Number()), "cannot write");
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // Zero marks the end of the file. A failure is -1, which enters the body to be retried or
    // thrown.
    while (const auto count = ::read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno == EINTR) continue;
        file.Check(count, "cannot read");
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    // A bare name such as "a.txt" has an empty parent, which could not be opened for the sync
    // below.
    const auto folder = fs::absolute(path).parent_path();
    CreateFolder(folder);
    const auto temporary = fs::path(path) += ".tmp";
    try {
        WriteAndSync(temporary, bytes);
        fs::rename(temporary, path);
    } catch (const fs::filesystem_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself survive a power cut, on the file systems that can sync a folder.
    ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number());
}

void Files::CreateFolder(const fs::path& path) {
    if (path.empty() || fs::is_directory(path)) return;
    CreateFolder(path.parent_path());
    if (::mkdir(path.c_str(), 0700) == 0) return;
    // Saved before is_directory can change errno. A folder that someone else made in the meantime
    // counts as success.
    const std::error_code error(errno, std::generic_category());
    if (!fs::is_directory(path)) throw fs::filesystem_error("cannot make the folder", path, error);
}

fs::path Files::SetAside(const fs::path& path) {
    auto target = fs::path(path) += ".damaged";
    // Looks at the link itself, so a dangling link also counts as a taken name. For "a" the names
    // tried are "a.damaged", "a.2.damaged", "a.3.damaged".
    for (int number = 2; fs::exists(fs::symlink_status(target)); ++number) {
        target = fs::path(path) += fmt::format(".{}.damaged", number);
    }
    fs::rename(path, target);
    return target;
}

}  // namespace engine
