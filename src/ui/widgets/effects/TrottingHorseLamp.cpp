#include "ui/widgets/effects/TrottingHorseLamp.h"

#include "engine/ui/tween/Tweens.h"

using namespace engine;

void TrottingHorseLamp::Show() {
    _sequence.Kill();
    // Measured in the space of the content's parent, which may be the mask or the mask's parent.
    const float left = content->GetRect().Parent()->WorldToLocal(mask->WorldBounds().Min).X;
    const float width = content->PreferredWidth();
    content->GetRect().SetWidth(width);
    _sequence = Sequence(*this)
                    .Append(Tweens::MoveLocalX(*content, left + width / 2, 0))
                    .AppendInterval(waitTime)
                    .Append(Tweens::MoveLocalX(*content, left - width / 2, width / speed).SetEase(Ease::Linear))
                    .Append(Tweens::MoveLocalX(*content, left + width / 2, 0))
                    .OnComplete([this] {
                        if (_show) Show();
                    });
}
