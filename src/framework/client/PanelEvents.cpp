/*
 * Turns calls to open or close screens into queued events; for an opening, a listener finds the id
 * at index 0, and properties at index 1 only when they are not null.
 */
#include "framework/client/PanelEvents.h"

#include "framework/client/EventManager.h"

void OpenPanel(std::string id, engine::ScreenPropertiesPtr properties) {
    auto args = Narvo::EventArgs::Of(std::move(id));
    if (properties) args.Add(std::move(properties));
    Narvo::EventManager::Instance().Dispatch("UIOpenPanel", std::move(args));
}

void ClosePanel(std::string id) {
    Narvo::EventManager::Instance().Dispatch("UIClosePanel", std::move(id));
}

void CloseAllPanels() {
    Narvo::EventManager::Instance().Dispatch("UICloseAll");
}
