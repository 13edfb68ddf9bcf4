/*
 * Creates the frame that holds the screens and passes it the requests to open and close them,
 * whether these come as direct calls or as bus events. WhenStarted makes the frame before anything
 * else, because the handlers and Update use it without a check. Update also watches which panels
 * are visible and reports changes for the banner.
 */
#include "ui/shell/UIController.h"

#include <algorithm>

#include "ui/widgets/utilities/ScreenUtil.h"

using namespace engine;

void UIController::WhenStarted() {
    _uiFrame = SceneObject::Create("UIFrame", &GetObject()).AddComponent<ScreenFrame>();
    for (const std::string& id : defaultUISettings.Screens) _uiFrame->Register(id);

    auto& bus = Narvo::EventManager::Instance();
    bus.Register("UIOpenPanel", {this, &UIController::OnOpenPanel});
    bus.Register("UIClosePanel", {this, &UIController::OnClosePanel});
    bus.Register("UICloseAll", {this, &UIController::OnCloseAll});

    // Comes last, so that the frame and the handlers are in place when the first screen opens.
    if (!defaultUISettings.FirstScreen.empty()) OpenPanel(defaultUISettings.FirstScreen);
}

void UIController::WhenDestroyed() {
    // Find can return null where the bus is already gone, and then there is nothing to unregister
    // from.
    auto* bus = Narvo::EventManager::Find();
    if (!bus) return;
    bus->Unregister("UIOpenPanel", {this, &UIController::OnOpenPanel});
    bus->Unregister("UIClosePanel", {this, &UIController::OnClosePanel});
    bus->Unregister("UICloseAll", {this, &UIController::OnCloseAll});
}

void UIController::Update() {
    // Sends one event per change, not one per frame. The flag starts as false, so the hub alone
    // first sends true, and another panel becoming visible then sends false.
    if (!ScreenUtil::IsNormal() || ShowsOnlyTheHub() == _isBannerShow) return;
    _isBannerShow = !_isBannerShow;
    Narvo::EventManager::Instance().Dispatch("CheckBanner", _isBannerShow);
}

bool UIController::ShowsOnlyTheHub() const {
    // Windows and screens not yet made do not count, and with nothing visible the answer is true.
    return std::ranges::none_of(_uiFrame->Screens(), [](const auto& entry) {
        const auto& [id, screen] = entry;
        return screen && screen->IsVisible() && !screen->IsWindow() && id != ScreenIds::MainUI &&
               id != ScreenIds::NavigationUI;
    });
}

void UIController::OpenPanel(const std::string& id, const ScreenPropertiesPtr& properties) {
    _uiFrame->Show(id, properties);
}

Ptr<Screen> UIController::GetScreenById(const std::string& id) const {
    if (!_uiFrame) return nullptr;
    const auto screen = _uiFrame->Find(id);
    return screen && !screen->IsWindow() ? screen.Get() : nullptr;
}

bool UIController::IsPanelShow(const std::string& id) const {
    const auto panel = GetScreenById(id);
    return panel && panel->IsVisible();
}

void UIController::OnOpenPanel(const Narvo::EventArgs& args) {
    const auto* properties = args.Find<ScreenPropertiesPtr>(1);
    OpenPanel(args.Get<std::string>(0), properties ? *properties : nullptr);
}

void UIController::OnClosePanel(const Narvo::EventArgs& args) {
    _uiFrame->Hide(args.Get<std::string>(0));
}

void UIController::OnCloseAll() {
    _uiFrame->HideAll();
}
