#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "engine/ScreenProperties.h"

// The three events by which any layer opens and closes screens. They take effect when the bus delivers them.

// "UIOpenPanel": the screen id and, if there are any, the properties as an engine::ScreenPropertiesPtr.
void OpenPanel(std::string id, engine::ScreenPropertiesPtr properties = nullptr);

template <std::derived_from<engine::ScreenProperties> Properties>
void OpenPanel(std::string id, Properties properties) {
    OpenPanel(std::move(id), engine::ScreenPropertiesPtr(std::make_shared<Properties>(std::move(properties))));
}

// "UIClosePanel": the screen id.
void ClosePanel(std::string id);

// "UICloseAll"
void CloseAllPanels();
