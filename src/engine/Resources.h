#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that come with the game: assets/, and what the build makes from it. A name is a relative path with its
// ending, such as "config/cfg_lang.csv"; one that would leave those folders is never found.
namespace engine::Resources {

std::optional<std::filesystem::path> Find(std::string_view name);

// Nothing when there is no such resource; the caller decides whether that is a failure.
std::optional<std::string> Load(std::string_view name);

// The files directly inside a resource folder; where a name occurs twice, the one that Find gives comes first.
std::vector<std::filesystem::path> List(std::string_view folder);

// Searches `folder` before all others.
void AddFolder(std::filesystem::path folder);

}  // namespace engine::Resources
