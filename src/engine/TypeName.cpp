/*
 * Turns mangled type names into readable ones, with or without their scope.
 */
#include "engine/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const auto name = FullTypeName(type);
    // Searches only up to the first "<", so "a::List<b::Item>" gives "List<b::Item>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
