#include "framework/core/storage/MemCache.h"

#include <cstdint>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {
namespace {

// A value of none of these types is shown by its type's name.
template <class T, class... Others>
std::string TextAsOneOf(const std::any& value) {
    if (const T* match = std::any_cast<T>(&value)) return StringUtils::ToText(*match);
    if constexpr (sizeof...(Others) > 0) {
        return TextAsOneOf<Others...>(value);
    } else {
        return engine::FullTypeName(value.type());
    }
}

std::string TextOf(const std::any& value) {
    if (!value.has_value()) throw std::invalid_argument("The cache holds a null value");
    if (const auto* json = std::any_cast<engine::Json>(&value)) return engine::ToJsonText(*json);
    return TextAsOneOf<std::string, bool, int, std::int64_t, float, double>(value);
}

}  // namespace

void MemCache::Store(const std::string& key, std::any value) {
    const std::scoped_lock hold(_lock);
    _cache[key] = std::move(value);
}

void MemCache::DeleteValue(const std::string& key) {
    const std::scoped_lock hold(_lock);
    _cache.erase(key);
}

std::string MemCache::ToString() const {
    const std::scoped_lock hold(_lock);
    std::string text;
    for (const auto& [key, value] : _cache) text += key + ":" + TextOf(value) + "\n";
    return text;
}

}  // namespace Narvo::Core
