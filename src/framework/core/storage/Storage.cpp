#include "framework/core/storage/Storage.h"

namespace Narvo::Core {
namespace {

template <class Default, class T>
std::shared_ptr<T> Or(std::shared_ptr<T> given) {
    return given ? std::move(given) : std::make_shared<Default>();
}

}  // namespace

StorageBase::StorageBase(std::shared_ptr<ISerializer> serializer,
                         std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy)
    : _serializer(Or<JsonSerializer>(std::move(serializer))),
      _storageSaveStrategy(Or<StorageSaveImmediately>(std::move(storageSaveStrategy))) {
    _storageSaveStrategy->Storage = this;
}

void StorageBase::Save(const std::string& path, std::string bytes) {
    _storageSaveStrategy->Save(path, std::move(bytes));
}

engine::Task<std::optional<std::string>> StorageBase::Load(std::string path) {
    return LoadInternal(std::move(path));
}

FileStorage::FileStorage(std::shared_ptr<IFileOperator> fileOperator, std::shared_ptr<ISerializer> serializer,
                         std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy)
    : StorageBase(std::move(serializer), std::move(storageSaveStrategy)),
      _fileOperator(Or<FileOperator>(std::move(fileOperator))) {}

void FileStorage::SaveInternal(const std::string& path, const std::string& bytes) {
    _fileOperator->WriteFile(path, bytes);
}

engine::Task<std::optional<std::string>> FileStorage::LoadInternal(std::string path) {
    co_return _fileOperator->ReadFile(path);
}

MultiStorage::MultiStorage(std::shared_ptr<StorageList> storageList, std::shared_ptr<ISerializer> serializer,
                           std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy)
    : StorageBase(std::move(serializer), std::move(storageSaveStrategy)),
      _storageList(Or<StorageList>(std::move(storageList))) {}

void MultiStorage::SaveInternal(const std::string& path, const std::string& bytes) {
    for (const auto& storage : *_storageList) storage->Save(path, bytes);
}

engine::Task<std::optional<std::string>> MultiStorage::LoadInternal(std::string path) {
    const StorageList storages = *_storageList;  // the list may change while a load is awaited
    for (const auto& storage : storages) {
        if (auto bytes = co_await storage->Load(path)) co_return bytes;
    }
    co_return std::nullopt;
}

void StorageSaveImmediately::Save(const std::string& path, std::string bytes) {
    Storage->SaveInternal(path, bytes);
}

StorageSaveInterval::StorageSaveInterval(ITimer& timer, std::uint32_t interval) {
    timer.AddTask(0, interval, [self = engine::Handle<StorageSaveInterval>(this)] {
        if (self) self->Flush();
    });
}

void StorageSaveInterval::Save(const std::string& path, std::string bytes) {
    _storageDataDict[path] = std::move(bytes);
}

// A write that throws leaves every entry for the next run.
void StorageSaveInterval::Flush() {
    for (const auto& [path, bytes] : _storageDataDict) Storage->SaveInternal(path, bytes);
    _storageDataDict.clear();
}

}  // namespace Narvo::Core
