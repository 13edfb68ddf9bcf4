#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/client/storage/Storage.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Keeps the small files of the framework's services. Writes are durable and owner-only, and throw when they fail.
class StorageManager : public NarvoSingleton<StorageManager> {
public:
    enum class StorageType { Inner, External };

    explicit StorageManager(StorageType type = StorageType::Inner) : storageType(type) {}

    bool Exists(const std::string& file) { return _storage->Exists(file); }
    void CreateDirectory(const std::string& dir) { _storage->CreateDirectory(dir); }
    void Store(const std::string& file, std::string_view text) { _storage->Store(file, text); }
    void StoreBytes(const std::string& file, std::string_view bytes) { _storage->StoreBytes(file, bytes); }
    // Behind the frames, and a failure is logged rather than thrown.
    void StoreLater(const std::string& file, std::string bytes) { _storage->StoreLater(file, std::move(bytes)); }
    std::optional<std::string> Load(const std::string& file) { return _storage->Load(file); }
    std::optional<std::string> LoadBytes(const std::string& file) { return _storage->LoadBytes(file); }
    // Always true.
    bool Delete(const std::string& file);

    StorageType storageType;

private:
    void WhenCreated() override;
    std::unique_ptr<Storage> CreateStorage() const;

    std::unique_ptr<Storage> _storage;
};

}  // namespace Narvo
