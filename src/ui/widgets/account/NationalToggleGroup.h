#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "framework/client/EventManager.h"

// One nationality on offer.
class NationalCreateToggle : public engine::Widget {
public:
    // From the country table.
    void SetData(int countryId);
    // From the country-code table.
    void SetMinCountry(int id);

    engine::Bound<engine::Toggle> toggle{this, "toggle"};
    int CountryId = 0;

private:
    engine::Bound<engine::Text> countryText{this, "countryText"};
};

// The choice of a nationality: the usual countries, the player's own, and any other through the country picker.
class NationalToggleGroup : public engine::Widget {
public:
    void Init();
    // Shows that nationality as the chosen one; 0 shows the current choice.
    void SetCountry(int countryId);
    void OffAllToggles();
    int GetCountryId() const;

    // An id of the country table or of the country-code table.
    int SelectedCountryId = 0;
    // The last choice that none of the toggles offered.
    int OtherCountryId = 0;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void InitDefaultData();
    void InitMineData();
    void InitOtherData();

    void OnSelect(NationalCreateToggle& entry, bool isOn);
    void OnCountrySelect(const Narvo::EventArgs& args);
    void OnOther();
    void OnSelectOtherCountry(const Narvo::EventArgs& args);
    void SelectOther(int countryCodeId);
    void SetOtherOff();
    void EnableAllToggles();
    // The default ones, then the player's own.
    std::vector<engine::Handle<NationalCreateToggle>> Entries() const;

    engine::Bound<engine::ToggleGroup> group{this, "group"};
    engine::BoundList<NationalCreateToggle> defaultToggleList{this, "defaultToggleList"};
    engine::Bound<NationalCreateToggle> mineToggle{this, "mineToggle"};
    engine::Bound<engine::Button> otherBtn{this, "otherBtn"};
    engine::Bound<engine::Image> otherSelected{this, "otherSelected"};
    engine::Bound<engine::Text> otherBtnText{this, "otherBtnText"};
};
