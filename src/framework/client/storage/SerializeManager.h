#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/core/storage/Serializer.h"

namespace Narvo {

using ISerializer = Core::ISerializer;
using JsonSerializer = Core::JsonSerializer;

// Compact JSON, enciphered with the DES key of the settings.
class JsonEncyptSerializer : public Core::JsonEncryptSerializer {
public:
    JsonEncyptSerializer();
};

// MessagePack, with records as maps. Saves have a format of their own.
class MessagePackSerializer : public ISerializer {
protected:
    std::string Encode(const engine::Json& value) const override;
    engine::Json Decode(std::string_view bytes) const override;
};

// MessagePack, enciphered with the DES key of the settings.
class MessagePackEncryptSerializer : public MessagePackSerializer {
protected:
    std::string Encode(const engine::Json& value) const override;
    engine::Json Decode(std::string_view bytes) const override;
};

enum class SerializeType { Json, EncyptJson, MessagePack, EncryptMessagePack };

// The four serializers by their type.
class SerializeManager : public NarvoSingleton<SerializeManager> {
public:
    template <class T>
    std::string Serialize(const T& obj, SerializeType serializeType) const {
        return _serializerDict.at(serializeType)->Serialize(obj);
    }
    template <class T>
    T Deserialize(std::string_view bytes, SerializeType serializeType) const {
        return _serializerDict.at(serializeType)->Deserialize<T>(bytes);
    }

private:
    void WhenCreated() override;

    std::map<SerializeType, std::unique_ptr<ISerializer>> _serializerDict;
};

}  // namespace Narvo
