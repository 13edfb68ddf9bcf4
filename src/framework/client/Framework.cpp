/*
 * Brings the framework up in three separate steps: Prepare for logging and settings,
 * InstallServices for components on one scene object, and CreateModules for modules made through
 * Client::Engine. The two buses are distinct: EventManager in InstallServices is keyed by strings,
 * while Client::EventManager in CreateModules is the typed one.
 */
#include "framework/client/Framework.h"

#include "framework/client/EventManager.h"
#include "framework/client/Globalizer.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/http/NarvoHttpService.h"
#include "framework/client/log/LogService.h"
#include "framework/client/log/Logger.h"
#include "framework/client/modules/Engine.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/modules/Hooks.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/storage/SerializeManager.h"
#include "framework/client/storage/StorageManager.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "framework/client/tasks/RetryTaskService.h"
#include "framework/client/tasks/ScheduleService.h"

namespace Narvo::Framework {

void Prepare() {
    // Comes first, so that the core logger has its sink before the settings are loaded.
    Client::LogImplement::InitOnRuntime();
    Client::LocalProjectConfigLoader::LoadProjectConfig();
}

// Meant to run once, since each call creates another host object with its own set of services. The
// returned reference lets the caller add more components.
engine::SceneObject& InstallServices() {
    auto& host = engine::SceneObject::Create("[Narvo]");
    host.AddComponent<DontDestroy>();
    host.AddComponent<Logger>();
    // Before the bus, so that an event which a reply raises is delivered in the same frame.
    host.AddComponent<MainThreadTaskService>();
    host.AddComponent<EventManager>();
    host.AddComponent<DelayTaskService>();
    host.AddComponent<RetryTaskService>();
    host.AddComponent<StorageManager>();
    host.AddComponent<SerializeManager>();
    host.AddComponent<HttpService>();
    host.AddComponent<NarvoHttpService>();
    host.AddComponent<Globalization::Globalizer>();
    return host;
}

void CreateModules() {
    using Client::Engine;
    // The log module leads, so that it exists before the other modules are created; it is the only
    // one here that is given a parameter.
    Engine::CreateModule<Client::LogService>(Client::LogService::CreateParam());
    Engine::CreateModule<Client::MainThreadTaskService>();
    Engine::CreateModule<Client::EventManager>();
    Engine::CreateModule<Client::ScheduleService>();
    Engine::CreateModule<Client::DelayTaskService>();
    Engine::CreateModule<Client::RetryTaskService>();
}

}  // namespace Narvo::Framework
