#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files that come with the game: assets/, and what the build makes from it. A name is a relative path with its
// ending, such as "config/cfg_lang.csv"; one that would leave those folders is never found.
namespace engine::Resources {

std::optional<std::filesystem::path> Find(std::string_view name);

// Nothing when there is no such resource; the caller decides whether that is a failure.
std::optional<std::string> Load(std::string_view name);

// Searches `folder` before all others.
void AddFolder(std::filesystem::path folder);

}  // namespace engine::Resources
