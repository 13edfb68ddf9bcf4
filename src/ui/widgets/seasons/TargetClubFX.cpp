/*
 * Plays the meeting's texts as a chain of tweens, each started by the end of the one before.
 * FirstDialogAnimation opens the meeting and hides the close button; SecondDialogAnimation then
 * runs once for each lecture, and with `last` set goes on to the target and brings the button
 * back. _typing holds the text being typed and `sequence` the pause before the target, so that a
 * new step or disabling the widget can cut either off.
 */
#include "ui/widgets/seasons/TargetClubFX.h"

#include "engine/ui/tween/Tweens.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/SoundId.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

namespace {

void StopSound(const char* name) {
    // Find is used because StopTyping also runs when the widget is disabled, and there may be no
    // manager then.
    if (const auto audio = AudioManager::Find()) audio->StopSound(name);
}

}  // namespace

void TargetClubFX::FirstDialogAnimation(const std::string& narration, const std::string& subject, float delay) {
    BeginStep();
    targetText->SetColor(Color::White);
    targetText->SetFontSize(26);
    targetText->SetAlignment(TextAlign::Left);
    // Fades left from an earlier ShowTarget would raise the alpha again after it is set to 0
    // below.
    Tweens::Kill(CloseImage());
    Tweens::Kill(*btnText);
    CloseImage().SetAlpha(0);
    btnText->SetAlpha(0);
    // Merely invisible, it would swallow the taps meant for the area beneath it.
    closeBtn->SetActive(false);
    tapHint->SetActive(true);

    Narrate(narration, delay, [this, subject] {
        // Taps are let in as soon as the narration is done, before the subject is typed.
        hidden->SetInteractable(true);
        // The typing sound that Narrate started runs on through the subject and stops here.
        // Storing the new tween in _typing lets StopTyping reach it.
        _typing = Tweens::Type(*targetText, subject, 0.7f).OnComplete([] { StopSound(SoundId::TUTORIAL_TEXT); });
    });
}

void TargetClubFX::SecondDialogAnimation(const std::string& narration, const std::string& target, float delay,
                                         const std::string& lecture, bool last) {
    BeginStep();
    targetText->SetFontSize(32);
    targetText->SetAlignment(TextAlign::Center);
    targetText->SetAlpha(0);

    // Captures the texts by value, as it runs long after the caller's strings may be gone.
    const auto afterLecture = [this, narration, target, last] {
        StopSound(SoundId::SPEAK);
        hidden->SetInteractable(true);
        if (!last) return;
        Narrate(narration, 0, [this, target] {
            StopSound(SoundId::TUTORIAL_TEXT);
            sequence = Tweens::After(*this, 0.2f, [this, target] { ShowTarget(target); });
        });
    };
    _typing = Tweens::Type(*lectureText, lecture, 1)
                  .SetDelay(delay)
                  .OnStart(OnSecondDialogSoundStart)
                  .OnComplete(afterLecture);
}

void TargetClubFX::BeginStep() {
    // First of all, so that nothing from the previous step writes into the texts cleared below.
    StopTyping();
    desText->SetText("");
    targetText->SetText("");
    lectureText->SetText("");
    btnText->SetText(Lang::Get(LangID::Continuous));
    closeBtn->SetInteractable(false);
    hidden->SetInteractable(false);
}

// The player may go on while the subject is still being typed.
void TargetClubFX::StopTyping() {
    // Asked before Kill, after which the tween would no longer count as active and the sound would
    // be left playing.
    if (_typing.IsActive()) StopSound(SoundId::TUTORIAL_TEXT);
    _typing.Kill();
    sequence.Kill();
}

void TargetClubFX::Narrate(const std::string& narration, float delay, Tween::Callback then) {
    _typing = Tweens::Type(*desText, narration, 0.5f)
                  .SetDelay(delay)
                  .OnStart(OnFirstDialogSoundStart)
                  .OnComplete(std::move(then));
}

void TargetClubFX::ShowTarget(const std::string& target) {
    targetText->SetText(target);
    targetText->SetColor(Color::Green);
    // From makes 3 the starting scale, so the target shrinks to its normal size.
    Tweens::Scale(*targetText, 3, 0.2f).From().OnStart(OnTargetShowSoundStart);

    tapHint->SetActive(false);
    closeBtn->SetActive(true);
    closeBtn->SetInteractable(true);
    hidden->SetInteractable(true);
    // Undoes the alpha of 0 that FirstDialogAnimation gave the button's image and label.
    Tweens::Fade(CloseImage(), 1, 0.2f).SetDelay(0.5f);
    Tweens::Fade(*btnText, 1, 0.2f).SetDelay(0.5f);
}

void TargetClubFX::OnFirstDialogSoundStart() {
    AudioManager::Instance().PlaySound(SoundId::TUTORIAL_TEXT, true);
}

void TargetClubFX::OnSecondDialogSoundStart() {
    PlaySound(SoundId::SPEAK);
}

void TargetClubFX::OnTargetShowSoundStart() {
    PlaySound(SoundId::NEXT_WEEK);
}
