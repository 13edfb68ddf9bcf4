/*
 * Looks up effects and their properties by name, so that callers can work with strings while the
 * values sit in plain members. GetFloat and SetFloat share one table of float properties; the
 * vector and the colour have a single name each, which is compared directly.
 */
#include "engine/ui/drawing/Material.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/templates/Values.h"

namespace engine {
namespace {

// Yields a pointer to the member, not its value, so that GetFloat can read and SetFloat can write
// through the same table.
float Material::*FloatProperty(std::string_view name) {
    return ParseChoice<float Material::*>(name,
                                          {{"_Brightness", &Material::Brightness}, {"_Radius", &Material::Radius}});
}

}  // namespace

Material Material::Load(std::string_view name) {
    return ParseChoice<Material>(name, {{"Materials/Image", {}},
                                        {"Materials/Grey", {.Grey = true}},
                                        {"Materials/Fluxay", {.Shine = true}},
                                        {"Materials/Hole", {.Hole = true}}});
}

float Material::GetFloat(std::string_view property) const {
    return this->*FloatProperty(property);
}

void Material::SetFloat(std::string_view property, float value) {
    this->*FloatProperty(property) = value;
}

void Material::SetVector(std::string_view property, Vec2 value) {
    if (property != "_Center") throw std::invalid_argument(fmt::format("A material has no vector {}", property));
    Center = value;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property != "_Color") throw std::invalid_argument(fmt::format("A material has no colour {}", property));
    ShadeColor = value;
}

}  // namespace engine
