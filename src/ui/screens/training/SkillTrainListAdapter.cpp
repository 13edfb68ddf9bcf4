#include "ui/screens/training/SkillTrainListAdapter.h"

#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/training/SkillTrain.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "ui/widgets/common/VideoBtn.h"
#include "ui/widgets/utilities/DiamondPrice.h"
#include "ui/widgets/utilities/Palette.h"

using namespace engine;

namespace {

std::string RequirementText(int abilityId, int level) {
    const auto marked = BoldString::GetBoldString(ColorString::GetColorString("#FF665E", std::to_string(level)));
    return Lang::Get(LangID::AbilityOpenDescText,
                     {{"AbilityName", FindConfig<AbilityConfig>(abilityId)->name()}, {"Level", marked}});
}

}  // namespace

SkillItemViewsHolder::SkillItemViewsHolder(SceneObject& root) : ListRow(root) {
    Child<SceneObject>("Button/VideoIcon").SetActive(false);
    Child<VideoBtn>("Button").SetEnabled(false);
    btn.OnClick.Add({this, &SkillItemViewsHolder::OnSelect});
}

void SkillItemViewsHolder::UpdateViews(const SkillItemModel& model) {
    data = model;
    const auto row = FindConfig<SkillTrainConfig>(data.skill->Id);
    nameText.SetText(row->name());
    desText.SetText(row->desc());
    icon.SetSprite(ResPath::SKILL_ICON + row->icon);

    const int state = data.skill->State;
    complete.SetActive(state == UserSkillState::COMPLETE || state == UserSkillState::DOUBLE);
    training.SetActive(state == UserSkillState::TRAINING);
    btn.SetActive(state == UserSkillState::UNTRAINED);
    if (state == UserSkillState::UNTRAINED) ShowOffer(*row);
}

void SkillItemViewsHolder::ShowOffer(const SkillTrainConfig& row) {
    const bool canTrain = User::Instance().TrainManager->CheckSkillCanTrain(&row);
    if (!canTrain) {
        // There is room for one requirement, and the last stays.
        for (const auto& [abilityId, level] : row.GetRequires()) desText.SetText(RequirementText(abilityId, level));
    }
    btn.SetInteractable(canTrain);
    btnText.SetText(Lang::Get(LangID::TextTrain));
    btnText.OutlineColor = canTrain ? Palette::OpenOutline : Palette::ClosedOutline;
    ShowPrice(row.GetDiamond(), canTrain);
}

void SkillItemViewsHolder::ShowPrice(int price, bool canTrain) {
    for (Text* text : {&diamondText, &diamondNotEnoughText, &diamondGrayText}) text->SetNumber(price);
    const bool forSale = price > 0 && canTrain;
    diamondIcon.SetActive(forSale);
    diamondGrayIcon.SetActive(price > 0 && !canTrain);
    diamondText.SetActive(forSale && DiamondPrice::CanPay(price));
    diamondNotEnoughText.SetActive(forSale && !DiamondPrice::CanPay(price));
}

bool SkillItemViewsHolder::Check() {
    if (!User::Instance().TrainManager->GetTrainingSkill()) return true;
    ErrorTips::Show(LangID::ErrorSkillHave);
    return false;
}

void SkillItemViewsHolder::OnSelect() {
    if (!Check()) return;
    // By id: the row may show another skill by the time the wallet answers.
    const int id = data.skill->Id;
    const auto begin = [id] { User::Instance().TrainManager->BeginSkill(id); };
    const int price = FindConfig<SkillTrainConfig>(id)->GetDiamond();
    if (price <= 0) return begin();
    IAPManager::Instance().Buy(IAPOperation::BEGIN_SKILL_SPEED_UP, price, begin);
}

void SkillTrainListAdapter::SetData() {
    // A list filled ahead may outlive its career.
    if (!IsInitialized() || !User::Instance().TrainManager) return;
    std::vector<Item> items;
    for (const auto& skill : User::Instance().TrainManager->GetSortedSkills()) items.push_back({skill});
    ResetItems(std::move(items));
}
