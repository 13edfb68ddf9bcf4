/*
 * Shows the list of countries and moves it to the requested row once the panel has finished
 * opening.
 */
#pragma once

#include "engine/Log.h"
#include "ui/shell/GamePanel.h"
#include "ui/shell/account/SelectCountryProperties.h"
#include "ui/widgets/account/SelectCountryListAdapter.h"

// The country picker of player creation.
class SelectCountryUI : public GamePanel<SelectCountryProperties> {
private:
    // Added once at creation, not at each opening. Scroll reads the properties only when the
    // transition ends, so it uses the row of the current opening.
    void WhenCreated() override { InTransitionFinished.Add({this, &SelectCountryUI::Scroll}); }
    void AddListeners() override { OnTap(closeBtn, {this, &SelectCountryUI::OnClose}, NoSound); }
    void OnPropertiesSet() override { engine::Log::Info("Open:{}", Properties->codeId); }

    void Scroll() { countryList->ScrollByCodeId(Properties->codeId); }
    void OnClose() { Hide(); }

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<SelectCountryListAdapter> countryList{this, "countryList"};
};
