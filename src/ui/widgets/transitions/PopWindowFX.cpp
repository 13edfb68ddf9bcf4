/*
 * Builds one sequence that scales up the content and its texts, then reveals the buttons in turn
 * or fades everything in alongside. The caller's callback hangs on that sequence's completion.
 * Animate finishes an earlier run first, so two runs do not overlap.
 */
#include "ui/widgets/transitions/PopWindowFX.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"
#include "ui/widgets/effects/FadeInFX.h"

using namespace engine;

namespace {

constexpr float SecondsBetweenButtons = 0.05f;

}  // namespace

void PopWindowFX::Animate(Rect& target, Callback callWhenFinished) {
    Interrupt();
    SceneObject& panel = target.GetObject();
    Rect& content = Rect::Of(panel.Child(0));
    content.SetScale(scaleSize);
    _sequence = Sequence(*this).Append(Tweens::Scale(content, 1, scaleTime).SetEase(Ease::OutQuint));
    for (const auto& text : panel.GetComponentsInChildren<Text>()) {
        // From() makes scaleSize the start, so a text grows back to its own scale. The content's
        // own rect is left out because the tween above already scales it.
        if (&text->GetRect() != &content) _sequence.Join(Tweens::Scale(*text, scaleSize, scaleTime).From());
    }

    if (flag) {
        int count = 0;
        for (const auto& button : panel.GetComponentsInChildren<Button>()) {
            // With the default settings the buttons start at 0.2, 0.25 and 0.3 seconds, the first
            // just as the content reaches full size.
            Reveal(*button, scaleTime + SecondsBetweenButtons * static_cast<float>(count++));
        }
    } else {
        _sequence.Join(FadeInAll(panel, scaleTime));
    }
    _sequence.OnComplete(std::move(callWhenFinished));
}

// Each graphic returns to the alpha that it has at rest, so a translucent one stays translucent.
void PopWindowFX::Reveal(Button& button, float at) {
    const Ptr<Text> label = button.Label();
    for (const auto& image : button.GetObject().GetComponentsInChildren<Image>()) {
        if (image->Alpha() == 0) continue;
        // The button's target image shares the label's curve, so the two appear together.
        const Ease ease = label && image.Get() == button.TargetImage().Get() ? Ease::OutQuint : Ease::OutQuad;
        _sequence.Insert(at, Tweens::Fade(*image, 0, showTime).From().SetEase(ease));
    }
    if (!label) return;
    if (label->Alpha() > 0) _sequence.Insert(at, Tweens::Fade(*label, 0, showTime).From().SetEase(Ease::OutQuint));
    _sequence.Insert(at, Tweens::SlideIn(button, {0, biasY}, showTime));
}

void PopWindowFX::Interrupt() {
    // The callback is dropped before completing, so an interrupted run jumps to its end state
    // without reporting that it finished.
    _sequence.OnComplete(nullptr).Complete();
}
