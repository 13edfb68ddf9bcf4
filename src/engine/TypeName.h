#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "Narvo::Client::LogService"
std::string FullTypeName(const std::type_info& type);

// "LogService"
std::string TypeName(const std::type_info& type);

}  // namespace engine
