#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"

namespace engine {

// A callback that can be recognised again: `{this, &Panel::OnTap}`, a function, a lambda, or `{this, lambda}`.
// The callee may leave out all the arguments. One whose Object has been destroyed is no longer called.
template <class... Args>
class Listener {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Listener(T* object, Method method) : _object(object), _owner(Owner::Of(*object)) {
        Identify(method);
        _call = std::make_shared<Call>([object, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        });
    }

    template <class F>
        requires(!std::same_as<F, Listener> && (std::invocable<F&, Args...> || std::invocable<F&>))
    Listener(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Identify(function);
        } else {
            Identify(NextAnonymousId());
        }
        _call = std::make_shared<Call>([function = std::move(function)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::invocable<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        });
    }

    template <class T, class F>
        requires(!std::is_member_function_pointer_v<F>)
    Listener(T* object, F function) : Listener(std::move(function)) {
        _object = object;
        _owner = Owner::Of(*object);
    }

    void operator()(Args... args) const {
        if (!Expired()) (*_call)(args...);
    }
    bool Expired() const { return _owner.Expired(); }
    bool BelongsTo(const void* object) const { return _object == object; }

    // The same function on the same object; a lambda equals only its own copies.
    bool operator==(const Listener& other) const { return _object == other._object && _identity == other._identity; }

private:
    using Call = std::function<void(Args...)>;

    static std::size_t NextAnonymousId() {
        static std::size_t last = 0;
        return ++last;
    }

    template <class Key>
    void Identify(Key key) {
        static_assert(sizeof key <= sizeof _identity);
        std::memcpy(_identity.data(), &key, sizeof key);
    }

    std::shared_ptr<Call> _call;  // Shared, so that a lambda keeps its state although signals call copies.
    const void* _object = nullptr;
    std::array<std::size_t, 2> _identity{};
    Owner _owner;
};

// A list of listeners, called in the order added. A change made during a call takes effect with the next one.
template <class... Args>
class Signal {
public:
    void Add(Listener<Args...> listener) {
        std::erase_if(_listeners, [](const auto& known) { return known.Expired(); });
        _listeners.push_back(std::move(listener));
    }

    // Removes the latest occurrence, if there is one.
    void Remove(const Listener<Args...>& listener) {
        const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (found != _listeners.rend()) _listeners.erase(std::prev(found.base()));
    }

    void RemoveAllOf(const void* object) {
        std::erase_if(_listeners, [object](const auto& known) { return known.BelongsTo(object); });
    }

    void Clear() { _listeners.clear(); }
    bool Empty() const { return _listeners.empty(); }

    // An exception ends the call and reaches the caller.
    void operator()(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener<Args...>> _listeners;
};

}  // namespace engine
