/*
 * Writes a total or a top-three row, then starts the TextFX on the same object if there is one.
 * The number is set first, so it shows without the effect too.
 */
#include "ui/widgets/seasons/ClubSeasonEndItems.h"

#include "ui/widgets/effects/TextFX.h"

namespace {

void CountUp(const engine::Widget& item, engine::Text& number, int count) {
    number.SetNumber(count);
    if (const auto effect = item.GetObject().GetComponent<TextFX>()) {
        effect->Init();
        effect->Show();
    }
}

}  // namespace

void ClubSeasonEndDataItem::SetData(int count) {
    CountUp(*this, *CountText, count);
}

void SeasonEndRankItem::SetValue(std::string playerName, int count) {
    nameText->SetText(std::move(playerName));
    CountUp(*this, *numText, count);
}
