/*
 * Fills one scroll with rows of honors for the chosen tab. A showing selects the personal tab
 * without its callback and fills the rows itself; after that the toggles lead through OnClickTab
 * to UpdateHonors, which reads the config list of the type and hands it to SetNewScroll. The tabs
 * share the same rows, so the last call decides what they show.
 */
#include "ui/shell/hub/HonorUI.h"

#include "engine/Numbers.h"
#include "engine/ui/drawing/DisplayList.h"
#include "game/career/User.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/HonorConstants.h"
#include "game/config/tables/HonorConfig.h"
#include "ui/widgets/honors/HonorItem.h"

using namespace engine;

namespace {

constexpr Color IdleTabColor = Color::FromRgb(0xC1D4F2);

std::vector<Ptr<const HonorConfig>> HonorsOfType(int type) {
    return ConfigManger::Instance().GetTable<HonorConfigTable>()->GetHonorListByType(type);
}

}  // namespace

void HonorUI::WhenCreated() {
    _honorContent = newHonorScroll->Content();
    // The unit for both the row count and the content height in SetNewScroll.
    _honorItemSize = newHonorItemTemplate.Size();
}

// Every showing opens at the personal honors and sets them again: set ahead, with the career's honors as they are then,
// their rows are made and drawn while the screen waits.
bool HonorUI::MakeAhead() {
    // The work is done once per panel, and not before the career has its HonorManager; otherwise
    // the base class decides.
    if (_honorsSetAhead || !User::Instance().HonorManager) return Screen::MakeAhead();
    _honorsSetAhead = true;
    UpdateHonors(HonorType::Personal);
    DisplayList::ChangedAhead();
    return true;
}

void HonorUI::AddListeners() {
    OnToggle(PersonalBtn, {this, &HonorUI::OnClickPersonal});
    OnToggle(ClubBtn, {this, &HonorUI::OnClickClub});
    OnToggle(CountryBtn, {this, &HonorUI::OnClickContury});
}

void HonorUI::OnPropertiesSet() {
    User::Instance().HonorManager->ChangeRedPointNotice(false);
    // The country tab is offered only if the config has honors of that type.
    CountryBtn->SetActive(!HonorsOfType(HonorType::Country).empty());
    // No callback runs here, so the label colors and the rows are set by hand below.
    PersonalBtn->SetIsOnWithoutNotify(true);
    TextColor(*PersonalText, true);
    TextColor(*ClubText, false);
    TextColor(*CountryText, false);
    UpdateHonors(HonorType::Personal);
}

void HonorUI::OnClickPersonal(bool isOn) {
    OnClickTab(HonorType::Personal, *PersonalText, isOn);
}

void HonorUI::OnClickClub(bool isOn) {
    OnClickTab(HonorType::Club, *ClubText, isOn);
}

void HonorUI::OnClickContury(bool isOn) {
    OnClickTab(HonorType::Country, *CountryText, isOn);
}

void HonorUI::OnClickTab(int type, Text& label, bool isOn) {
    PlaySound(SoundId::GLORY_SWITCH);
    // A toggle that goes off must leave the rows to the one that goes on.
    if (isOn) UpdateHonors(type);
    TextColor(label, isOn);
}

void HonorUI::TextColor(Text& label, bool isOn) {
    label.SetColor(isOn ? Color::White : IdleTabColor);
}

void HonorUI::UpdateHonors(int type) {
    SetNewScroll(*_honorContent, HonorsOfType(type));
}

// Lays out enough rows for the view or for the list, whichever needs more. A view 700 high with
// rows of 200 needs 4, and 14 honors at three a row need 5, so 5 rows are set and the content
// becomes 1000 high.
void HonorUI::SetNewScroll(Rect& content, const std::vector<Ptr<const HonorConfig>>& list) {
    // Empty shelves fill the rest of the view.
    const int rows = std::max(CeilToInt(newHonorScroll->Viewport().Height() / _honorItemSize.Y),
                              CeilToInt(static_cast<double>(list.size()) / HonorRowItem::CellsPerRow));
    const auto existing = content.GetObject().GetComponentsInChildren<HonorRowItem>(true);
    for (int index = 0; index < rows; ++index) {
        HonorRowItem& row = index < std::ssize(existing)
                                ? *existing[static_cast<std::size_t>(index)]
                                : newHonorItemTemplate.Instantiate<HonorRowItem>(&content.GetObject());
        row.SetData(list, index);
    }
    // Surplus rows go from the end: with 7 present and 5 needed, those at index 6 and 5 are
    // destroyed.
    for (auto index = existing.size(); std::cmp_greater(index, rows); --index)
        existing[index - 1]->GetObject().Destroy();
    content.SetHeight(_honorItemSize.Y * static_cast<float>(rows));
}
