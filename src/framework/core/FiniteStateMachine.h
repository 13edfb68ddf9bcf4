#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/Handle.h"
#include "framework/core/IUserData.h"

namespace Narvo::Core {

class IStateMachine;

// One state of a machine.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;

    // Set just before each OnEnter.
    std::shared_ptr<IUserData> UserData;
    engine::Ptr<IStateMachine> Parent;
};

// Holds one state of each class, of which one is current.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual engine::Ptr<IState> PreviousState() const = 0;
    virtual engine::Ptr<IState> CurrentState() const = 0;

    // A second state of a class is refused with a warning.
    template <std::derived_from<IState> T>
    void AddState() {
        Add(std::make_unique<T>());
    }

    template <std::derived_from<IState> T>
    void ChangeToState(std::shared_ptr<IUserData> userData = nullptr) {
        ChangeToState(typeid(T), std::move(userData));
    }
    // An unknown class is logged, and nothing changes.
    virtual void ChangeToState(const std::type_info& type, std::shared_ptr<IUserData> userData) = 0;
    // Only one step back is remembered.
    virtual void ChangeToPreviousState(std::shared_ptr<IUserData> userData = nullptr) = 0;

private:
    virtual void Add(std::unique_ptr<IState> state) = 0;
};

// A state machine that is itself a state, so that machines nest. Its owner calls OnUpdate once a frame.
class FiniteStateMachine : public IStateMachine, public IState {
public:
    engine::Ptr<IState> PreviousState() const override { return _previousState; }
    engine::Ptr<IState> CurrentState() const override { return _curState; }
    engine::Ptr<IState> GetState(const std::type_info& type) const;

    using IStateMachine::ChangeToState;
    void ChangeToState(const std::type_info& type, std::shared_ptr<IUserData> userData) override;
    void ChangeToPreviousState(std::shared_ptr<IUserData> userData = nullptr) override;

    void OnEnter() override {}
    void OnUpdate() override;
    void OnExit() override;

private:
    void Add(std::unique_ptr<IState> state) override;
    void ExitCurrent();
    void Enter(IState& state, std::shared_ptr<IUserData> userData);

    std::map<std::type_index, std::unique_ptr<IState>> _states;
    engine::Ptr<IState> _previousState;
    engine::Ptr<IState> _curState;
};

}  // namespace Narvo::Core
