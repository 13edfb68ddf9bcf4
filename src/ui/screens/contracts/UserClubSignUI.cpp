/*
 * Welcomes the player to a club with turning rays and a line of text that fades in. The tween is
 * made once, paused, then played after each opening transition and paused again on hiding. The
 * tutorial check waits for the closing transition, so its panel does not open over the card.
 */
#include "ui/screens/contracts/UserClubSignUI.h"

#include "game/career/User.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/TutorialManager.h"
#include "ui/shell/tutorial/TutorialProperties.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/utilities/AnimationUtil.h"

using namespace engine;

void UserClubSignUI::WhenCreated() {
    // The rays look the same after a quarter turn, so the loop has no seam.
    lightTween1 = Tweens::Rotate(*light1, 90, 1.5f).SetEase(Ease::Linear).SetLoops(Tween::Endless).Pause();
    // These hooks are added once, at creation, because adding them on each opening would run them
    // several times.
    InTransitionFinished.Add({this, &UserClubSignUI::StartLight});
    OutTransitionFinished.Add([] { CheckTutorial(); });
}

void UserClubSignUI::AddListeners() {
    OnTap(closeBtn, [this] { Hide(); });
}

void UserClubSignUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const auto club = FindConfig<ClubConfig>(Properties->clubId);
    clubName->SetText(Lang::Get(LangID::WelcomJoinClub, {{"ClubName", club->name()}}));
    SetClubIcon(*clubIcon, club->icon);
    HideInvitation();
}

void UserClubSignUI::WhileHiding() {
    lightTween1.Pause();
    HideInvitation();
}

void UserClubSignUI::StartLight() {
    lightTween1.Play();
    AnimationUtil::TextFadeIn(*continueText, 0.8f, 2);
}

void UserClubSignUI::HideInvitation() {
    // The fade has to be killed before the alpha is set to 0, or a running one would go on raising
    // it.
    Tweens::Kill(*continueText);
    continueText->SetColor(Color::White.WithAlpha(0));
}

// The Model test comes first, so after a logout the tutorial manager is not asked at all.
void UserClubSignUI::CheckTutorial() {
    constexpr auto step = TutorialEnums::TutorialId::ClubEnter;
    // A logout closes the card too.
    if (!User::Instance().Model || TutorialManager::Instance().IsTutored(step)) return;
    OpenPanel(ScreenIds::TutorialUI, TutorialProperties(step));
}
