#include "framework/core/FiniteStateMachine.h"

#include <fmt/format.h>

#include "engine/TypeName.h"
#include "framework/core/Log.h"

namespace Narvo::Core {
namespace {

void LogStep(const char* step, const IState& state) {
    Log::Info(fmt::format("============= {} {} ===========", step, engine::TypeName(typeid(state))));
}

}  // namespace

void FiniteStateMachine::Add(std::unique_ptr<IState> state) {
    IState& added = *state;
    if (GetState(typeid(added))) return Log::Warning("State " + engine::TypeName(typeid(added)) + " Already Existed");
    added.Parent = this;
    _states.emplace(typeid(added), std::move(state));
}

engine::Ptr<IState> FiniteStateMachine::GetState(const std::type_info& type) const {
    const auto found = _states.find(type);
    return found == _states.end() ? nullptr : found->second.get();
}

void FiniteStateMachine::ChangeToState(const std::type_info& type, std::shared_ptr<IUserData> userData) {
    const auto next = GetState(type);
    if (!next) return Log::Error("Can Not Found State " + engine::TypeName(type));
    ExitCurrent();
    _previousState = _curState;
    Enter(*next, std::move(userData));
}

void FiniteStateMachine::ChangeToPreviousState(std::shared_ptr<IUserData> userData) {
    if (!_previousState) return Log::Error("No previous state");
    ExitCurrent();
    Enter(*std::exchange(_previousState, nullptr), std::move(userData));
}

void FiniteStateMachine::OnUpdate() {
    if (_curState) _curState->OnUpdate();
}

void FiniteStateMachine::OnExit() {
    if (!_curState) return;
    LogStep("OnExit", *_curState);
    _curState->OnExit();
    _curState = nullptr;
}

void FiniteStateMachine::ExitCurrent() {
    if (!_curState) return;
    _curState->OnExit();
    LogStep("OnExit", *_curState);
}

void FiniteStateMachine::Enter(IState& state, std::shared_ptr<IUserData> userData) {
    _curState = &state;
    state.UserData = std::move(userData);
    LogStep("OnEnter", state);
    state.OnEnter();
}

}  // namespace Narvo::Core
