#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Failures are thrown as std::filesystem::filesystem_error.
namespace engine::Files {

// Nothing when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& path);

// The durable write: an owner-only temporary file, fsync, rename. Whatever happens, the file is either the old or the
// new one, whole. Missing folders are made.
void Write(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder and its missing parents, owner-only.
void CreateFolder(const std::filesystem::path& path);

// Renames a damaged file to a free name ending in ".damaged" and returns that, so that nothing overwrites it.
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace engine::Files
