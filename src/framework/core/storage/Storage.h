#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/storage/FileOperator.h"
#include "framework/core/storage/Serializer.h"
#include "framework/core/time/Timer.h"

namespace Narvo::Core {

// Keeps bytes by path, and values through its serializer. Loading a path that was never saved gives nothing.
class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void Save(const std::string& path, std::string bytes) = 0;
    virtual engine::Task<std::optional<std::string>> Load(std::string path) = 0;

    // Name T, so that a text is not taken for bytes.
    template <class T>
    void Save(const std::string& path, const std::type_identity_t<T>& obj) {
        Save(path, Serializer()->Serialize(obj));
    }

    template <class T>
    engine::Task<std::optional<T>> Load(std::string path) {
        const auto serializer = Serializer();
        const auto bytes = co_await Load(std::move(path));
        if (!bytes) co_return std::nullopt;
        co_return serializer->Deserialize<std::optional<T>>(*bytes);
    }

protected:
    virtual std::shared_ptr<ISerializer> Serializer() const = 0;
};

class StorageBase;

// Decides when the saves of one storage are written.
class IStorageSaveStrategy {
public:
    virtual ~IStorageSaveStrategy() = default;
    virtual void Save(const std::string& path, std::string bytes) = 0;

    engine::Handle<StorageBase> Storage;
};

// A storage with a serializer and a save strategy: JSON, and writing at once, where none is given.
class StorageBase : public IStorage, public engine::Object {
public:
    StorageBase(std::shared_ptr<ISerializer> serializer, std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy);

    using IStorage::Load;
    using IStorage::Save;
    void Save(const std::string& path, std::string bytes) override;
    engine::Task<std::optional<std::string>> Load(std::string path) override;

    virtual void SaveInternal(const std::string& path, const std::string& bytes) = 0;
    virtual engine::Task<std::optional<std::string>> LoadInternal(std::string path) = 0;

protected:
    std::shared_ptr<ISerializer> Serializer() const override { return _serializer; }

private:
    std::shared_ptr<ISerializer> _serializer;
    std::shared_ptr<IStorageSaveStrategy> _storageSaveStrategy;
};

// One file a path.
class FileStorage : public StorageBase {
public:
    explicit FileStorage(std::shared_ptr<IFileOperator> fileOperator = nullptr,
                         std::shared_ptr<ISerializer> serializer = nullptr,
                         std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy = nullptr);

    void SaveInternal(const std::string& path, const std::string& bytes) override;
    engine::Task<std::optional<std::string>> LoadInternal(std::string path) override;

private:
    std::shared_ptr<IFileOperator> _fileOperator;
};

// Saves to all of its storages, and loads from the first that has the path. It shares their list with its maker.
class MultiStorage : public StorageBase {
public:
    using StorageList = std::vector<std::shared_ptr<IStorage>>;

    explicit MultiStorage(std::shared_ptr<StorageList> storageList, std::shared_ptr<ISerializer> serializer = nullptr,
                          std::shared_ptr<IStorageSaveStrategy> storageSaveStrategy = nullptr);

    void SaveInternal(const std::string& path, const std::string& bytes) override;
    engine::Task<std::optional<std::string>> LoadInternal(std::string path) override;

private:
    std::shared_ptr<StorageList> _storageList;
};

// Writes each save at once.
class StorageSaveImmediately : public IStorageSaveStrategy {
public:
    void Save(const std::string& path, std::string bytes) override;
};

// Collects the saves and writes the latest of each path every `interval` milliseconds. Nothing is written at exit.
class StorageSaveInterval : public IStorageSaveStrategy, public engine::Object {
public:
    StorageSaveInterval(ITimer& timer, std::uint32_t interval);

    void Save(const std::string& path, std::string bytes) override;

private:
    void Flush();

    engine::OrderedMap<std::string, std::string> _storageDataDict;
};

// The same operations on one shared, replaceable storage.
class StorageUtils {
public:
    static inline std::shared_ptr<IStorage> Storage = std::make_shared<FileStorage>();

    static void Save(const std::string& path, std::string bytes) { Storage->Save(path, std::move(bytes)); }
    static engine::Task<std::optional<std::string>> Load(std::string path) { return Storage->Load(std::move(path)); }

    template <class T>
    static void Save(const std::string& path, const std::type_identity_t<T>& obj) {
        Storage->Save<T>(path, obj);
    }
    template <class T>
    static engine::Task<std::optional<T>> Load(std::string path) {
        return Storage->Load<T>(std::move(path));
    }
};

}  // namespace Narvo::Core
