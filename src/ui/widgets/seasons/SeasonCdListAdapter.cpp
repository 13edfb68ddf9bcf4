/*
 * Turns the configured breaks between seasons into table rows, with banded backgrounds by index.
 */
#include "ui/widgets/seasons/SeasonCdListAdapter.h"

#include "game/config/Lang.h"
#include "game/config/LangID.h"

void SeasonCdItemViewsHolder::UpdateViews(const SeasonCdModel& model) {
    bg.Paint(ItemIndex(), RowBand::Pale, RowBand::Grey);
    SeasonText.SetText(model.config.SeasonName());
    CDNameText.SetText(model.config.CDName());
    // Only 1 counts as yes; every other value reads as no.
    CanClearText.SetText(Lang::Get(model.config.CanClear == 1 ? LangID::Yes : LangID::No));
}

void SeasonCdListAdapter::SetData(const std::vector<SeasonCDConfig>& list) {
    std::vector<SeasonCdModel> models;
    models.reserve(list.size());
    // Each model holds its own copy, so the caller's list need not outlive the call.
    for (const auto& config : list) models.push_back({config});
    ResetItems(std::move(models));
}
