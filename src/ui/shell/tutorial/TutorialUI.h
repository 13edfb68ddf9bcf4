#pragma once

#include <string>
#include <vector>

#include "ui/shell/GamePanel.h"
#include "ui/shell/tutorial/TutorialProperties.h"

// The overlay that walks a new career through its first week and its first game, and later points out training.
class TutorialUI : public GamePanel<TutorialProperties> {
private:
    using TutorialId = TutorialEnums::TutorialId;
    // The texts that are typed one after another between two taps.
    using Box = std::vector<int>;

    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void StartTutorial(TutorialId id);
    void ChainTo(TutorialId id);
    void OnClick();
    void NextTutorial();

    void StartFirstTutorial();
    void StartClubEnterTutorial();
    void StartNextBtnTutorial();
    void StartTrainMessageTutorial();
    static void StartBattleStartTutorial();
    void StartBattleEndTutorial();
    void StartEndTutorial();
    void StartTrainTutorial(TutorialId id);

    // Shows the box that is due. After the last it records the step, closes the frame and calls `afterwards`.
    void RunTextStep(const std::vector<Box>& boxes, engine::Tween::Callback afterwards);
    engine::Tween ShowNormal();
    engine::Tween BlueBackOut();
    void ShowText(const Box& box);
    void DoText(const engine::Sequence& typing, std::string& typed, const std::string& text, float seconds);
    void DoDotText(const engine::Sequence& typing, std::string& typed);

    void OnNext();
    engine::Sequence FlipThroughFirstWeek();
    void OnTrainUIOpen();

    // Shows that group alone, or none.
    void ShowGroup(const engine::SceneObject* group);
    void StopAnimations();

    engine::Bound<engine::Button> btn{this, "btn"};
    engine::Bound<engine::Image> background{this, "background"};
    engine::Bound<engine::SceneObject> normalGo{this, "normalGo"};
    engine::Bound<engine::Rect> blueTextBack{this, "blueTextBack"};
    engine::Bound<engine::Text> tutorialText{this, "tutorialText"};
    engine::Bound<engine::Text> continueText{this, "continueText"};
    engine::Bound<engine::SceneObject> nextBtnGo{this, "nextBtnGo"};
    engine::Bound<engine::Button> nextBtn{this, "nextBtn"};
    engine::Bound<engine::CanvasGroup> dateRT{this, "dateRT"};
    engine::Bound<engine::CanvasGroup> desImage{this, "desImage"};
    engine::Bound<engine::Text> monthText{this, "monthText"};
    engine::Bound<engine::Text> dateText{this, "dateText"};
    engine::Bound<engine::Image> nextBtnArrow{this, "nextBtnArrow"};
    engine::Bound<engine::SceneObject> trainGo{this, "trainGo"};
    engine::Bound<engine::Button> trainBtn{this, "trainBtn"};
    engine::Bound<engine::SceneObject> TrainTextGo{this, "TrainTextGo"};
    engine::Bound<engine::SceneObject> TrainRoutineTextGo{this, "TrainRoutineTextGo"};
    engine::Bound<engine::Rect> trainArrow{this, "trainArrow"};

    engine::Vec2 _trainArrowPos;
    // The box of the current step, from 1.
    int _index = 1;
    // Whatever opens, closes or leads on from the current step.
    engine::Tween _stage;
    engine::Tween _typing;
    engine::Tween _nextArrowTween;
    engine::Tween _trainArrowTween;
    double _lastClickTimeSec = 0;
};
