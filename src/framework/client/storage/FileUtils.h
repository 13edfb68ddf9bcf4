#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by their full paths. The reads log a failure and give nothing; everything else throws.
namespace Narvo::FileUtils {

void CreateDirectory(const std::string& path);
void Delete(const std::string& path);
// Leaves an existing file as it is.
void CreateFile(const std::string& path);
bool Exists(const std::string& path);

std::optional<std::string> ReadFile(const std::string& path);
std::optional<std::string> ReadFileBytes(const std::string& path);
// Durable and owner-only. The folder must exist.
void WriteFile(const std::string& path, std::string_view text);
void WriteFileBytes(const std::string& path, std::string_view bytes);
void ReplaceFileContent(const std::string& path, std::string_view source, std::string_view target);

}  // namespace Narvo::FileUtils
