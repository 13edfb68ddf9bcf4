#pragma once

struct BattleResultUIItem;

// Makes a career's choices as a careful player would, through the operations that the screens use. Spends no diamonds.
namespace SensiblePlayer {

// What there is to do at the hub before an advance: offers, health, training and the rest between seasons.
void Prepare();
// Answers a panel of the match-end chain: assigns experience and chooses in events.
void Answer(const BattleResultUIItem& panel);

}  // namespace SensiblePlayer
