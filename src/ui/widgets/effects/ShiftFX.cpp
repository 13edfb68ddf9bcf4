/*
 * Chooses by mode where rows come from and lets RowsFX::Run stagger them; an unknown mode does
 * nothing. The tweens run from a point off the screen, converted from world to anchored
 * coordinates, to the row's present place.
 */
#include "ui/widgets/effects/ShiftFX.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/tween/Tweens.h"

using namespace engine;

namespace {

// Where the rows come from, in tenths of the screen's width from its centre.
constexpr float Tenth = CanvasSize.X / 10;
// The screen's edge is 5 tenths from the centre, so rows start half a screen beyond it.
constexpr float SideX = 10 * Tenth;
constexpr float AboveY = 200 * Tenth;

}  // namespace

void ShiftFX::Show() {
    if (mode == 0) Mode0();
    if (mode == 1) Mode1();
    if (mode == 2) Mode2();
}

void ShiftFX::Mode0() {
    // The side follows the sibling index, not the sorted order: 0 and 2 come from the left, 1 and
    // 3 from the right.
    Run(TopFirst(Rows()), [this](Rect& row) { return SlideFromSide(row, row.GetObject().SiblingIndex() % 2 == 1); });
}

void ShiftFX::Mode1() {
    Run(TopFirst(Rows()), [this](Rect& row) { return SlideFromSide(row, mode1Reverse); });
}

void ShiftFX::Mode2() {
    auto rows = TopFirst(Rows());
    std::ranges::reverse(rows);
    Run(rows, [this](Rect& row) {
        Log::Info(std::to_string(row.GetObject().SiblingIndex()));
        return Tweens::MoveY(row, row.AnchoredFromWorld({0, AboveY}).Y, showTime).From().SetEase(Ease::OutQuint);
    });
}

Tween ShiftFX::SlideFromSide(Rect& row, bool right) const {
    return Tweens::MoveX(row, row.AnchoredFromWorld({right ? SideX : -SideX, 0}).X, showTime).From();
}

void ShitfFXTigger::Trigger() const {
    // Called both on enabling and on start; if the first call began a run, the flag in RowsFX
    // drops the second.
    if (const auto effect = GetObject().GetComponentInParent<ShiftFX>()) effect->Show();
}
