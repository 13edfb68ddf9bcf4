/*
 * Flips rows in through RowsFX::Run: Show takes the object's own rows from the top down, ShowNew
 * those it is given.
 */
#include "ui/widgets/effects/ReverseFX.h"

#include "engine/Log.h"
#include "engine/ui/tween/Tweens.h"

using namespace engine;

void ReverseFX::Show() {
    // Run makes the same check; this one saves the logging and sorting.
    if (HasShown()) return;
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) Log::Info("ReverseFX i = {} , y = {}", i, rows[i]->WorldPosition().Y);
    Flip(TopFirst(rows));
}

void ReverseFX::WhenDisabled() {
    RowsFX::WhenDisabled();
    Finish();
}

void ReverseFX::Flip(const std::vector<Rect*>& rows) {
    Run(rows, [half = showTime / 2](Rect& row) {
        const Tween flip = Tweens::ScaleY(row, -1, half).From();
        // Flat, so that the row stays unseen until its turn in the staggered run.
        row.SetScale({1, 0});
        return flip.OnComplete([&row, half] { Tweens::ScaleY(row, 1, half); });
    });
}
