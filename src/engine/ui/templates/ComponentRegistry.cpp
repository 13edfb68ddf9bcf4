/*
 * Keeps one table from class names to functions that make the component, so that a template can
 * attach one by its name. A class must be registered before AddTo asks for it, and registering a
 * name again replaces its factory.
 */
#include "engine/ui/templates/ComponentRegistry.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::ComponentRegistry {
namespace {

std::map<std::string, Factory, std::less<>>& Factories() {
    // Built at the first call, so that registering works even from another file's static
    // initialisers.
    static std::map<std::string, Factory, std::less<>> factories{
        {"CanvasGroup", &Make<CanvasGroup>},
        {"ToggleGroup", &Make<ToggleGroup>},
    };
    return factories;
}

}  // namespace

void Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = factory;
}

bool Contains(std::string_view name) {
    return Factories().contains(name);
}

Component& AddTo(SceneObject& object, std::string_view name) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) throw std::invalid_argument(fmt::format("the class {} is not registered", name));
    return object.Attach(found->second());
}

}  // namespace engine::ComponentRegistry
