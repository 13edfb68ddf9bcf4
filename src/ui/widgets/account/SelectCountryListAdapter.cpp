/*
 * Fills the country picker from the country-code table and reports the row that is tapped. The id
 * travels from the table through SelectCountryModel into the event, so listeners get an id of the
 * country-code table.
 */
#include "ui/widgets/account/SelectCountryListAdapter.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/config/ConfigManger.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/CountryCodeConfig.h"

using namespace engine;

SelectCountryItemViewsHoler::SelectCountryItemViewsHoler(SceneObject& root) : ListRow(root) {
    btn.OnClick.Add({this, &SelectCountryItemViewsHoler::OnClick});
}

void SelectCountryItemViewsHoler::UpdateViews(const SelectCountryModel& country) {
    countryCodeId = country.countryId;
    nameText.SetText(country.name);
    // Rows 0, 2, 4 and so on show this image, which stripes the list.
    back.SetActive(ItemIndex() % 2 == 0);
}

void SelectCountryItemViewsHoler::OnClick() {
    Log::Info("OnClick: {}", countryCodeId);
    ClosePanel(ScreenIds::SelectCountryUI);
    Narvo::EventManager::Instance().Dispatch("SelectOtherCountry", countryCodeId);
}

void SelectCountryListAdapter::SetData() {
    std::vector<Item> countries;
    for (const auto& country : AllConfigs<CountryCodeConfig>()) countries.push_back({country.id, country.Name()});
    ResetItems(std::move(countries));
}

void SelectCountryListAdapter::ScrollByCodeId(int codeId) {
    // The position in the data is the row's index: for ids 5, 8, 12 a codeId of 8 scrolls to 1.
    const auto country = std::ranges::find(Data(), codeId, &SelectCountryModel::countryId);
    ScrollTo(country == Data().end() ? 0 : static_cast<int>(country - Data().begin()));
}
