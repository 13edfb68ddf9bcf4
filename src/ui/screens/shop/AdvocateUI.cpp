/*
 * Wires each deal button to AdvocateLogic::Cost with its own tier; the panel itself handles no
 * money.
 */
#include "ui/screens/shop/AdvocateUI.h"

#include "game/career/AdvocateLogic.h"

void AdvocateUI::AddListeners() {
    using Deal = AdvocateLogic::AdvocateType;
    OnTap(lowLevel, [] { AdvocateLogic::Cost(Deal::Low); });
    OnTap(midLevel, [] { AdvocateLogic::Cost(Deal::Mid); });
    OnTap(highLevel, [] { AdvocateLogic::Cost(Deal::High); });
    CloseOnTap(closeBtn);
}
