#include "framework/core/storage/JsonMapping.h"

#include <fmt/format.h>

#include "framework/core/text/Parse.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core::JsonMapping {

engine::Json Parse(std::string_view text) {
    auto json = engine::ParseJson(StringUtils::DocumentToString(text));
    // The text may hold a token, so the message does not quote it.
    if (!json) throw std::invalid_argument("The text is not valid JSON");
    return *std::move(json);
}

const engine::Json& Expect(const engine::Json& json, engine::Json::value_t kind) {
    if (json.type() != kind) {
        throw std::invalid_argument(
            fmt::format("Expected a JSON {} but found {}", engine::Json(kind).type_name(), json.type_name()));
    }
    return json;
}

const engine::Json* FindMember(const engine::Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (const auto letterCase : {Parse::LetterCase::Exact, Parse::LetterCase::Ignore}) {
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (Parse::SameName(member.key(), name, letterCase)) return &*member;
        }
    }
    return nullptr;
}

}  // namespace Narvo::Core::JsonMapping
