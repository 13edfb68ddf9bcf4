/*
 * Queues named events from any thread and calls their listeners later, in Update. The lock guards
 * only the queue: _eventMap is touched without it, so registering and unregistering belong on the
 * thread that runs Update. Deliver logs an event that fails with a std::exception, and the rest of
 * the batch still goes out.
 */
#include "framework/client/EventManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "framework/core/Log.h"

namespace Narvo {

void EventArgs::ThrowWrongArgument(std::size_t index, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("Event argument {} is not a {}", index, engine::FullTypeName(wanted)));
}

void EventManager::Register(const std::string& eve, EventCallback onEvent) {
    _eventMap[eve].Add(std::move(onEvent));
}

void EventManager::Unregister(const std::string& eve, const EventCallback& onEvent) {
    const auto chain = _eventMap.find(eve);
    if (chain == _eventMap.end()) return;
    chain->second.Remove(onEvent);
    if (chain->second.Empty()) _eventMap.erase(chain);
}

void EventManager::Dispatch(std::string eve, EventArgs args) {
    Enqueue({std::move(eve), std::move(args)});
}

// EventArgs::Of("Score", 5) becomes the name "Score" with 5 at index 0, because the name is
// removed from the arguments. A first argument that is not text leaves the name empty, which is
// reported at delivery and not to the sender.
void EventManager::Dispatch(EventArgs args) {
    if (args.Count() == 0) throw std::invalid_argument("An event needs a name");
    std::optional<std::string> name;
    if (const auto* text = args.Find<std::string>(0)) name = *text;
    args._values.erase(args._values.begin());
    Enqueue({std::move(name), std::move(args)});
}

void EventManager::Enqueue(Event event) {
    const std::scoped_lock hold(_lock);
    _triggedEventList.push_back(std::move(event));
}

void EventManager::Update() {
    _triggedEventListTemp.clear();
    {
        const std::scoped_lock hold(_lock);
        // The swap keeps the lock short and lets listeners call Dispatch, which takes the same
        // non-recursive mutex; what they queue waits for the next Update.
        _triggedEventList.swap(_triggedEventListTemp);
    }
    for (const auto& event : _triggedEventListTemp) Deliver(event);
}

void EventManager::Deliver(const Event& event) {
    try {
        if (!event.Name) throw std::invalid_argument("The event has no name");
        if (const auto chain = _eventMap.find(*event.Name); chain != _eventMap.end()) chain->second(event.Args);
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("Event: {} Catch Exception: {}, StackTrace: {}", event.Name.value_or(""),
                                         error.what(), Core::TraceOf(error)));
    }
}

void EventManager::WhenDestroyed() {
    _eventMap.clear();
    const std::scoped_lock hold(_lock);
    _triggedEventList.clear();
}

}  // namespace Narvo
