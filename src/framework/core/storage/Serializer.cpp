#include "framework/core/storage/Serializer.h"

namespace Narvo::Core {

std::string JsonSerializer::Encode(const engine::Json& value) const {
    return engine::ToJsonText(value);
}

engine::Json JsonSerializer::Decode(std::string_view bytes) const {
    return JsonMapping::Parse(bytes);
}

std::string JsonEncryptSerializer::Encode(const engine::Json& value) const {
    return _encryptor->Encrypt(JsonSerializer::Encode(value));
}

engine::Json JsonEncryptSerializer::Decode(std::string_view bytes) const {
    return JsonSerializer::Decode(_encryptor->Decrypt(bytes));
}

}  // namespace Narvo::Core
