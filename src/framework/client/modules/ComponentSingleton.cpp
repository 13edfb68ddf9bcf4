#include "framework/client/modules/ComponentSingleton.h"

#include <array>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"
#include "framework/client/modules/Engine.h"

namespace Narvo::Client {
namespace {

std::string ObjectName(const std::type_info& type) {
    return "[" + engine::TypeName(type) + "]";
}

// Null before the module engine has made its roots.
engine::SceneObject* ParentFor(SingletonScope scope) {
    if (scope == SingletonScope::Application) return Engine::SingletonObject;
    if (scope == SingletonScope::Game) return Engine::GameSingletonObject;
    constexpr const char* sceneRoot = "[SceneSingleton]";
    const auto known = engine::Scene::Find(sceneRoot);
    return known ? known.Get() : &engine::SceneObject::Create(sceneRoot);
}

}  // namespace

engine::SceneObject& detail::CreateSingletonObject(const std::type_info& type, SingletonScope scope) {
    constexpr std::array kinds{"ComponentSingleton", "GameComponentSingleton", "SceneComponentSingleton"};
    engine::Log::Info("{} is created automatically by {}", engine::FullTypeName(type),
                      kinds.at(static_cast<std::size_t>(scope)));
    return engine::SceneObject::Create(ObjectName(type));
}

void detail::PlaceSingletonObject(engine::SceneObject& object, const std::type_info& type, SingletonScope scope) {
    object.SetName(ObjectName(type));
    if (engine::SceneObject* parent = ParentFor(scope)) object.SetParent(parent);
}

}  // namespace Narvo::Client
