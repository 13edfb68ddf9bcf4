#include "ui/screens/training/TrainItem.h"

#include "engine/ui/tween/Tweens.h"
#include "game/career/User.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

namespace {

constexpr float TipSeconds = 1;

}  // namespace

void TrainItem::WhenEnabled() {
    addBtn->OnClick.Add({this, &TrainItem::OnAdd});
    delBtn->OnClick.Add({this, &TrainItem::OnDel});
}

void TrainItem::WhenDisabled() {
    addBtn->OnClick.RemoveAllOf(this);
    delBtn->OnClick.RemoveAllOf(this);
}

void TrainItem::SetData(int trainId) {
    id = trainId;
    const auto row = FindConfig<RoutineTrainConfig>(id);
    nameText->SetText(row->name());
    descText->SetText(row->desc);
}

void TrainItem::SetTipsUI(Handle<SceneObject> tips) {
    tipsUI = tips;
    if (tipsUI) FindChild(*tipsUI, "TipObject").SetActive(false);
}

void TrainItem::Refresh() {
    const RoutineTrain& drill = Drill();
    for (int level = 1; const auto& pip : progressList) {
        pip->SetActive(level <= drill.GetLevel());
        pip->SetSprite(level <= drill.GetClubAddLeve() ? "Sprites/Normal/TrainItemYellow"
                                                       : "Sprites/Normal/TrainItemGreen");
        ++level;
    }
    UpdateDelBtn();
}

void TrainItem::Show() {
    const int level = std::min(Drill().GetLevel(), static_cast<int>(progressList.size()));
    if (level <= 0) return;
    progressList.at(static_cast<std::size_t>(level - 1))->GetObject().GetComponent<Animator>()->Play("flash");
    backAnim->Play("flash");
}

void TrainItem::Hidden() {
    tipsUI->SetActive(false);
}

void TrainItem::OnAdd() {
    User::Instance().TrainManager->AddRoutineTrainLevel(id);
    UpdateDelBtn();
}

void TrainItem::OnDel() {
    const bool removed = User::Instance().TrainManager->DelRoutineTrainLevel(id);
    UpdateDelBtn();
    if (removed) return;

    PlaySound(SoundId::INVALID_CLICK);
    if (Drill().GetLevel() == 0) return;
    tipText->SetText(Lang::Get(LangID::ClubAnPaiCanNotChange));
    tipsUI->SetActive(true);
    _tipTimer.Kill();
    _tipTimer = Tweens::After(*this, TipSeconds, [this] { Hidden(); });
}

void TrainItem::UpdateDelBtn() {
    delBtn->SetInteractable(Drill().GetLevel() > 0);
}

const RoutineTrain& TrainItem::Drill() const {
    return *User::Instance().TrainManager->GetRoutineTrain(id);
}
