#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/Handle.h"
#include "engine/Task.h"

// The little that can be asked about types at run time. C++ keeps no such records, so types are entered by hand.

namespace Narvo::Core::CommonUtils {

// Makes a type known to GetType under its full name. Main thread only.
void RegisterType(const std::type_info& type);
// Null for a name that no registered type has.
engine::Ptr<const std::type_info> GetType(const std::string& typeFullName);

}  // namespace Narvo::Core::CommonUtils

namespace Narvo::Core::TypeExtension {

// Declares an attribute, which may be any value, on a type. Main thread only.
void AddCustomAttribute(const std::type_info& type, std::any attribute);
engine::Ptr<const std::any> FindCustomAttribute(const std::type_info& type, const std::type_info& kind);

// The first attribute of kind T on the type itself, not on its bases.
template <class T>
engine::Ptr<const T> GetCustomAttribute(const std::type_info& type) {
    return std::any_cast<T>(FindCustomAttribute(type, typeid(T)).Get());
}

}  // namespace Narvo::Core::TypeExtension

namespace Narvo::Core::MethodInfoExtension {

// Calls a method that returns a task, and yields that task's result. A failure of the call fails the task too.
template <class Method, class T, class... Parameters>
engine::Task<std::any> InvokeAsync(Method method, T* object, Parameters... parameters) {
    auto task = std::invoke(method, object, std::move(parameters)...);
    if constexpr (std::is_void_v<decltype(task.Result())>) {
        co_await task;
        co_return std::any();
    } else {
        co_return std::any(co_await task);
    }
}

}  // namespace Narvo::Core::MethodInfoExtension
