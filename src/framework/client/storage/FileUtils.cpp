#include "framework/client/storage/FileUtils.h"

#include <stdexcept>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "framework/core/storage/FileSystem.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::FileUtils {
namespace {

std::optional<std::string> ReadOrLog(std::string_view operation, const std::string& path) {
    try {
        if (auto bytes = FileSystem::Read(path)) return bytes;
        throw std::runtime_error("There is no such file");
    } catch (const std::exception& error) {
        engine::Log::Error("{}: {} Catch Exception: {}", operation, path, error.what());
        return std::nullopt;
    }
}

}  // namespace

void CreateDirectory(const std::string& path) {
    engine::Files::CreateFolder(path);
}

void Delete(const std::string& path) {
    if (Exists(path)) FileSystem::DeleteFile(path);
}

void CreateFile(const std::string& path) {
    FileSystem::CreateEmpty(path);
}

bool Exists(const std::string& path) {
    return FileSystem::IsFile(path);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const auto bytes = ReadOrLog("Read File", path);
    return bytes ? std::optional(Core::StringUtils::DocumentToString(*bytes)) : std::nullopt;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    return ReadOrLog("Read File Bytes", path);
}

void WriteFile(const std::string& path, std::string_view text) {
    FileSystem::Write(path, text);
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    FileSystem::Write(path, bytes);
}

void ReplaceFileContent(const std::string& path, std::string_view source, std::string_view target) {
    if (const auto text = ReadFile(path)) WriteFile(path, engine::Strings::ReplaceAll(*text, source, target));
}

}  // namespace Narvo::FileUtils
