#include "framework/core/storage/FileOperator.h"

#include "engine/Files.h"
#include "engine/Strings.h"
#include "framework/core/Log.h"
#include "framework/core/storage/FileSystem.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {
namespace {

// Returns whether the work came through, and logs why not.
template <class Work>
bool Attempt(Work work, const Log::Location& where = Log::Location::current()) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, where);
        return false;
    }
}

}  // namespace

bool FileOperator::CreateDirectory(const std::string& path) {
    return Attempt([&] { engine::Files::CreateFolder(std::filesystem::absolute(path)); });
}

bool FileOperator::CreateFile(const std::string& path) {
    bool created = false;
    Attempt([&] { created = FileSystem::CreateEmpty(path); });
    return created;
}

bool FileOperator::DeleteDirectory(const std::string& path, bool recursive) {
    return Attempt([&] { FileSystem::DeleteFolder(path, recursive); });
}

bool FileOperator::DeleteFile(const std::string& path) {
    return Attempt([&] { FileSystem::DeleteFile(path); });
}

bool FileOperator::IsDirectoryExist(const std::string& path) {
    return FileSystem::IsFolder(path);
}

bool FileOperator::IsFileExist(const std::string& path) {
    return FileSystem::IsFile(path);
}

std::optional<std::string> FileOperator::ReadFile(const std::string& path) {
    std::optional<std::string> bytes;
    Attempt([&] { bytes = FileSystem::Read(path); });
    return bytes;
}

std::optional<std::string> FileOperator::ReadFileString(const std::string& path) {
    const auto bytes = ReadFile(path);
    return bytes ? std::optional(StringUtils::DocumentToString(*bytes)) : std::nullopt;
}

bool FileOperator::WriteFile(const std::string& path, std::string_view bytes) {
    return Attempt([&] { FileSystem::Write(path, bytes); });
}

void FileUtils::ReplaceFileContent(const std::string& path, std::string_view source, std::string_view target) {
    if (const auto text = ReadFileString(path)) WriteFile(path, engine::Strings::ReplaceAll(*text, source, target));
}

}  // namespace Narvo::Core
