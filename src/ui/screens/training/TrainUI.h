/*
 * Declares the training tab: its bound controls, its rows and the methods that fill them. The
 * overrides create the rows, attach the listeners and start the redraw at a showing; the Set
 * methods each redraw one part and may be called again whenever that part changes. Points, skill
 * and trainers are not stored here but read from the career when they are drawn.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "ui/shell/GamePanel.h"

class TrainItem;

// The Train tab: the daily routines, the skill in training and the two personal trainers.
class TrainUI : public GamePanel<> {
    // Groups one trainer's controls, so that both trainers share the same drawing code. It is
    // filled by position, so the order of these fields must match the braces of _power and _tech.
    struct TrainerSlot {
        engine::Bound<engine::Text> Cost;
        engine::Bound<engine::Image> Icon;
        engine::Bound<engine::Image> IconBack;
        engine::Bound<engine::Text> LeftTime;
        engine::Bound<engine::Text> Name;
        engine::Bound<engine::Text> Rate;
        engine::Bound<engine::Button> Btn;

        void ShowHired(int trainerId) const;
        void ShowEmpty(int captionId) const;
    };

    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    void SetUserPoint();
    void SetRoutineTrain(int id);
    void SetSkill();
    void SetEndDate(std::int64_t time);
    void SetPersonalTrainers();

    void OnRoutineTrainChanged(const Narvo::EventArgs& args);
    void OnSkillSpeedUp(const Narvo::EventArgs& args);

    engine::BoundTemplate trainItemTemplate{this, "trainItemTemplate"};
    engine::Bound<engine::SceneObject> container{this, "container"};
    engine::Bound<engine::Text> clubPointText{this, "clubPointText"};
    engine::Bound<engine::Text> userPointText{this, "userPointText"};
    engine::Bound<engine::Button> skillBtn{this, "skillBtn"};
    engine::Bound<engine::Image> skillIcon{this, "skillIcon"};
    // After SetSkill exactly one of trainingGo and idleGo is active.
    engine::Bound<engine::SceneObject> trainingGo{this, "trainingGo"};
    engine::Bound<engine::Text> skillNameText{this, "skillNameText"};
    engine::Bound<engine::Text> skillLeftTimeText{this, "skillLeftTimeText"};
    engine::Bound<engine::SceneObject> idleGo{this, "idleGo"};
    engine::Bound<engine::Button> speedupBtn{this, "speedupBtn"};
    // Swapping two of the texts here would still compile, but each would then show the other's
    // value.
    TrainerSlot _power{{this, "costForPowerTrainer"},     {this, "iconForPowerTrainer"},
                       {this, "iconBackForPowerTrainer"}, {this, "leftTimeForPowerTrainer"},
                       {this, "nameForPowerTrainer"},     {this, "rateForPowerTrainer"},
                       {this, "btnForPowerTrainer"}};
    TrainerSlot _tech{{this, "costForTechTrainer"},     {this, "iconForTechTrainer"}, {this, "iconBackForTechTrainer"},
                      {this, "leftTimeForTechTrainer"}, {this, "nameForTechTrainer"}, {this, "rateForTechTrainer"},
                      {this, "btnForTechTrainer"}};
    engine::Bound<engine::SceneObject> tipsUI{this, "tipsUI"};
    engine::Bound<engine::Text> tipText{this, "tipText"};
    // Filled in WhenCreated. Rows are found by their id, not by their index.
    std::vector<engine::Handle<TrainItem>> _rows;
};
