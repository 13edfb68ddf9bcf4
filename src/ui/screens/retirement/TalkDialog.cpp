/*
 * Plays a queue of pages as a chain of tweens. DoText types the front page; FinishPage drops it
 * and then either waits before the next DoText or runs the callback. `_step` holds the current
 * link, so killing it breaks the whole chain.
 */
#include "ui/screens/retirement/TalkDialog.h"

#include <utility>

#include "engine/Strings.h"
#include "engine/ui/tween/Tweens.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

namespace UI::Components {

namespace {

constexpr float PauseSeconds = 1;

}  // namespace

Tween TalkDialog::ShowText(const std::vector<std::string>& pages, float duration, Callback completeCb) {
    Stop();
    Tweens::Kill(*ContentText);
    ContentText->SetActive(true);
    _contentList.assign(pages.begin(), pages.end());
    // Without pages a single empty one is typed, so that DoText has a front to read and the
    // callback still runs.
    if (_contentList.empty()) _contentList.emplace_back();
    _duration = duration;
    _completeCb = std::move(completeCb);
    DoText();
    return _step;
}

void TalkDialog::Stop() {
    _step.Kill();
    SetTypingSound(false);
}

void TalkDialog::DoText() {
    const std::string& page = _contentList.front();
    // Counts decoded letters, not bytes: 20 letters at a duration of 0.5 take 1 second.
    const float seconds = _duration * static_cast<float>(Strings::Decode(page).size()) / 10;
    ContentText->SetText({});
    _step = Tweens::Type(*ContentText, page, seconds)
                .SetEase(Ease::Linear)
                .OnStart([this] { SetTypingSound(true); })
                .OnComplete([this] { FinishPage(); });
}

void TalkDialog::FinishPage() {
    SetTypingSound(false);
    _contentList.pop_front();
    if (!_contentList.empty()) {
        _step = Tweens::After(*this, PauseSeconds, [this] { DoText(); });
    } else if (const Callback done = std::exchange(_completeCb, {})) {
        done();
    }
}

void TalkDialog::SetTypingSound(bool on) {
    const auto audio = AudioManager::Find();
    // The flag changes even without an audio manager, and a repeated state returns early, so the
    // looping sound is not started twice.
    if (std::exchange(_sounding, on) == on || !audio) return;
    if (on) {
        audio->PlaySound(SoundId::TUTORIAL_TEXT, true);
    } else {
        audio->StopSound(SoundId::TUTORIAL_TEXT);
    }
}

}  // namespace UI::Components
