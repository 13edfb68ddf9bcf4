/*
 * Runs a meeting whose spoken lines advance by tap: OnPropertiesSet resets the tap count and plays
 * the opening dialogue, then taps on the hidden button step through one or two lines from
 * ClubTargetConfig.
 */
#include "ui/screens/seasons/ClubTargetUI.h"

#include "engine/Strings.h"
#include "engine/ui/animation/Animator.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/ClubTargetConfig.h"

void ClubTargetUI::AddListeners() {
    ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK);
    OnTap(hidden, {this, &ClubTargetUI::ShowPlayerNext});
}

void ClubTargetUI::OnPropertiesSet() {
    // A count left over from an earlier showing would skip the first line.
    clickCount = 0;
    PlaySound(SoundId::EVENT_POPUP);
    ShowAhead();
    Dialogue().FirstDialogAnimation(Lang::Get(LangID::ClubHoldingMeeting), Lang::Get(LangID::CoachTrainingTheTeam),
                                    0.6f);
}

void ClubTargetUI::ShowAhead() {
    desImage->SetSprite(std::string(ResPath::GAME_EVENT_ICON) + "event_6");
}

void ClubTargetUI::ShowPlayerNext() {
    const auto target = FindConfig<ClubTargetConfig>(Properties->CfgId);
    // A Dialogue2 of "0" means there is no second line, so the first one is then passed as the
    // last.
    const bool hasSecondLine = target->Dialogue2() != "0";
    const auto say = [this](const std::string& line, float delay, bool last) {
        Dialogue().SecondDialogAnimation(
            Lang::Get(LangID::CoachMakeClubTarget), Properties->TargetContent, delay,
            engine::Strings::ReplaceAll(line, "{name}", engine::AsTyped(User::Instance().Name())), last);
    };

    // With two lines, tap 1 says Dialogue1 with last false, tap 2 says Dialogue2 with last true,
    // and tap 3 does nothing.
    ++clickCount;
    if (clickCount == 1) {
        PlaySound(SoundId::OTHER_BATTLE_RESULT_UI_2);
        GetObject().GetComponent<engine::Animator>()->Play("ClubTargetNext");
        say(target->Dialogue1(), 0.8f, !hasSecondLine);
    } else if (clickCount == 2 && hasSecondLine) {
        say(target->Dialogue2(), 0, true);
    }
}
