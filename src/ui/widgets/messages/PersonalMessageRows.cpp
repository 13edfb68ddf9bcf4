/*
 * Fills the rows of the feed and answers their buttons. Each time a row is bound, UpdateViews
 * shows the message and keeps it in _message; a later click reaches the OnClickHandel of the row's
 * kind, which opens a panel. Some kinds also handle the message first, or ask for a refresh
 * afterwards.
 */
#include "ui/widgets/messages/PersonalMessageRows.h"

#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/config/MessageConstants.h"
#include "game/config/ScreenIds.h"
#include "game/panels/ShopProperties.h"
#include "ui/screens/contracts/UserClubContractProperties.h"

using namespace engine;

namespace {

constexpr Color ButtonTextColor = Color::FromRgb(0xAC4100);

void OpenAndRefresh(const char* panel, ScreenPropertiesPtr properties = nullptr) {
    OpenPanel(panel, std::move(properties));
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
}

}  // namespace

BasePersonalMessageVH::BasePersonalMessageVH(SceneObject& root) : ListRow(root) {
    OnRoot<Image>().SetEnabled(false);
}

void BasePersonalMessageVH::UpdateViews(const BasePersonalMessageModel& item) {
    _desText.SetText(item.Message->GetContent());
    _icon.SetSprite(item.Message->GetIcon());
}

FunctionMessageVH::FunctionMessageVH(SceneObject& root) : BasePersonalMessageVH(root) {
    // Binding a pure virtual here is fine, as the call is resolved at the click, when the
    // FunctionRow is complete.
    _btn.OnClick.Add({this, &FunctionMessageVH::OnClickHandel});
}

void FunctionMessageVH::UpdateViews(const BasePersonalMessageModel& item) {
    BasePersonalMessageVH::UpdateViews(item);
    // Null if the message is no FunctionMessage. The handlers that call Handle() rely on this cast
    // having worked.
    _message = std::dynamic_pointer_cast<FunctionMessage>(item.Message);
    const bool open = item.Message->GetState() == MessageState::INIT;
    // Both sides are set at every binding, because a row that showed an open message may next show
    // a handled one.
    _btn.SetActive(open);
    _handledImage.SetActive(!open);
    (open ? _btnText : _stateText).SetText(item.Message->GetStateText());
    if (!open) return;
    _btnText.SetColor(ButtonTextColor);
    _btn.TargetImage()->SetMaterial("Materials/Fluxay");
}

// FunctionRow has no general body for this method, so a new kind must get its own specialisation,
// declared in the header too.
template <>
void ContractPersonalMessageVH::OnClickHandel() {
    const auto offer = std::dynamic_pointer_cast<ContractMessage>(_message);
    OpenPanel(ScreenIds::UserClubContractUI, UserClubContractProperties(offer ? offer->Contract : nullptr));
}

template <>
void InjuryMessageVH::OnClickHandel() {
    OpenAndRefresh(ScreenIds::TreatmentUI);
}

template <>
void HpNotEnoughMessageVH::OnClickHandel() {
    // Handled before the refresh, so that listeners to RefreshMessage meet the message as Handle()
    // left it.
    _message->Handle();
    OpenAndRefresh(ScreenIds::PowerRecoveryUI);
}

template <>
void LosAngeles4amMessageVH::OnClickHandel() {
    OpenAndRefresh(ScreenIds::LosAngeles4amUI);
}

template <>
void MedicineMessageVH::OnClickHandel() {
    _message->Handle();
    OpenAndRefresh(ScreenIds::ShopUI, std::make_shared<ShopProperties>(ShopProperties::Page::Medicine));
}
