#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"

// A row of the country-code table.
struct SelectCountryModel {
    int countryId = 0;
    std::string name;
};

// A country's row. A tap closes the picker and posts "SelectOtherCountry".
class SelectCountryItemViewsHoler : public engine::ListRow {
public:
    using Item = SelectCountryModel;

    explicit SelectCountryItemViewsHoler(engine::SceneObject& root);
    void UpdateViews(const SelectCountryModel& country);

private:
    void OnClick();

    engine::Text& nameText = Child<engine::Text>("NameText");
    engine::SceneObject& back = Child("Image");
    engine::Button& btn = OnRoot<engine::Button>();
    int countryCodeId = 0;
};

// Every country there is, for the country picker.
class SelectCountryListAdapter : public engine::ListAdapter<SelectCountryItemViewsHoler> {
public:
    void SetData();
    // Brings that country to the top; for an unknown id, the first.
    void ScrollByCodeId(int codeId);

private:
    void WhenInitialized() override { SetData(); }
    // The table of countries never changes.
    bool FillsAhead() const override { return true; }
};
