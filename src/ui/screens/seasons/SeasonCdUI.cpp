/*
 * Runs the panel for the break between seasons, with its countdown and two ways to skip it.
 * OnPropertiesSet shows the remaining time at once, while StartCd starts the ticking when the
 * opening transition has finished. CanClearSeasonCd decides which skip button is active. Both ways
 * clear the break, save the record and close the panel.
 */
#include "ui/screens/seasons/SeasonCdUI.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Numbers.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/config/TimeStamp.h"
#include "game/save/RecordManager.h"
#include "ui/widgets/utilities/DiamondPrice.h"
#include "ui/widgets/utilities/Palette.h"

namespace {

// A break of 3600 seconds costs 25 diamonds, and a full day costs 600.
constexpr float SecondsPerDiamond = 144;

// A free function, so the purchase callback can use it without holding on to the panel. Call it
// after clearing the break, or the record is saved with the break still in it.
void SaveAndClose() {
    RecordManager::Instance().SaveRecord();
    ClosePanel(ScreenIds::SeasonCdUI);
}

}  // namespace

void SeasonCdUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(freeSkipBtn, {this, &SeasonCdUI::OnFreeSkip}, NoSound);
    OnTap(showListBtn, {this, &SeasonCdUI::OnShowList});
    OnTap(diamondBtn, {this, &SeasonCdUI::OnDiamond}, NoSound);
    OnEvent(DiamondPrice::BalanceChanged, {this, &SeasonCdUI::UpdateDiamondText});
}

void SeasonCdUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    cdTimeText->SetText(TimeStamp::GetTimeString(SecondsLeft()));
    UpdatePlayer();
}

void SeasonCdUI::UpdatePlayer() {
    const bool free = User::Instance().CanClearSeasonCd();
    showListBtn->SetActive(true);
    freeSkipBtn->SetActive(free);
    freeSkipTipText->SetActive(free);
    // The opposite of freeSkipBtn, so just one of the two is offered.
    diamondBtn->SetActive(!free);
    if (!free) UpdateDiamondText();
}

void SeasonCdUI::UpdateDiamondText() {
    const int cost = GetDiamondCost();
    diamonText->SetNumber(cost);
    DiamondPrice::Tint(*diamonText, cost, Palette::Price);
}

std::int64_t SeasonCdUI::SecondsLeft() const {
    // An end time already past gives 0 rather than a negative time or price.
    return std::max<std::int64_t>(User::Instance().BattleManager->SeasonCdEndTime - Properties->NowTime, 0);
}

int SeasonCdUI::GetDiamondCost() const {
    // Rounds up, so a started block counts in full: 145 seconds cost 2 diamonds, 0 seconds cost
    // none.
    return engine::CeilToInt(static_cast<float>(SecondsLeft()) / SecondsPerDiamond);
}

void SeasonCdUI::StartCd() {
    // Stops an earlier run first, so that two routines never write to cdTimeText together.
    _countdown.Stop();
    _countdown = StartRoutine(CountDown(SecondsLeft()));
}

// Goes by the clock, as a wait of a second always lasts a little longer.
engine::Routine SeasonCdUI::CountDown(std::int64_t seconds) {
    const double start = engine::Clock::RealTime();
    for (std::int64_t left = seconds; left > 0;) {
        // From 90 seconds, 2.7 seconds later the elapsed time truncates to 2 and 88 is shown. The
        // clamp lets a long frame end on 0.
        left = std::max<std::int64_t>(seconds - engine::Truncate<std::int64_t>(engine::Clock::RealTime() - start), 0);
        cdTimeText->SetText(TimeStamp::GetTimeString(left));
        co_await engine::NextFrame{};
    }
}

void SeasonCdUI::OnShowList() {
    OpenPanel(ScreenIds::SeasonCdListUI);
}

void SeasonCdUI::OnFreeSkip() {
    User::Instance().ClearSeasonCd();
    SaveAndClose();
}

void SeasonCdUI::OnDiamond() {
    // The break is cleared inside the callback given to Buy, not straight after the call.
    IAPManager::Instance().Buy(IAPOperation::SEASON_CD, GetDiamondCost(), [] {
        User::Instance().ForceClearSeasonCd();
        SaveAndClose();
    });
}
