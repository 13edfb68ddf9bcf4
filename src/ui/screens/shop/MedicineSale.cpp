/*
 * Shared steps for selling experience medicine: formatting the bonus, and asking for confirmation
 * late in a career.
 */
#include "ui/screens/shop/MedicineSale.h"

#include "engine/Numbers.h"
#include "framework/client/PanelEvents.h"
#include "game/career/IAPConst.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/PlayModel.h"

namespace MedicineSale {

std::string BonusText(const ExpMedicine& medicine) {
    // The addition is a fraction: 0.15 becomes "+15%", and zero decimals hide any float remainder.
    return "+" + engine::FormatFixed(medicine.expAddition * 100, 0) + "%";
}

void WarnIfRetiring(std::function<void()> goOn) {
    if (!PlayModel::IsPlayer() || !TimeManager::Instance().IsLastYearToRetire()) return goOn();
    using Dialog = SecondaryConfirmationProperties;
    // Hands goOn over to the dialog, so this function returns before the sale has gone on.
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::ConfirmTitle, LangID::BuyMedicineNearlyRetireTip, std::move(goOn), Dialog::Type::Normal));
}

}  // namespace MedicineSale
