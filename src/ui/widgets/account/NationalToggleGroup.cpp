/*
 * Keeps one nationality chosen among a set of toggles and a button for other countries. A toggle
 * that comes on posts "CreateCountrySelect", which the group itself hears and stores in
 * SelectedCountryId; the button opens the picker, whose "SelectOtherCountry" leads to SelectOther.
 * The group is registered for both events only while it is enabled. Init has to run before
 * SetCountry, since it gives the toggles the ids that SetCountry compares.
 */
#include "ui/widgets/account/NationalToggleGroup.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/client/PanelEvents.h"
#include "game/career/logic/NationalLogic.h"
#include "game/config/CareerConstants.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/CountryCodeConfig.h"
#include "game/config/tables/CountryConfig.h"
#include "services/game-layer/startup/SDKLocation.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/account/SelectCountryProperties.h"

using namespace engine;

namespace {

constexpr int CountryWithoutLocation = 1;

// 0 when the location is not known.
int OwnCountryCodeId() {
    const auto* location = Narvo::SDK::SDKLocation::Find();
    if (!location) return 0;
    return ConfigManger::Instance().GetTable<CountryCodeConfigTable>()->GetCountryCodeId(location->CountryCode());
}

// The last row of the country table that holds the code.
Ptr<const CountryConfig> FindCountryWithCode(int codeId) {
    Ptr<const CountryConfig> found;
    for (const auto& country : AllConfigs<CountryConfig>()) {
        if (std::ranges::count(country.GetCodes(), codeId) > 0) found = &country;
    }
    return found;
}

// The chosen entry takes no taps, but must not look greyed.
void SetChosen(Toggle& toggle, bool chosen) {
    toggle.SetInteractable(!chosen);
    toggle.ShowsState = !chosen;
}

}  // namespace

void NationalCreateToggle::SetData(int countryId) {
    CountryId = countryId;
    if (const auto country = FindConfig<CountryConfig>(countryId)) countryText->SetText(country->name());
}

// The code id goes into the same CountryId as a country id would, so SetCountry can match either
// kind.
void NationalCreateToggle::SetMinCountry(int id) {
    CountryId = id;
    countryText->SetText(FindConfig<CountryCodeConfig>(id)->Name());
}

void NationalToggleGroup::WhenCreated() {
    for (const auto& entry : Entries()) {
        // The handle is captured by value because the list from Entries() is gone once the loop
        // ends.
        entry->toggle->OnValueChanged.Add([this, entry](bool isOn) { OnSelect(*entry, isOn); });
    }
}

void NationalToggleGroup::WhenEnabled() {
    auto& bus = Narvo::EventManager::Instance();
    bus.Register("CreateCountrySelect", {this, &NationalToggleGroup::OnCountrySelect});
    bus.Register("SelectOtherCountry", {this, &NationalToggleGroup::OnSelectOtherCountry});
    otherBtn->OnClick.Add({this, &NationalToggleGroup::OnOther});
}

void NationalToggleGroup::WhenDisabled() {
    if (otherBtn) otherBtn->OnClick.Remove({this, &NationalToggleGroup::OnOther});
    if (auto* bus = Narvo::EventManager::Find()) {
        bus->Unregister("CreateCountrySelect", {this, &NationalToggleGroup::OnCountrySelect});
        bus->Unregister("SelectOtherCountry", {this, &NationalToggleGroup::OnSelectOtherCountry});
    }
}

void NationalToggleGroup::Init() {
    InitDefaultData();
    InitMineData();
    InitOtherData();
}

void NationalToggleGroup::InitDefaultData() {
    const auto& countries = AllConfigs<CountryConfig>();
    // Toggle i takes row i, so the table needs at least as many rows as there are toggles.
    for (std::size_t i = 0; i < defaultToggleList.size(); ++i) defaultToggleList[i]->SetData(countries.at(i).id);
}

void NationalToggleGroup::InitMineData() {
    SelectedCountryId = CountryWithoutLocation;
    const int codeId = OwnCountryCodeId();
    if (codeId == 0) return;

    const auto country = FindCountryWithCode(codeId);
    // With a row in the country table, the location is selected by that row's id and the extra
    // toggle is hidden. Otherwise the toggle appears, and both it and the selection carry the code
    // id.
    SelectedCountryId = country ? country->id : codeId;
    mineToggle->SetActive(!country);
    if (!country) mineToggle->SetMinCountry(codeId);
}

void NationalToggleGroup::InitOtherData() {
    otherBtnText->SetText(Lang::Get(LangID::OtherCountry));
    SetOtherOff();
}

void NationalToggleGroup::SetCountry(int countryId) {
    // This one country is stored and compared under its code id, even when the caller gives its id
    // from the country table.
    if (countryId == CountryType::Holand) countryId = CountryCodeConst::Holand;
    if (countryId != 0) SelectedCountryId = countryId;
    Log::Info("SetCountry: {}  _  {}", countryId, SelectedCountryId);

    for (const auto& entry : Entries()) {
        if (entry->CountryId == SelectedCountryId) return entry->toggle->SetIsOn(true);
    }
    // Also for a location that has no toggle, which would otherwise be chosen unseen.
    SelectOther(SelectedCountryId);
}

// OnSelect ignores toggles that go off, so this leaves SelectedCountryId as it is.
void NationalToggleGroup::OffAllToggles() {
    group->SetAllTogglesOff();
    for (const auto& entry : Entries()) entry->toggle->SetIsOn(false);
}

int NationalToggleGroup::GetCountryId() const {
    return NationalLogic::GetCountryId(SelectedCountryId);
}

void NationalToggleGroup::OnSelect(NationalCreateToggle& entry, bool isOn) {
    if (!isOn) return;
    PlaySound(SoundId::SWITCH_SELECT);
    Narvo::EventManager::Instance().Dispatch("CreateCountrySelect", entry.CountryId);
    // The toggle chosen before has to become tappable again. This must come before the next line,
    // or it would free the new choice as well.
    EnableAllToggles();
    SetChosen(*entry.toggle, true);
}

void NationalToggleGroup::OnCountrySelect(const Narvo::EventArgs& args) {
    SelectedCountryId = args.Get<int>(0);
    SetOtherOff();
}

void NationalToggleGroup::OnOther() {
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    // The picker gets the last choice made outside the toggles, which is 0 until there is one, and
    // not the current selection.
    OpenPanel(ScreenIds::SelectCountryUI, SelectCountryProperties(OtherCountryId));
}

void NationalToggleGroup::OnSelectOtherCountry(const Narvo::EventArgs& args) {
    if (args.Count() > 0) SelectOther(args.Get<int>(0));
}

void NationalToggleGroup::SelectOther(int countryCodeId) {
    SelectedCountryId = OtherCountryId = countryCodeId;
    // A reborn player may bring an id of the country table instead, and this names both kinds.
    otherBtnText->SetText(NationalLogic::GetName(countryCodeId));
    otherSelected->SetActive(true);
    OffAllToggles();
    // The toggle that was chosen until now is still locked, and without this it could not be
    // tapped to return to it.
    EnableAllToggles();
}

void NationalToggleGroup::SetOtherOff() {
    otherSelected->SetActive(false);
}

void NationalToggleGroup::EnableAllToggles() {
    for (const auto& entry : Entries()) SetChosen(*entry->toggle, false);
}

std::vector<Handle<NationalCreateToggle>> NationalToggleGroup::Entries() const {
    std::vector<Handle<NationalCreateToggle>> entries(defaultToggleList.begin(), defaultToggleList.end());
    entries.emplace_back(mineToggle.Get());
    return entries;
}
