/*
 * Shows the training tab and keeps it in step with the career's training data. The routine rows
 * are made once, and each showing then reads the current state through Training(), because the
 * event listeners last only until the screen is hidden and changes in between go unheard. While
 * the tab is shown, taps open other panels, and bus events lead back into the same setters, which
 * redraw from the model. The speed-up also takes two dates from its event, to roll the shown date
 * from one to the other.
 */
#include "ui/screens/training/TrainUI.h"

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/training/SkillTrain.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/PersonalTrainerConfig.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "ui/screens/training/NumberConverter.h"
#include "ui/screens/training/PersonalTrainProperties.h"
#include "ui/screens/training/TrainItem.h"
#include "ui/widgets/effects/TwinkleFX.h"

using namespace engine;

namespace {

constexpr float DateRollSeconds = 1.5f;

UserTrainManager& Training() {
    return *User::Instance().TrainManager;
}

// Switches the text's parent object, so whatever else sits under that parent appears and goes with
// the text.
void ShowLineOf(const Text& text, bool shown) {
    text.GetObject().Parent()->SetActive(shown);
}

}  // namespace

void TrainUI::WhenCreated() {
    // One row for each routine, in table order. All of them get the same bubble and the same tip
    // text.
    for (const auto& routine : AllConfigs<RoutineTrainConfig>()) {
        auto& row = trainItemTemplate.Instantiate<TrainItem>(container);
        row.GetObject().SetName(fmt::format("Routine{}", routine.id));
        row.SetData(routine.id);
        row.SetTipsUI(tipsUI);
        row.tipText = tipText;
        _rows.emplace_back(row);
    }
}

void TrainUI::AddListeners() {
    OnTap(skillBtn, [] { OpenPanel(ScreenIds::SkillTrainUI); });
    OnTap(_power.Btn, [] { OpenPanel(ScreenIds::PersonalTrainerUI, PersonalTrainProperties(PTType::POWER)); });
    OnTap(_tech.Btn, [] { OpenPanel(ScreenIds::PersonalTrainerUI, PersonalTrainProperties(PTType::SKILL)); });
    OnTap(speedupBtn, [] { OpenPanel(ScreenIds::SkillSpeedUpUI); });
    // Adding and removing share a handler: both events carry the routine's id first and need the
    // same redraw.
    OnEvent("AddRoutineTrain", {this, &TrainUI::OnRoutineTrainChanged});
    OnEvent("DelRoutineTrain", {this, &TrainUI::OnRoutineTrainChanged});
    OnEvent("SkillTrain", {this, &TrainUI::SetSkill});
    OnEvent("PTTrain", {this, &TrainUI::SetPersonalTrainers});
    OnEvent("SkillSpeedUp", {this, &TrainUI::OnSkillSpeedUp});
    OnEvent("SkillSpeedUpComplete", {this, &TrainUI::SetSkill});
}

void TrainUI::OnPropertiesSet() {
    Training().ChangeRedPointNotice(false);
    SetUserPoint();
    for (const auto& row : _rows) row->Refresh();
    SetSkill();
    SetPersonalTrainers();
}

void TrainUI::SetUserPoint() {
    clubPointText->SetNumber(GameConst::ROUTINE_TRAIN_POINT_MAX);
    userPointText->SetNumber(Training().RoutineTrainPoint);
}

void TrainUI::SetRoutineTrain(int id) {
    const auto row = std::ranges::find(_rows, id, [](const auto& item) { return item->GetId(); });
    // An id without a row is ignored. Refresh comes before Show, so that the pip that flashes is
    // the top one of the new level.
    if (row == _rows.end()) return;
    (*row)->Refresh();
    (*row)->Show();
}

void TrainUI::SetSkill() {
    const auto skill = Training().GetTrainingSkill();
    idleGo->SetActive(!skill);
    trainingGo->SetActive(skill != nullptr);
    // With no skill there is no name or date to read, so only the icon changes, to a plus.
    if (!skill) return skillIcon->SetSprite(ResPath::SKILL_ICON_PLUS);

    const auto row = FindConfig<SkillTrainConfig>(skill->Id);
    skillNameText->SetText(row->name());
    SetEndDate(skill->EndTime);
    skillIcon->SetSprite(ResPath::SKILL_ICON + row->icon);
    speedupBtn->SetActive(!skill->Speedup);
}

void TrainUI::SetEndDate(std::int64_t time) {
    skillLeftTimeText->SetText(TimeStamp::GetDayString(time));
}

void TrainUI::SetPersonalTrainers() {
    const auto show = [](const TrainerSlot& slot, int trainerId, int emptyCaptionId) {
        // A trainer id of 0 means that nobody is hired, so it must not be looked up in the table.
        trainerId != 0 ? slot.ShowHired(trainerId) : slot.ShowEmpty(emptyCaptionId);
    };
    show(_power, Training().PowerPT, LangID::NoPowerTrainer);
    show(_tech, Training().SkillPT, LangID::NoSkillTrainer);
}

void TrainUI::OnRoutineTrainChanged(const Narvo::EventArgs& args) {
    PlaySound(SoundId::TRAINNING_CLICK);
    SetRoutineTrain(args.Get<int>(0));
    SetUserPoint();
}

void TrainUI::OnSkillSpeedUp(const Narvo::EventArgs& args) {
    SetSkill();
    // The time still to take off is what rolls: a float cannot hold a whole date to the second.
    const auto newEnd = args.Get<std::int64_t>(1);
    // With an old end of 10000 and a new one of 6400, saved is 3600. The roll starts at 6400 +
    // 3600 = 10000, shows 8200 when 1800 are left, and ends on exactly 6400.
    const auto saved = static_cast<float>(args.Get<std::int64_t>(0) - newEnd);
    const auto showDate = [this, newEnd](float left) { SetEndDate(newEnd + Truncate<std::int64_t>(left)); };
    Tweens::Value(*this, saved, 0, DateRollSeconds, showDate).OnComplete([this] {
        TwinkleFX::DoTwinkle(skillLeftTimeText->GetObject());
    });
}

void TrainUI::TrainerSlot::ShowHired(int trainerId) const {
    const auto row = FindConfig<PersonalTrainerConfig>(trainerId);
    ShowLineOf(*Cost, true);
    Cost->SetText(NumberConverter::InTenThousands(row->weekCost) +
                  ColorString::GetColorString("#819AE0", Lang::Get(LangID::EveryWeek)));
    Name->SetText(row->name());
    Icon->SetSprite(ResPath::TRAINER_ICON + row->icon);
    IconBack->SetSprite(ResPath::TRAINER_ICON_BACK + row->iconBack);
    Rate->SetText(fmt::format("+{}%", row->ratio));
}

void TrainUI::TrainerSlot::ShowEmpty(int captionId) const {
    ShowLineOf(*Cost, false);
    ShowLineOf(*LeftTime, false);
    Name->SetText(Lang::Get(captionId));
    Rate->SetText("+0%");
    Icon->SetSprite(ResPath::TRAINER_PLUS);
    // An empty slot uses background 1. The std::string makes + join text even where the path is a
    // plain character constant.
    IconBack->SetSprite(ResPath::TRAINER_ICON_BACK + std::string("1"));
}
