#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/panels/Screen.h"
#include "engine/ui/tween/Tweens.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/config/ScreenIds.h"
#include "ui/shell/AudioManager.h"
#include "ui/widgets/utilities/TapSound.h"

// What nearly every screen of the game does. Screens derive from GamePanel, below.
class GameScreen : public engine::Screen {
protected:
    // For AddListeners: each holds until the screen is hidden, so RemoveListeners has nothing to do for them.
    void OnTap(engine::Button* button, engine::Listener<> action, const char* sound = SoundId::NORMAL_BTN_CLICK);
    void OnToggle(engine::Toggle* toggle, engine::Listener<bool> action);
    void OnEvent(const std::string& event, Narvo::EventManager::EventCallback action);
    // The button plays its sound and posts Close.
    void CloseOnTap(engine::Button* button, const char* sound = SoundId::NORMAL_BTN_CLICK);
    // The button plays its sound and posts CloseAndShowNext.
    void ShowNextOnTap(engine::Button* button, const char* sound = SoundId::NEXT_STEP);

    // Posts "UIClosePanel" for this screen. Hide does the same at once and without the event.
    void Close();
    // How a panel of the match-end chain leaves: Close, then ShowNext.
    void CloseAndShowNext();
    // Posts "ShowNextBattleEndUI".
    static void ShowNext();
};

// A panel or window that is opened with a record of type P, or `GamePanel<>` with none.
template <class P = engine::ScreenProperties>
using GamePanel = engine::ScreenWith<P, GameScreen>;
