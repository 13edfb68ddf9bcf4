#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file operations behind both generations of FileUtils. Failures are thrown.
namespace Narvo::FileSystem {

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

// Nothing when the folder exists but has no such file.
std::optional<std::string> Read(const std::filesystem::path& path);
// Durable and owner-only. The folder must exist.
void Write(const std::filesystem::path& path, std::string_view bytes);
// False when the file exists already.
bool CreateEmpty(const std::filesystem::path& path);
// A missing file is no failure; a folder is.
void DeleteFile(const std::filesystem::path& path);
void DeleteFolder(const std::filesystem::path& path, bool recursive);

}  // namespace Narvo::FileSystem
