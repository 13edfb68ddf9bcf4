#include "framework/client/storage/SerializeManager.h"

#include <stdexcept>

#include "framework/client/settings/Settings.h"

namespace Narvo {
namespace {

using engine::Json;

// Builds the value like the library's own reader, but refuses the nesting that would overflow the stack.
class ShallowReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t size) { return ++_depth <= MaxDepth && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return ++_depth <= MaxDepth && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

private:
    static constexpr int MaxDepth = 100;

    bool Leave() { return _depth-- > 0; }

    int _depth = 0;
};

const std::string& DesKey() {
    return Settings::Current().DesKey;
}

}  // namespace

JsonEncyptSerializer::JsonEncyptSerializer()
    : JsonEncryptSerializer(std::make_shared<Core::DesEncryptor>(DesKey(), DesKey())) {}

std::string MessagePackSerializer::Encode(const Json& value) const {
    std::string bytes;
    Json::to_msgpack(value, bytes);
    return bytes;
}

Json MessagePackSerializer::Decode(std::string_view bytes) const {
    Json value;
    ShallowReader reader(value);
    if (!Json::sax_parse(bytes, &reader, Json::input_format_t::msgpack)) {
        throw std::invalid_argument("The data is nested too deeply");
    }
    return value;
}

std::string MessagePackEncryptSerializer::Encode(const Json& value) const {
    return DesEncryptor::Encrypt(MessagePackSerializer::Encode(value), DesKey());
}

Json MessagePackEncryptSerializer::Decode(std::string_view bytes) const {
    return MessagePackSerializer::Decode(DesEncryptor::Decrypt(bytes, DesKey()));
}

void SerializeManager::WhenCreated() {
    NarvoSingleton::WhenCreated();
    _serializerDict[SerializeType::Json] = std::make_unique<JsonSerializer>();
    _serializerDict[SerializeType::EncyptJson] = std::make_unique<JsonEncyptSerializer>();
    _serializerDict[SerializeType::MessagePack] = std::make_unique<MessagePackSerializer>();
    _serializerDict[SerializeType::EncryptMessagePack] = std::make_unique<MessagePackEncryptSerializer>();
}

}  // namespace Narvo
