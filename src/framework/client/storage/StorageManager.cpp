#include "framework/client/storage/StorageManager.h"

#include "engine/Log.h"

namespace Narvo {

void StorageManager::WhenCreated() {
    NarvoSingleton::WhenCreated();
    _storage = CreateStorage();
}

std::unique_ptr<Storage> StorageManager::CreateStorage() const {
    const bool inner = storageType == StorageType::Inner;
    engine::Log::Info("Create Storage: {}", inner ? "Inner" : "External");
    if (inner) return std::make_unique<InternalStorage>();
    return std::make_unique<ExternalStorage>();
}

bool StorageManager::Delete(const std::string& file) {
    _storage->Delete(file);
    return true;
}

}  // namespace Narvo
