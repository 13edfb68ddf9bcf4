#pragma once

#include <any>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Signal.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// The arguments of an event. Texts of any kind are kept as std::string; everything else must be read as it was sent.
class EventArgs {
public:
    template <class... Values>
    static EventArgs Of(Values&&... values) {
        EventArgs args;
        (args.Add(std::forward<Values>(values)), ...);
        return args;
    }

    template <class Value>
    void Add(Value&& value) {
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            _values.emplace_back(std::string(std::forward<Value>(value)));
        } else {
            _values.emplace_back(std::forward<Value>(value));
        }
    }

    std::size_t Count() const { return _values.size(); }

    // Null when the argument is missing or of another type.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < _values.size() ? std::any_cast<T>(&_values[index]) : nullptr;
    }

    // Throws when the argument is missing or of another type.
    template <class T>
    const T& Get(std::size_t index) const {
        if (const T* value = Find<T>(index)) return *value;
        ThrowWrongArgument(index, typeid(T));
    }

private:
    friend class EventManager;
    [[noreturn]] static void ThrowWrongArgument(std::size_t index, const std::type_info& wanted);

    std::vector<std::any> _values;
};

// The game's event bus. Senders only queue, from any thread; each frame delivers what was queued before it.
class EventManager : public NarvoSingleton<EventManager> {
public:
    using EventCallback = engine::Listener<const EventArgs&>;

    void Register(const std::string& eve, EventCallback onEvent);
    // Removes the latest registration of that listener.
    void Unregister(const std::string& eve, const EventCallback& onEvent);

    void Dispatch(std::string eve, EventArgs args);
    template <class... Values>
        requires(!(std::is_same_v<std::decay_t<Values>, EventArgs> || ...))
    void Dispatch(std::string eve, Values&&... values) {
        Dispatch(std::move(eve), EventArgs::Of(std::forward<Values>(values)...));
    }
    // The first argument is the event's name.
    void Dispatch(EventArgs args);

private:
    struct Event {
        std::optional<std::string> Name;
        EventArgs Args;
    };

    void Update() override;
    void WhenDestroyed() override;
    void Enqueue(Event event);
    void Deliver(const Event& event);

    std::unordered_map<std::string, engine::Signal<const EventArgs&>> _eventMap;
    std::vector<Event> _triggedEventList;
    std::vector<Event> _triggedEventListTemp;
    std::mutex _lock;
};

}  // namespace Narvo
