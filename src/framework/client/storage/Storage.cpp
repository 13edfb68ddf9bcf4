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

FileStorage::~FileStorage() {
    AwaitWrites();
}

void FileStorage::Delete(const std::string& file) {
    AwaitWrites();
    FileUtils::Delete(PathOf(file));
}

bool FileStorage::Exists(const std::string& file) {
    AwaitWrites();
    return FileUtils::Exists(PathOf(file));
}

void FileStorage::CreateDirectory(const std::string& dir) {
    AwaitWrites();
    FileUtils::CreateDirectory(PathOf(dir));
}

void FileStorage::Store(const std::string& file, std::string_view text) {
    AwaitWrites();
    FileUtils::WriteFile(PathOf(file), text);
}

void FileStorage::StoreBytes(const std::string& file, std::string_view bytes) {
    AwaitWrites();
    FileUtils::WriteFileBytes(PathOf(file), bytes);
}

void FileStorage::StoreLater(const std::string& file, std::string bytes) {
    LogFailures();
    _writer.Write(PathOf(file), std::move(bytes));
}

std::optional<std::string> FileStorage::Load(const std::string& file) {
    AwaitWrites();
    return FileUtils::ReadFile(PathOf(file));
}

std::optional<std::string> FileStorage::LoadBytes(const std::string& file) {
    AwaitWrites();
    return FileUtils::ReadFileBytes(PathOf(file));
}

void FileStorage::AwaitWrites() {
    _writer.Wait();
    LogFailures();
}

void FileStorage::LogFailures() {
    for (const auto& failure : _writer.TakeFailures()) engine::Log::Exception(failure);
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
