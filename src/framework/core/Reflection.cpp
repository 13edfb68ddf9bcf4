/*
 * Keeps two process-wide tables, one from full names to types and one from a carrying type and an
 * attribute type to the attribute's value. Lookups give null for what was never entered.
 */
#include "framework/core/Reflection.h"

#include <map>
#include <typeindex>

#include "engine/TypeName.h"

namespace Narvo::Core {
namespace {

auto& TypesByName() {
    // Being local to the function, the map is built at first use, so static initialisers elsewhere
    // can register types.
    static std::map<std::string, const std::type_info*> types;
    return types;
}

// By the type that carries them, then by their own.
auto& Attributes() {
    static std::map<std::pair<std::type_index, std::type_index>, std::any> attributes;
    return attributes;
}

}  // namespace

void CommonUtils::RegisterType(const std::type_info& type) {
    TypesByName().try_emplace(engine::FullTypeName(type), &type);
}

engine::Ptr<const std::type_info> CommonUtils::GetType(const std::string& typeFullName) {
    const auto found = TypesByName().find(typeFullName);
    return found == TypesByName().end() ? nullptr : found->second;
}

void TypeExtension::AddCustomAttribute(const std::type_info& type, std::any attribute) {
    const std::type_info& kind = attribute.type();
    // A second attribute of the same kind on a type is ignored. The reference to the kind outlives
    // the move, as type_info objects last as long as the program.
    Attributes().try_emplace({type, kind}, std::move(attribute));
}

engine::Ptr<const std::any> TypeExtension::FindCustomAttribute(const std::type_info& type, const std::type_info& kind) {
    const auto found = Attributes().find({type, kind});
    return found == Attributes().end() ? nullptr : &found->second;
}

}  // namespace Narvo::Core
