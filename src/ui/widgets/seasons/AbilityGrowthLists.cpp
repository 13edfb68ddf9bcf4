/*
 * Fills the rows of the two ability lists: one shows levels as text, the other growth as a bar.
 * Both start with Stripe, which goes by the row's index.
 */
#include "ui/widgets/seasons/AbilityGrowthLists.h"

#include <fmt/format.h>

void AbilityGrowthRow::Stripe() {
    const bool even = ItemIndex() % 2 == 0;
    lightBackground.SetActive(even);
    darkBackground.SetActive(!even);
}

void AbilityLevelItemViewsHolder::UpdateViews(const SeasonEndAbilityData& data) {
    Stripe();
    nameText.SetText(data.GetName());
    levelText.SetText(fmt::format("Lv {}", data.OldLevel));
    // Going from level 10 to 12 reads "Lv 10" and "+2".
    addLevelText.SetText(fmt::format("+{}", data.NewLevel - data.OldLevel));
}

void AbilityExpItemViewsHolder::UpdateViews(const AbilityExpModel& model) {
    Stripe();
    // A share of 0.2 with a largest of 0.4 fills half the bar. Without growth the largest is 0,
    // and the check avoids dividing by it.
    progress.SetFillAmount(model.maxFillAmount > 0 ? model.data.FillAmount / model.maxFillAmount : 0);
}

void AbilityExpListAdapter::SetData(const std::vector<SeasonEndAbilityData>& list, float maxFillAmount) {
    std::vector<AbilityExpModel> models;
    models.reserve(list.size());
    for (const auto& data : list) models.push_back({data, maxFillAmount});
    ResetItems(std::move(models));
}
