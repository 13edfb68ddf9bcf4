/*
 * Wraps the id in HelpTipProperties and opens the help tips panel with it.
 */
#include "game/config/HelpTips.h"

#include "framework/client/PanelEvents.h"
#include "game/config/ScreenIds.h"
#include "game/panels/HelpTipProperties.h"

void HelpTips::Show(int id) {
    OpenPanel(ScreenIds::HelpTipsUI, HelpTipProperties(id));
}
