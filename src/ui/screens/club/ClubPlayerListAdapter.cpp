/*
 * Fills a roster row with a player's number, name and position, on a background chosen by the
 * row's index. The position id must have a configuration row.
 */
#include "ui/screens/club/ClubPlayerListAdapter.h"

#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PositionConfig.h"

using namespace engine;

namespace {

constexpr auto UserGreen = Color::FromRgb(0x08A522);

}  // namespace

void ClubPlayerItemViewsHolder::UpdateViews(const Item& player) {
    background.Paint(ItemIndex(), RowBand::Pale, RowBand::Grey);
    numberText.SetNumber(player->Num());
    nameText.SetText(AsTyped(player->Name()));
    roleText.SetText(FindConfig<PositionConfig>(player->GetPositionId())->name());

    const Color color = player->GetID() == User::Instance().GetID() ? UserGreen : textColor;
    // Colored in both cases, because a row that showed the user before would otherwise stay green
    // for the next player.
    for (Text* text : {&numberText, &nameText, &roleText}) text->SetColor(color);
}
