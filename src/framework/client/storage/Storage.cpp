#include "framework/client/storage/Storage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/client/Platform.h"
#include "framework/client/storage/FileUtils.h"

namespace Narvo {
namespace {

std::string OpenRoot(std::string_view kind, std::string root) {
    // A read-only disk must not keep the game from starting: there is then nothing to read, and each write throws.
    engine::Log::Guard([&] { FileUtils::CreateDirectory(root); });
    engine::Log::Info("Init {} Storage Path: {}", kind, root);
    return root;
}

std::string ExternalRoot() {
    if (!Platform::HasExternalStoragePermission()) return engine::Application::DataFolder() / "External/Storage";
    return Platform::GetExternalStorageDirectory() + "/Narvo/" + engine::Application::Info().Identifier + "/Storage";
}

}  // namespace

void FileStorage::Delete(const std::string& file) {
    FileUtils::Delete(PathOf(file));
}

bool FileStorage::Exists(const std::string& file) {
    return FileUtils::Exists(PathOf(file));
}

void FileStorage::CreateDirectory(const std::string& dir) {
    FileUtils::CreateDirectory(PathOf(dir));
}

void FileStorage::Store(const std::string& file, std::string_view text) {
    FileUtils::WriteFile(PathOf(file), text);
}

void FileStorage::StoreBytes(const std::string& file, std::string_view bytes) {
    FileUtils::WriteFileBytes(PathOf(file), bytes);
}

std::optional<std::string> FileStorage::Load(const std::string& file) {
    return FileUtils::ReadFile(PathOf(file));
}

std::optional<std::string> FileStorage::LoadBytes(const std::string& file) {
    return FileUtils::ReadFileBytes(PathOf(file));
}

std::string InternalStorage::GetStoragePath() {
    if (_storagePath.empty()) _storagePath = OpenRoot("Internal", engine::Application::DataFolder() / "Storage");
    return _storagePath;
}

std::string ExternalStorage::GetStoragePath() {
    if (_storagePath.empty()) _storagePath = OpenRoot("External", ExternalRoot());
    return _storagePath;
}

}  // namespace Narvo
