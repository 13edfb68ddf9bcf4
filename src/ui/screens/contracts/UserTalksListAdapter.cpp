/*
 * Fills a talks row from its contract and opens the offer card on a tap. The click listener is
 * added once, in the constructor, and reads the contract that UpdateViews stored last, so a row
 * given another contract needs no new listener.
 */
#include "ui/screens/contracts/UserTalksListAdapter.h"

#include "framework/client/PanelEvents.h"
#include "game/career/club/Contract.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubConfig.h"
#include "ui/screens/contracts/UserClubContractProperties.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/utilities/Palette.h"

UserTalksItemViewHolder::UserTalksItemViewHolder(engine::SceneObject& root) : ListRow(root) {
    btn.OnClick.Add({this, &UserTalksItemViewHolder::OnClick});
}

void UserTalksItemViewHolder::UpdateViews(const Item& contract) {
    data = contract;
    const auto club = FindConfig<ClubConfig>(data->ClubId);
    SetClubIcon(clubIcon, club->icon);
    dateText.SetText(TimeStamp::GetDayString(data->BeginTime));
    desText.SetText(Lang::Get(data->langID, {{"ClubName", club->name()}}));

    // Only INIT can still be answered; any other state disables the button and reads Processed.
    const bool open = data->State == ContractState::INIT;
    btn.SetInteractable(open);
    btnText.SetText(Lang::Get(open ? LangID::NeedProcesse : LangID::Processed));
    btnText.OutlineColor = open ? Palette::OpenOutline : Palette::ClosedOutline;
}

void UserTalksItemViewHolder::OnClick() {
    ClosePanel(ScreenIds::UserTalksUI);
    // Passing the talks panel as the entry makes the card reopen it after a refusal.
    OpenPanel(ScreenIds::UserClubContractUI, UserClubContractProperties(data, ScreenIds::UserTalksUI));
}
