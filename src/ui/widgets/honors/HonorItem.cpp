/*
 * Fills the honor wall from the config and the user's honor records. A row works out which slice
 * of the list it holds and passes each entry to a cell, which takes its look from whether the
 * honor was gained. Cells may be filled again with another honor, so both outcomes set the
 * material and halo explicitly.
 */
#include "ui/widgets/honors/HonorItem.h"

#include <fmt/format.h>

#include "engine/ui/Theme.h"
#include "game/career/User.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/config/ResPath.h"
#include "game/config/tables/HonorConfig.h"
#include "ui/widgets/honors/HonorAnimation.h"

using namespace engine;

void HonorItem::SetData(const HonorConfig& config) {
    const auto& honors = *User::Instance().HonorManager;
    const bool gained = honors.CheckGain(config);
    HonorName->SetText(config.Name());
    HonorName->SetColor(Theme::GetColor(gained ? "white" : "muted"));
    HonorImg->SetSprite(ResPath::HONOR_ICON + config.GainIcon);
    HonorImg->SetNativeSize();

    auto& animation = *GetObject().GetComponent<HonorAnimation>();
    if (gained) {
        HonorImg->ResetMaterial();
        animation.EnableHalo();
        animation.Play();
    } else {
        HonorImg->SetMaterial("Materials/Grey");
        animation.DisableHalo();
    }

    const int count = honors.GetGainCount(config);
    CountText->SetText(fmt::format("×{}", count));
    CountText->SetActive(count > 0);
    NotAchieveText->SetActive(count == 0);
}

void HonorRowItem::SetData(const std::vector<Ptr<const HonorConfig>>& list, int index) {
    // Hiding first means that a short last row needs no clean-up of its unused cells.
    HideCells();
    // Row 2 starts at entry 6; with 8 entries its third cell finds position 8 and stays hidden.
    auto position = static_cast<std::size_t>(index) * CellsPerRow;
    for (const auto& cell : honorItemList) {
        if (position < list.size()) SetItemData(*cell, *list[position++]);
    }
}

void HonorRowItem::SetItemData(SceneObject& item, const HonorConfig& config) {
    item.GetComponent<HonorItem>()->SetData(config);
    item.SetActive(true);
}

void HonorRowItem::HideCells() {
    for (const auto& cell : honorItemList) cell->SetActive(false);
}
