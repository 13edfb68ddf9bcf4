#pragma once

#include "engine/SceneObject.h"
#include "engine/Task.h"

// The services' start-up, shared by the application, the harnesses and the tests. The framework's comes first, and
// GameLink must be filled before anybody uses the wallet.
namespace Narvo::ServiceSetup {

// Creates the persistent object "[Narvo.SDK]" with the game layer's managers, their services (local account, server
// wallet, collector) and the start-up chain, which SDK::SDKManager::Init then runs. The chain has no time-out, and
// leaves out the tasks that can hold loading for long or end the game: the version, region and anti-addiction checks.
engine::SceneObject& InstallGameLayer();

// Registers the module layer's factories with the desktop's SDKs. Rewarded videos keep the service that grants at
// once. Call it once, before the modules are initialised.
void RegisterDesktopFactories();

// Creates the five modules and initialises all but the SDK manager, one after the other, whatever their results.
engine::Task<> StartModules();

}  // namespace Narvo::ServiceSetup
