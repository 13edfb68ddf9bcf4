#include "framework/client/settings/Environment.h"

#include "engine/Crypto.h"
#include "engine/Resources.h"
#include "framework/client/settings/JsonScalar.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/SerializeManager.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo {

std::vector<std::string> Environment::GetContainKeys(std::string_view startWith) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _environmentValues) {
        if (key.starts_with(startWith)) keys.push_back(key);
    }
    return keys;
}

std::string Environment::GetEnvironmentData() {
    std::string text;
    for (const auto& [key, value] : _environmentValues) {
        text += key + ":" + std::visit([](const auto& held) { return Core::StringUtils::ToText(held); }, value) + "\n";
    }
    return text;
}

bool Environment::LoadResource() {
    const auto resource = engine::Resources::Load("Environment.txt");
    if (resource) SetValues(Core::JsonMapping::Parse(DecodeResource(*resource)));
    return resource.has_value();
}

// From the outside in: Base64, DES, DES again, a JSON string, and in that string the text of a JSON object.
std::string Environment::DecodeResource(const std::string& resource) {
    const std::string inner = DesEncryptor::Decrypt(engine::Crypto::FromBase64(resource), Settings::Current().DesKey);
    return JsonEncyptSerializer().Deserialize<std::string>(inner);
}

void Environment::SetValues(const engine::Json& object) {
    for (const auto& member : Core::JsonMapping::Expect(object, engine::Json::value_t::object).items()) {
        if (auto scalar = ToScalar(member.value())) SetValue(member.key(), *std::move(scalar));
    }
}

}  // namespace Narvo
