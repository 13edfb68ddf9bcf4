#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/crypto/DesEncryptor.h"
#include "framework/core/storage/JsonMapping.h"

namespace Narvo::Core {

// Turns values into bytes and back, by way of JSON values. Bytes that don't decode throw.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    std::string Serialize(const T& obj) const {
        return Encode(JsonMapping::ToJson(obj));
    }
    template <class T>
    T Deserialize(std::string_view bytes) const {
        return JsonMapping::FromJson<T>(Decode(bytes));
    }

protected:
    virtual std::string Encode(const engine::Json& value) const = 0;
    virtual engine::Json Decode(std::string_view bytes) const = 0;
};

// Compact JSON text.
class JsonSerializer : public ISerializer {
protected:
    std::string Encode(const engine::Json& value) const override;
    engine::Json Decode(std::string_view bytes) const override;
};

// Compact JSON text, enciphered.
class JsonEncryptSerializer : public JsonSerializer {
public:
    explicit JsonEncryptSerializer(std::shared_ptr<IEncryptor> encryptor) : _encryptor(std::move(encryptor)) {}

protected:
    std::string Encode(const engine::Json& value) const override;
    engine::Json Decode(std::string_view bytes) const override;

private:
    std::shared_ptr<IEncryptor> _encryptor;
};

}  // namespace Narvo::Core
