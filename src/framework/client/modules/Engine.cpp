#include "framework/client/modules/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "framework/client/modules/Hooks.h"

namespace Narvo::Client {
namespace {

struct ModuleWrapper {
    std::string Name;
    int Priority = 0;
    IModule* Module = nullptr;
};

struct EngineState {
    std::vector<std::unique_ptr<IModule>> Constructed;  // destroyed ones too, which their accessors still reach
    std::vector<ModuleWrapper> Modules;
    bool Dirty = false;
    std::size_t NextToUpdate = 0;
    engine::Handle<DontDestroy> RoutineHost;
};

EngineState& State() {
    static auto& state = *new EngineState;
    return state;
}

auto FindModule(std::string_view name) {
    return std::ranges::find(State().Modules, name, &ModuleWrapper::Name);
}

int NextAutomaticPriority() {
    int lowest = 0;
    for (const ModuleWrapper& wrapper : State().Modules) lowest = std::min(lowest, wrapper.Priority);
    return lowest - 1;
}

// Walks by index, since an update may create or destroy modules.
void UpdateModules() {
    EngineState& state = State();
    if (std::exchange(state.Dirty, false)) {
        std::ranges::stable_sort(state.Modules, std::greater(), &ModuleWrapper::Priority);
    }
    for (state.NextToUpdate = 0; state.NextToUpdate < state.Modules.size();) {
        state.Modules[state.NextToUpdate++].Module->OnUpdate();
    }
}

void DestroyModules() {
    auto& modules = State().Modules;
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].Module->OnDestroy();
    modules.clear();
}

}  // namespace

engine::Task<> Engine::Initialize(bool debug) {
    auto& root = engine::SceneObject::Create("[Narvo.Client]");
    EngineObject = root;
    State().RoutineHost = root.AddComponent<DontDestroy>();
    SingletonObject = engine::SceneObject::Create("[Singleton]", &root);
    GameSingletonObject = engine::SceneObject::Create("[GameSingleton]", &root);
    root.AddComponent<Updater>().AddTask(UpdateModules);
    root.AddComponent<DestroyTrigger>().AddTask(DestroyModules);
    if (debug && CreateDebugTools) CreateDebugTools();
    co_return;
}

IModule& Engine::Create(const std::type_info& type, std::unique_ptr<IModule> (*construct)(),
                        const std::any& createParam, int priority) {
    const std::string fullName = engine::FullTypeName(type);
    if (priority < 0) throw std::invalid_argument("The priority can not be negative");
    if (Contains(type)) throw std::logic_error("Game module " + fullName + " is already existed");
    if (priority == 0) priority = NextAutomaticPriority();

    engine::Log::Info("Create game module : " + fullName);
    IModule& module = *State().Constructed.emplace_back(construct());
    module.OnCreate(createParam);
    State().Modules.push_back({engine::TypeName(type), priority, &module});
    State().Dirty = true;
    return module;
}

bool Engine::Contains(std::string_view name) {
    return FindModule(name) != State().Modules.end();
}

bool Engine::Contains(const std::type_info& moduleType) {
    return Contains(engine::TypeName(moduleType));
}

void Engine::Require(const std::type_info& dependent, const std::type_info& needed) {
    if (!Contains(needed))
        throw std::logic_error(engine::TypeName(dependent) + " depends on " + engine::TypeName(needed));
}

bool Engine::DestroyModule(std::string_view name) {
    if (!Contains(name)) return false;
    FindModule(name)->Module->OnDestroy();

    // Looked up again, since OnDestroy may have changed the list.
    EngineState& state = State();
    if (const auto wrapper = FindModule(name); wrapper != state.Modules.end()) {
        if (std::cmp_less(wrapper - state.Modules.begin(), state.NextToUpdate)) --state.NextToUpdate;
        state.Modules.erase(wrapper);
    }
    return true;
}

bool Engine::DestroyModule(const std::type_info& moduleType) {
    return DestroyModule(engine::TypeName(moduleType));
}

void Engine::OnLogout() {
    for (const auto& child : GameSingletonObject->Children()) child->Destroy();
}

engine::RoutineHandle Engine::StartRoutine(engine::Routine routine) {
    return State().RoutineHost->StartRoutine(std::move(routine));
}

void Engine::StopRoutine(const engine::RoutineHandle& routine) {
    routine.Stop();
}

}  // namespace Narvo::Client
