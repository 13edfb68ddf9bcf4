#include "framework/core/storage/FileSystem.h"

#include "engine/Files.h"

namespace Narvo::FileSystem {
namespace {

namespace fs = std::filesystem;

void RequireFolder(const fs::path& folder) {
    if (IsFolder(folder)) return;
    throw fs::filesystem_error("there is no such folder", folder,
                               std::make_error_code(std::errc::no_such_file_or_directory));
}

}  // namespace

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> Read(const fs::path& path) {
    RequireFolder(fs::absolute(path).parent_path());
    return engine::Files::Read(path);
}

void Write(const fs::path& path, std::string_view bytes) {
    RequireFolder(fs::absolute(path).parent_path());
    engine::Files::Write(path, bytes);
}

bool CreateEmpty(const fs::path& path) {
    if (IsFile(path)) return false;
    Write(path, "");
    return true;
}

void DeleteFile(const fs::path& path) {
    if (IsFolder(path)) throw fs::filesystem_error("not a file", path, std::make_error_code(std::errc::is_a_directory));
    fs::remove(path);
}

void DeleteFolder(const fs::path& path, bool recursive) {
    RequireFolder(path);
    if (recursive) {
        fs::remove_all(path);
    } else {
        fs::remove(path);
    }
}

}  // namespace Narvo::FileSystem
