#include "ui/shell/account/CreateUI.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/ui/drawing/DisplayList.h"
#include "framework/client/Globalizer.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/logic/InheritLogic.h"
#include "game/career/logic/RandomNameLogic.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/IllegalCharacter.h"
#include "game/config/Lang.h"
#include "game/config/XNum.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/analytics/AppEventManager.h"

using namespace engine;

namespace {

constexpr int NameLimit = 24;
constexpr int HeirNameLimit = NameLimit + 5;  // room for " VIII"

// "Teo Marsh II"
std::string HeirName(const PlayerRebornData& data) {
    using namespace Narvo::Globalization;
    constexpr int LastNumeral = 10;
    const int generation = std::min(data.reborn + 2, LastNumeral);
    const bool chinese = Globalizer::Instance().GetCurLanguageType() == LanguageType::Chinese;
    const std::string numeral = chinese ? XNum::ToChineseEasy(generation) : XNum::ToRoman(generation);
    // The name goes in last, so that nothing in it is taken for a placeholder.
    const std::string pattern = Strings::ReplaceAll(Lang::Get(LangID::HeirName), "{Count}", numeral);
    return Strings::ReplaceAll(pattern, "{Name}", data.sourceName);
}

void Inherit(const PlayerRebornData& data) {
    const auto levels = InheritLogic::PlayerRebornAbility(data.abilities, data.reborn);
    User& user = User::Instance();
    user.AddMoney(data.money, AppEventConst::MONEY_CHANGE_REASON::Reborn);
    user.Model->Reborn = data.reborn + 1;
    user.Model->SourceName = data.sourceName;
    user.AbilityManager->RebornInit(levels);
}

}  // namespace

void CreateUI::WhenCreated() {
    InitPortraitScroll();
    InTransitionFinished.Add({this, &CreateUI::PresetChoices});
}

// The names of the countries and the positions are the same at every showing, which sets them again: set ahead, they
// are measured and drawn while the screen waits. That needs the tables, which may still be loading when the screen is
// made: until they are, it leaves the turn to the other screens.
bool CreateUI::CanMakeAhead() const {
    return GameManager::Instance().isLoadCompleted;
}

bool CreateUI::MakeAhead() {
    if (Screen::MakeAhead()) return true;
    if (std::exchange(_namesSetAhead, true)) return false;
    nationalGroup->Init();
    for (const auto& position : positionToggles) position->SetTexts();
    DisplayList::ChangedAhead();
    return true;
}

void CreateUI::InitPortraitScroll() {
    for (int id = 1; id <= portraitCount; ++id) {
        auto& portrait = portraitToggle.Instantiate<PortraitToggle>(&portraitScroll->Content().GetObject());
        portrait.GetObject().SetName(fmt::format("Portrait{}", id));
        portrait.toggle->SetGroup(portraitToggleGroup);
        portrait.SetData(id);
        _portraits.emplace_back(portrait);
    }
}

void CreateUI::AddListeners() {
    OnTap(createBtn, {this, &CreateUI::OnCreate}, NoSound);
    OnTap(rdNameBtn, {this, &CreateUI::OnRdUserName}, SoundId::DICE_ROLL);
    OnTap(returnBtn, {this, &CreateUI::OnReturn});
    OnEvent("CreateRoleSelect", {this, &CreateUI::OnRoleSelect});
    OnEvent("CreatePortraitSelect", {this, &CreateUI::OnPortraitSelect});
}

void CreateUI::OnPropertiesSet() {
    nationalGroup->Init();
    nameInputField->CharacterLimit = Properties->data ? HeirNameLimit : NameLimit;
}

void CreateUI::WhileHiding() {
    portraitToggleGroup->SetAllTogglesOff();
    nationalGroup->OffAllToggles();
    positionToggleGroup->SetAllTogglesOff();
}

void CreateUI::PresetChoices() {
    if (Properties->data) {
        PresetHeir(*Properties->data);
    } else {
        PresetFreshPlayer();
    }
    Log::Info("OnCreate: {} Portrait: {} Position: {} country: {}", username, selectedPortraitId, selectedRoleId,
              nationalGroup->GetCountryId());
}

void CreateUI::PresetFreshPlayer() {
    username.clear();
    nameInputField->SetText(username);
    positionToggles.front()->toggle->SetIsOn(true);
    selectedRoleId = positionToggles.front()->roleId;
    for (const auto& position : positionToggles) {
        position->toggle->SetInteractable(true);
        position->toggle->ShowsState = true;
    }
    RdPortrait();
    nationalGroup->SetCountry(0);
}

void CreateUI::PresetHeir(const PlayerRebornData& data) {
    selectedRoleId = data.position;
    for (const auto& position : positionToggles) {
        const bool inherited = *position->roleId == data.position;
        position->toggle->SetInteractable(false);
        position->toggle->ShowsState = !inherited;  // only the others are greyed
        if (inherited) position->toggle->SetIsOn(true);
    }

    selectedPortraitId = Strings::ParseInt(data.portrait).value_or(1);
    for (const auto& portrait : _portraits) {
        if (portrait->id == selectedPortraitId) portrait->toggle->SetIsOn(true);
    }
    nationalGroup->SetCountry(data.countryId);
    nameInputField->SetText(HeirName(data));
}

void CreateUI::RdPortrait() {
    _portraits.front()->toggle->SetIsOn(true);
    selectedPortraitId = _portraits.front()->id;
}

void CreateUI::OnRoleSelect(const Narvo::EventArgs& args) {
    selectedRoleId = args.Get<int>(0);
}

void CreateUI::OnPortraitSelect(const Narvo::EventArgs& args) {
    selectedPortraitId = args.Get<int>(0);
    for (const auto& portrait : _portraits) portrait->SetColor(portrait->id == selectedPortraitId);
}

void CreateUI::OnRdUserName() {
    username = RandomNameLogic::GetOneName();
    nameInputField->SetText(username);
}

void CreateUI::OnCreate() {
    username = nameInputField->GetText();
    Log::Info("OnCreate: {} {} {} {}", username, selectedPortraitId, selectedRoleId, nationalGroup->GetCountryId());
    if (username.empty()) return ErrorTips::Show(LangID::ErrorNameEmpty);

    const bool acceptable = IllegalCharacter::IsStringContainIllegalCharacter(username);
    if (!acceptable) return ErrorTips::Show(LangID::ErrorNameIllegal);

    const auto open = [self = Handle(this)] { return self->Register(); };
    _opening.Start(GameConst::NEW_CONFIG_VER, open, LangID::CareerNotCreated);
}

// The world is made in a frame of its own while the spinner shows, as drawing its first season takes a few
// milliseconds. The player and the inheritance follow in one frame, so that the career's first save holds both.
Task<> CreateUI::Register() {
    const int country = nationalGroup->GetCountryId();
    GameManager::Instance().NewWorld();
    co_await Yield();
    // The new career's number is found among the files on the disk, which first take what is being written.
    co_await GameManager::SavesWritten();
    GameManager::Instance().Regist(username, std::to_string(selectedPortraitId), selectedRoleId, country);
    // The career exists and the hub is on its way, whatever becomes of the inheritance.
    if (Properties->data && !Log::Guard([this] { Inherit(*Properties->data); })) {
        ErrorTips::Show(LangID::ErrorSystemError);
    }
    Narvo::SDK::AppEventManager::Instance().EnterGame(std::to_string(User::Instance().GetID()), username,
                                                      selectedRoleId, 0,
                                                      {{"country", country}, {"portrait", selectedPortraitId}});
}

void CreateUI::OnReturn() {
    Hide();
    OpenPanel(RecordManager::Instance().GetLastPlayerId() != 0 ? ScreenIds::SaveUI : ScreenIds::LoadingUI);
}
