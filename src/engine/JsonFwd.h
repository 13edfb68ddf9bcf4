#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A JSON value whose objects keep their members in order. "engine/Json.h" defines it.
using Json = nlohmann::ordered_json;

}  // namespace engine
