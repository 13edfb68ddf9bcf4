/*
 * Puts the diamonds back at their start, shows a gain of 5 as "+5", and closes the panel when the
 * one-second flight completes.
 */
#include "ui/screens/awards/DiamondGetUI.h"

void DiamondGetUI::OnPropertiesSet() {
    diamondObj->SetLocalPosition({0, 0});
    diamondObj->SetScale(1);
    diamondCount->SetText("+" + std::to_string(Properties->diamond));
    // An earlier flight would otherwise go on moving the same object and close the panel too soon.
    sequence.Kill();
    sequence = engine::Tweens::MoveWorld(*diamondObj, targetObj->WorldPosition(), 1).OnComplete([this] { Close(); });
}
