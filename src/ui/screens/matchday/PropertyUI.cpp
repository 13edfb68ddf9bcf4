/*
 * Lists the abilities of the user's position and lets him put his shares of experience into them.
 * WhenCreated makes a fixed set of rows, OnPropertiesSet fills them from the ability manager, and
 * each "AddAbility" event then refreshes one row, the experience number and the share markers. The
 * count of shares left is read from User each time and not kept here. OnNext refuses to go on
 * while shares remain that some ability could still take.
 */
#include "ui/screens/matchday/PropertyUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/config/tables/AbilityLevelConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "ui/widgets/abilities/AbilityItem.h"
#include "ui/widgets/utilities/RowBand.h"
#include "ui/widgets/utilities/ScreenUtil.h"

using namespace engine;

namespace {

constexpr int RowCount = 12;

const std::vector<int>& AbilitiesOfPosition() {
    return FindConfig<PositionConfig>(User::Instance().Position())->GetInitAbilitys();
}

// With the medicine's bonus.
std::int64_t ExpOfShare() {
    // Widened before the sum, so the product with the share count is worked out in 64 bits too.
    return std::int64_t{User::Instance().AssignedExp()} + User::Instance().MedicineExp;
}

}  // namespace

void PropertyUI::WhenCreated() {
    for (int i = 0; i < RowCount; ++i) {
        auto& row = rowTemplate.Instantiate<AbilityLearnItem>(&scrollView->Content().GetObject());
        row.GetObject().SetName(fmt::format("Item{}", i));
        RowBand(*row.GetObject().GetComponent<Image>()).Fade(i, 0.33f, 1);
        _rows.emplace_back(row);
    }
    ScreenUtil::BottomBtnFit(nextBtn->GetRect());
}

void PropertyUI::AddListeners() {
    OnTap(nextBtn, {this, &PropertyUI::OnNext}, SoundId::NEXT_STEP);
    OnEvent("AddAbility", {this, &PropertyUI::OnAbilityAdd});
}

void PropertyUI::OnPropertiesSet() {
    // Properties set again while the panel shows must not rebuild the rows under the user.
    if (IsVisible()) return;
    const User& user = User::Instance();
    const std::vector<int>& ids = AbilitiesOfPosition();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        // A row past the end of the position's list, or whose ability is not found, is hidden.
        const auto ability = i < ids.size() ? user.AbilityManager->GetAbility(ids[i]) : nullptr;
        _rows[i]->SetActive(ability != nullptr);
        if (!ability) continue;
        _rows[i]->SetData(ability->Id, ability->GetName(), ability->Level, ability->CurExp, ability->GetUpExp());
    }
    // A countdown still going from an earlier showing would overwrite the number set next.
    _countDown.Kill();
    expText->SetNumber(ExpOfShare() * user.AssignedExpCount());
    SetExpPoint(user.AssignedExpCount());
}

void PropertyUI::OnAbilityAdd(const Narvo::EventArgs& args) {
    const auto row = std::ranges::find(_rows, args.Get<int>(0), [](const auto& each) { return each->GetId(); });
    const int level = args.Get<int>(1);
    if (row != _rows.end()) (*row)->Refresh(level, args.Get<int>(2), AbilityLevelConfig::UpExpOf(level));

    const int sharesLeft = User::Instance().AssignedExpCount();
    RefreshExpText(sharesLeft);
    SetExpPoint(sharesLeft);
    PlaySound(SoundId::USE_EXP);
}

void PropertyUI::OnNext() {
    if (User::Instance().AssignedExpCount() > 0 && !IsAllAbilityMax()) return ErrorTips::Show(LangID::ExpNotAssigned);
    CloseAndShowNext();
}

void PropertyUI::SetExpPoint(int count) {
    // Completed before the loop, because the end of a pop hides its marker and the loop has the
    // last word on which ones show.
    _markerPop.Complete();
    for (int i = 0; i < std::ssize(expPoint); ++i) expPoint[i]->SetActive(i < count);
    if (count < 0 || count >= std::ssize(expPoint)) return;

    // The marker just past those left is the one spent: with 2 left, markers 0 and 1 stay while
    // marker 2 shrinks from double size and goes.
    SceneObject& spent = *expPoint[count];
    spent.SetActive(true);
    Rect::Of(spent).SetScale(2);
    _markerPop = Tweens::Scale(spent, 1, 0.3f).OnComplete([&spent] { spent.SetActive(false); });
}

void PropertyUI::RefreshExpText(int sharesLeft) {
    const auto share = static_cast<double>(ExpOfShare());
    _countDown.Kill();
    // Runs from one share more down to what is left: at 120 a share with 2 left, from 360 to 240.
    _countDown = Tweens::Value(*this, 1, 0, 0.5f, [=, this](float unspent) {
        expText->SetNumber(FloorToInt(share * (sharesLeft + static_cast<double>(unspent))));
    });
}

bool PropertyUI::IsAllAbilityMax() {
    return std::ranges::all_of(AbilitiesOfPosition(), [](int id) {
        const auto ability = User::Instance().AbilityManager->GetAbility(id);
        // An id without an ability counts as full, so it can't hold the user here.
        return !ability || ability->Level >= GameConst::ABILITY_MAX_LEVEL;
    });
}
