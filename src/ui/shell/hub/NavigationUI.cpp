/*
 * Switches between the career's tab panels and keeps the bar in step with the open one. Tab taps
 * pass their own conditions and then reach SwitchTo, which closes the panel named in _curPanel,
 * opens the new one and lets Select update the bar. Career events drive the rest: a tutorial step
 * can open training, and a red-point event refreshes the dots.
 */
#include "ui/shell/hub/NavigationUI.h"

#include "engine/ui/animation/Animator.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/LangID.h"
#include "game/save/TutorialManager.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/effects/RedPointTrigger.h"

using namespace engine;
using TutorialEnums::TutorialId;

namespace {

bool HasTutorialEnded() {
    return TutorialManager::Instance().IsTutored(TutorialId::TutorialEnd);
}

// The dot object must carry a RedPointTrigger, since the component is used without a null test.
void ShowDot(SceneObject& dot, bool show) {
    dot.SetActive(show);
    dot.GetComponent<RedPointTrigger>()->Play(show);
}

}  // namespace

void NavigationUI::PlayHonorAccept() {
    honorBtn->GetObject().GetComponent<Animator>()->Play("Accept");
}

void NavigationUI::AddListeners() {
    OnTap(userBtn, {this, &NavigationUI::OnUserPanelOpen}, NoSound);
    OnTap(trainBtn, {this, &NavigationUI::OnTrainPanelOpen}, NoSound);
    OnTap(mainBtn, {this, &NavigationUI::OnMainPanelOpen}, NoSound);
    OnTap(clubBtn, {this, &NavigationUI::OnClubPanelOpen}, NoSound);
    OnTap(honorBtn, {this, &NavigationUI::OnHonorPanelOpen}, NoSound);
    OnCareerEvent("TutorialTrigger", {this, &NavigationUI::OnTutorialTrigger});
    OnCareerEvent("MainUIRedPoint", {this, &NavigationUI::OnRedPoint});
}

void NavigationUI::OnPropertiesSet() {
    // Only resets the bar to the hub tab; Select opens no panel.
    Select(ScreenIds::MainUI);
    OnRedPoint();
}

void NavigationUI::WhileHiding() {
    // A logout closes only the hub and this bar.
    if (_curPanel != ScreenIds::MainUI) ClosePanel(_curPanel);
}

void NavigationUI::OnUserPanelOpen() {
    if (HasTutorialEnded()) SwitchTo(ScreenIds::UserUI);
}

void NavigationUI::OnTrainPanelOpen() {
    if (HasTutorialEnded()) SwitchTo(ScreenIds::TrainUI);
}

void NavigationUI::OnMainPanelOpen() {
    // Without this test, a tap while the hub is showing would close and reopen it.
    if (!UIController::Instance().IsPanelShow(ScreenIds::MainUI)) SwitchTo(ScreenIds::MainUI);
}

void NavigationUI::OnClubPanelOpen() {
    if (User::Instance().ClubManager->Club) {
        SwitchTo(ScreenIds::ClubUI);
    } else {
        // SwitchTo would have played this sound, but it isn't reached without a club.
        PlaySound(SoundId::MAIN_BTN_SWITCH);
        ErrorTips::Show(LangID::ErrorNoClub);
    }
}

void NavigationUI::OnHonorPanelOpen() {
    SwitchTo(ScreenIds::HonorUI);
}

void NavigationUI::OnTutorialTrigger(const Narvo::EventArgs& args) {
    const auto step = args.Get<TutorialId>(0);
    // Takes the same route as a tap on the tab, including its test for the tutorial's end. Other
    // steps are ignored.
    if (step == TutorialId::Train || step == TutorialId::RoutineTrain) OnTrainPanelOpen();
}

void NavigationUI::OnRedPoint() {
    const User& user = User::Instance();
    ShowDot(*trainRedPoint, user.TrainManager->RedPointNotice);
    ShowDot(*honorRedPoint, user.HonorManager->RedPointNotice);
    ShowDot(*userRedPoint, user.ClubManager->RedPointNotice);
}

void NavigationUI::SwitchTo(const std::string& panel) {
    PlaySound(SoundId::MAIN_BTN_SWITCH);
    // Has to run before Select, which overwrites _curPanel with the new name.
    ClosePanel(_curPanel);
    OpenPanel(panel);
    Select(panel);
}

// The selected tab shows its highlight in place of its button, so it can't be tapped again. For
// ClubUI, clubBtn is hidden and rightMiddleImage shown, while the other four tabs show their
// buttons.
void NavigationUI::Select(const std::string& panel) {
    const auto mark = [&panel](const char* tab, Button& button, SceneObject& highlight) {
        highlight.SetActive(panel == tab);
        button.SetActive(panel != tab);
    };
    mark(ScreenIds::UserUI, *userBtn, *leftImage);
    mark(ScreenIds::TrainUI, *trainBtn, *leftMiddleImage);
    mark(ScreenIds::MainUI, *mainBtn, *middleImage);
    mark(ScreenIds::ClubUI, *clubBtn, *rightMiddleImage);
    mark(ScreenIds::HonorUI, *honorBtn, *rightImage);
    _curPanel = panel;
}
