#include "framework/client/modules/EventManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "framework/core/Log.h"

namespace Narvo::Client {
namespace {

using Listener = EventManager::Listener;

template <class Key>
using ListenerMap = std::map<Key, std::vector<Listener>>;

std::string NameOf(const std::type_info& type) {
    return engine::TypeName(type);
}

std::string NameOf(int eventId) {
    return std::to_string(eventId);
}

template <class Key>
void RemoveFirst(ListenerMap<Key>& listeners, Key key, const Listener& callback) {
    const auto entry = listeners.find(key);
    if (entry == listeners.end()) return;
    auto& list = entry->second;
    if (const auto found = std::ranges::find(list, callback); found != list.end()) list.erase(found);
    if (list.empty()) listeners.erase(entry);
}

template <class Key, class Subject>
void Deliver(const ListenerMap<Key>& listeners, const Subject& subject, const IEventMessage& message) {
    const auto entry = listeners.find(subject);
    if (entry == listeners.end()) return;
    const auto receivers = entry->second;  // a listener may change the list
    for (const Listener& listener : receivers) {
        try {
            listener(message);
        } catch (const std::exception& error) {
            engine::Log::Failure(fmt::format("Event: {} Catch Exception: {}, StackTrace: {}", NameOf(subject),
                                             error.what(), Core::TraceOf(error)));
        }
    }
}

// Walks by index and copies each entry, since a listener may post.
template <class Posted, class Send>
void Drain(std::vector<Posted>& posted, Send send) {
    for (std::size_t i = 0; i < posted.size(); ++i) {
        const auto [key, message] = posted[i];
        send(key, *message);
    }
    posted.clear();
}

}  // namespace

void EventManager::AddListener(const std::type_info& type, Listener callback) {
    _byClass.Listeners[type].push_back(std::move(callback));
}

void EventManager::AddListener(int eventId, Listener callback) {
    _byId.Listeners[eventId].push_back(std::move(callback));
}

void EventManager::RemoveListener(std::type_index type, const Listener& callback) {
    RemoveFirst(_byClass.Listeners, type, callback);
}

void EventManager::RemoveListener(int eventId, const Listener& callback) {
    RemoveFirst(_byId.Listeners, eventId, callback);
}

void EventManager::Send(const std::type_info& type, const IEventMessage& message) {
    Deliver(_byClass.Listeners, type, message);
}

void EventManager::SendMessage(int eventId, const IEventMessage& message) {
    Deliver(_byId.Listeners, eventId, message);
}

void EventManager::OnUpdate() {
    Drain(_byClass.Posted, [this](const std::type_info* type, const auto& message) { Send(*type, message); });
    Drain(_byId.Posted, [this](int eventId, const auto& message) { SendMessage(eventId, message); });
}

void EventManager::OnDestroy() {
    _byClass = {};
}

void EventRegister::Add(const std::type_info& type, Listener listener) {
    auto& known = _cachedListener[type];
    if (std::ranges::find(known, listener) != known.end()) {
        engine::Log::Warning("Event Listener is Exist : " + engine::FullTypeName(type));
        return;
    }
    EventManager::Instance().AddListener(type, listener);
    known.push_back(std::move(listener));
}

void EventRegister::RemoveAllListeners() {
    for (const auto& [type, listeners] : _cachedListener) {
        for (const Listener& listener : listeners) EventManager::Instance().RemoveListener(type, listener);
    }
    _cachedListener.clear();
}

}  // namespace Narvo::Client
