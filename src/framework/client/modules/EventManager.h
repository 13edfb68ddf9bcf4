#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Signal.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"

namespace Narvo::Client {

// The base of every message on the typed bus.
struct IEventMessage {
    virtual ~IEventMessage() = default;
};

// A request that start-up needs has failed for good.
struct NetworkErrorEvent : IEventMessage {
    int ErrorId = 0;
    std::string ErrorDesc;
};

// The modules' message bus, on the main thread. Listeners subscribe to a message class or to an integer id. A listener
// that throws is logged and the next one is called.
class EventManager : public IModule, public ModuleSingleton<EventManager> {
public:
    using Listener = engine::Listener<const IEventMessage&>;

    void AddListener(const std::type_info& type, Listener callback);
    void AddListener(int eventId, Listener callback);
    template <std::derived_from<IEventMessage> T>
    void AddListener(Listener callback) {
        AddListener(typeid(T), std::move(callback));
    }

    // Removes the earliest registration of that listener.
    void RemoveListener(std::type_index type, const Listener& callback);
    void RemoveListener(int eventId, const Listener& callback);
    template <std::derived_from<IEventMessage> T>
    void RemoveListener(const Listener& callback) {
        RemoveListener(typeid(T), callback);
    }

    // Delivers before it returns, to the listeners of the class named at the call.
    template <std::derived_from<IEventMessage> T>
    void SendMessage(const T& message) {
        Send(typeid(T), message);
    }
    void SendMessage(int eventId, const IEventMessage& message);

    // Delivers in the next update, or in the current one when a listener posts.
    template <class T = void, std::derived_from<IEventMessage> Message>
    void PostMessage(Message message) {
        using Key = std::conditional_t<std::is_void_v<T>, Message, T>;
        static_assert(std::derived_from<Message, Key>);
        _byClass.Posted.emplace_back(&typeid(Key), std::make_shared<Message>(std::move(message)));
    }
    template <std::derived_from<IEventMessage> Message>
    void PostMessage(int eventId, Message message) {
        _byId.Posted.emplace_back(eventId, std::make_shared<Message>(std::move(message)));
    }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    template <class Key, class PostedKey>
    struct Channel {
        std::map<Key, std::vector<Listener>> Listeners;
        std::vector<std::pair<PostedKey, std::shared_ptr<const IEventMessage>>> Posted;
    };

    void Send(const std::type_info& type, const IEventMessage& message);

    Channel<std::type_index, const std::type_info*> _byClass;
    Channel<int, int> _byId;
};

// Adds listeners to the typed bus for its object, and removes them when that is destroyed.
class EventRegister : public engine::Component {
public:
    // A listener that it holds already is refused with a warning.
    template <std::derived_from<IEventMessage> T>
    void AddListener(EventManager::Listener listener) {
        Add(typeid(T), std::move(listener));
    }
    void RemoveAllListeners();

private:
    void Add(const std::type_info& type, EventManager::Listener listener);
    void WhenDestroyed() override { RemoveAllListeners(); }

    std::map<std::type_index, std::vector<EventManager::Listener>> _cachedListener;
};

}  // namespace Narvo::Client
