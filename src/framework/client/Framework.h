#pragma once

#include "engine/SceneObject.h"

// The framework's start-up, shared by the application, the harnesses and the tests. Open the data folder first.
namespace Narvo::Framework {

// What must precede the first scene: the core logger's sink, and the project settings.
void Prepare();

// Creates the persistent object "[Narvo]" with the in-game services, each after those it needs: the logger, the
// event bus, the task services, storage, serializers, both HTTP services and the language service.
engine::SceneObject& InstallServices();

// Creates the framework's own modules in their order: log, main thread, typed bus, schedule, delay, retry.
// Client::Engine::Initialize comes first.
void CreateModules();

}  // namespace Narvo::Framework
