/*
 * Shows the amount paid and picks a congratulation to match its size.
 */
#include "ui/screens/shop/AdvocateSucceedUI.h"

#include "game/config/Lang.h"
#include "game/config/StringUtil.h"

void AdvocateSucceedUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    result->SetText(StringUtil::MoneyToString(Properties->Money));
    // Integer division, so case 50 covers 500,000 to 509,999. An amount outside the three cases
    // leaves contentText unchanged.
    switch (Properties->Money / 10'000) {
        case 50: contentText->SetText(Lang::Get(LangID::AdvocateSucceed1)); break;
        case 500: contentText->SetText(Lang::Get(LangID::AdvocateSucceed2)); break;
        case 5000: contentText->SetText(Lang::Get(LangID::AdvocateSucceed3)); break;
        default: break;
    }
}
