/*
 * Turns text ids and strings into properties for the toast, the confirmation dialog or the shop,
 * and opens those panels through OpenPanel.
 */
#include "game/config/ErrorTips.h"

#include <utility>

#include "engine/Application.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameManager.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/panels/ShopProperties.h"
#include "game/panels/TipProperties.h"

namespace ErrorTips {

using Dialog = SecondaryConfirmationProperties;

void Show(int id) {
    // A missing text comes back empty, so the toast is still opened, without words.
    Show(Lang::Get(id));
}

void Show(std::string msg) {
    OpenPanel(ScreenIds::TipsUI, TipProperties(std::move(msg)));
}

void RequireNetworkError() {
    const auto text = Lang::Get(LangID::RequireNetworkError) + " [" + GameManager::NetwordErrorReason + "]";
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(text, &engine::Application::Quit, Dialog::Type::NoCancel));
}

// Outside the international edition this is only a toast; the international edition gets a dialog
// whose action opens the shop on its diamond page.
void DiamondNotEnoughError() {
    if (!InternationalLogic::IsInternationalVersion()) {
        Show(LangID::ErrorDiamondNotEnoughPlain);
        return;
    }
    const auto openShop = [] { OpenPanel(ScreenIds::ShopUI, ShopProperties(ShopProperties::Page::Diamond)); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::ErrorDiamondNotEnough, openShop, Dialog::Type::Normal));
}

}  // namespace ErrorTips
