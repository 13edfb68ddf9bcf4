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

namespace {

constexpr auto OpenOutline = engine::Color::FromRgb(0x9C5F00);
constexpr auto AnsweredOutline = engine::Color::FromRgb(0x4D555C);

}  // namespace

UserTalksItemViewHolder::UserTalksItemViewHolder(engine::SceneObject& root) : ListRow(root) {
    btn.OnClick.Add({this, &UserTalksItemViewHolder::OnClick});
}

void UserTalksItemViewHolder::UpdateViews(const Item& contract) {
    data = contract;
    const auto club = FindConfig<ClubConfig>(data->ClubId);
    SetClubIcon(clubIcon, club->icon);
    dateText.SetText(TimeStamp::GetUnixTimeString(data->BeginTime, "yyyy/MM/dd"));
    desText.SetText(Lang::Get(data->langID, {{"ClubName", club->name()}}));

    const bool open = data->State == ContractState::INIT;
    btn.SetInteractable(open);
    btnText.SetText(Lang::Get(open ? LangID::NeedProcesse : LangID::Processed));
    btnText.OutlineColor = open ? OpenOutline : AnsweredOutline;
}

void UserTalksItemViewHolder::OnClick() {
    ClosePanel(ScreenIds::UserTalksUI);
    OpenPanel(ScreenIds::UserClubContractUI, UserClubContractProperties(data, ScreenIds::UserTalksUI));
}
