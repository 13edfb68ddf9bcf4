#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/TypeName.h"

// The component classes that templates may name.
namespace engine::ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
}

void Register(std::string name, Factory factory);

// Each under its class name, without namespaces.
template <class... Classes>
void Register() {
    (Register(TypeName(typeid(Classes)), &Make<Classes>), ...);
}

bool Contains(std::string_view name);

// Throws std::invalid_argument for a name that is not registered.
Component& AddTo(SceneObject& object, std::string_view name);

}  // namespace engine::ComponentRegistry
