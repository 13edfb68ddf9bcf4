#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

// Throws std::logic_error naming the type that was missing.
[[noreturn]] void ThrowMissing(const std::type_info& type);

// A pointer that owns nothing and may be empty. Using an empty one throws, so a missing row is a logged error.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* target) : _target(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(Ptr<U> other) : _target(other.Get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const std::shared_ptr<U>& owner) : _target(owner.get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const std::unique_ptr<U>& owner) : _target(owner.get()) {}

    T* Get() const { return _target; }
    operator T*() const { return _target; }
    T* operator->() const {
        if (!_target) ThrowMissing(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
};

// The base of everything that handles, signals, tasks and tweens may outlive.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

// Remembers whose work something is. Work without an owner never expires.
class Owner {
public:
    Owner() = default;
    explicit Owner(const Object& object) : _lifetime(object.Lifetime()), _known(true) {}

    // The owner that `object` is when it is an Object, else nobody.
    template <class T>
    static Owner Of(const T& object) {
        if constexpr (std::is_convertible_v<const T*, const Object*>) {
            return Owner(object);
        } else {
            return {};
        }
    }

    bool Expired() const { return _known && _lifetime.expired(); }

private:
    std::weak_ptr<const void> _lifetime;
    bool _known = false;
};

// A weak pointer to an Object: empty once that is destroyed, and throwing when used empty.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target) {
        if (target) _lifetime = target->Lifetime();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(Ptr<U> other) : Handle(static_cast<T*>(other.Get())) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T* operator->() const { return Ptr<T>(Get()).operator->(); }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace engine
