/*
 * Resolves relative names against an ordered list of folders: Find takes the first regular file,
 * Load reads what Find gives, and List gathers from all folders in the same order, which AddFolder
 * extends at the front.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <deque>

#include "engine/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::deque<fs::path>& Folders() {
    static std::deque<fs::path> folders{DUGOUT_ASSETS, DUGOUT_BUILT_ASSETS};
    return folders;
}

// An absolute name would replace the folder it is appended to. A ".." part is refused wherever it
// stands, even in "a/../b".
bool LeavesFolder(const fs::path& relative) {
    return relative.is_absolute() || std::ranges::find(relative, "..") != relative.end();
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view name) {
    const fs::path relative(name);
    if (LeavesFolder(relative)) return std::nullopt;
    for (const auto& folder : Folders()) {
        std::error_code unreadable;
        if (auto path = folder / relative; fs::is_regular_file(path, unreadable)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Load(std::string_view name) {
    const auto path = Find(name);
    return path ? Files::Read(*path) : std::nullopt;
}

std::vector<fs::path> Resources::List(std::string_view folder) {
    std::vector<fs::path> files;
    if (LeavesFolder(folder)) return files;
    for (const auto& root : Folders()) {
        // With an error code, a root that lacks this folder yields no entries instead of throwing.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file(missing)) files.push_back(entry.path());
        }
    }
    return files;
}

void Resources::AddFolder(fs::path folder) {
    Folders().push_front(std::move(folder));
}

}  // namespace engine
