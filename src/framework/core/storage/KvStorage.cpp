#include "framework/core/storage/KvStorage.h"

#include "framework/core/storage/Storage.h"
#include "framework/core/text/StringExtension.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {

KvStorage::KvStorage(std::string storageFilePath, std::shared_ptr<IStorage> storage)
    : _storageFilePath(std::move(storageFilePath)),
      _storage(storage ? std::move(storage) : std::make_shared<FileStorage>()) {}

engine::Task<bool> KvStorage::Init() {
    _data = (co_await _storage->Load<Data>(_storageFilePath)).value_or(Data());
    co_return true;
}

int KvStorage::GetInt(const std::string& key, int defaultValue) const {
    const std::string* text = _data.value().Find(key);
    return text ? StringExtension::AsInt(*text) : defaultValue;
}

double KvStorage::GetDouble(const std::string& key, double defaultValue) const {
    const std::string* text = _data.value().Find(key);
    return text ? StringExtension::AsDouble(*text) : defaultValue;
}

std::string KvStorage::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = _data.value().Find(key);
    return text ? *text : defaultValue;
}

void KvStorage::SetInt(const std::string& key, int value) {
    SetString(key, StringUtils::ToText(value));
}

void KvStorage::SetDouble(const std::string& key, double value) {
    SetString(key, StringUtils::ToText(value));
}

void KvStorage::SetString(const std::string& key, const std::string& value) {
    _data.value()[key] = value;
    Save();
}

void KvStorage::DeleteKey(const std::string& key) {
    if (_data.value().erase(key) > 0) Save();
}

void KvStorage::DeleteAllKey() {
    _data.value().clear();
    Save();
}

void KvStorage::Save() {
    _storage->Save<Data>(_storageFilePath, _data.value());
}

}  // namespace Narvo::Core
