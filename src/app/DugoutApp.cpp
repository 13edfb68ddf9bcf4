/*
 * Joins the layers of the game and loads its first scene. By the time the constructor's body runs,
 * the services member is already built; the body then registers the components, sets the hooks
 * that the framework and the scenes call later, and names a builder for each scene.
 */
#include "app/DugoutApp.h"

#include <memory>

#include "app/Components.h"
#include "engine/Scene.h"
#include "engine/ui/templates/Template.h"
#include "framework/client/modules/Engine.h"
#include "game/career/GameManager.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIScreenHost.h"
#include "ui/shell/startup/GameLauncher.h"
#include "ui/shell/startup/SplashScreen.h"

using namespace engine;

namespace {

constexpr const char* FirstScene = "Splash";

void BuildSplashScene() {
    SceneObject::Create("GameLauncher").AddComponent<GameLauncher>();
    SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    SceneObject::Create("GameManager").AddComponent<GameManager>();
    Template::Load("Scenes/Splash").Instantiate(nullptr);
}

void BuildLoadingScene() {
    SceneObject::Create("UIController").AddComponent<UIController>();
    // Last, so that it covers the panels.
    Template::Load("Panels/AppOpenAdUI").Instantiate(nullptr);
}

// Runs when the framework calls through the pointer set in the constructor, so the parent object
// is looked up then and not at start-up.
void CreateDebugTools() {
    for (const char* tool : {"Debug/DebugConsole", "Debug/FrameCounter"})
        Template::Load(tool).Instantiate(Narvo::Client::Engine::EngineObject);
}

}  // namespace

DugoutApp::DugoutApp() {
    RegisterAllComponents();
    Narvo::Client::Engine::CreateDebugTools = &CreateDebugTools;
    ScreenHost::Install(std::make_unique<UIScreenHost>());
    // Each service needs those before it at once, which a scene, creating its objects together, does not give.
    Scene::AddBeforeFirstSceneHook(&GameServices::Install);
    // Scenes go by name, so both builders are registered before the first scene is loaded.
    Scene::Register(FirstScene, &BuildSplashScene);
    Scene::Register(SplashScreen::NextScene, &BuildLoadingScene);
    Scene::Load(FirstScene);
}
