/*
 * Widget that shows the score and the kickers of both sides while a shoot-out is replayed. SetData
 * starts the replay, which then carries itself on through tweens, and CanClose tells the owner
 * when it is over. One running kick number, from 0, leads the private steps through both sides.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"
#include "game/competition/match/BattleGoal.h"
#include "ui/screens/matchday/ShootPlayerItem.h"

class BattleClubBase;
class PlayerBattle;

// Replays the shoot-out that settled a level game, attempt by attempt.
class ShootoutPanel : public engine::Widget {
public:
    void SetData(const PlayerBattle& battle);
    // Once the replay has ended.
    bool CanClose() const { return _canClose; }
    void ShowScore(bool shown) { scoreText->SetActive(shown); }

private:
    void BindKicks(const BattleClubBase& side, bool isHome);
    void Play();
    // Fades the panel in while it moves from the given offset to its anchored origin.
    void SlideIn(engine::CanvasGroup& panel, engine::Vec2 from);
    int ResultOf(int kick) const;
    void PlayKick(int kick);
    void PlayScoreEnd();
    void WriteScore();

    engine::Bound<engine::Text> scoreText{this, "scoreText"};
    engine::Bound<engine::Text> homeName{this, "homeName"};
    engine::Bound<engine::Text> awayName{this, "awayName"};
    engine::Bound<engine::Image> homeIcon{this, "homeIcon"};
    engine::Bound<engine::Image> awayIcon{this, "awayIcon"};
    engine::BoundList<ShootPlayerItem> homeKickers{this, "homeKickers"};
    engine::BoundList<ShootPlayerItem> awayKickers{this, "awayKickers"};
    engine::Bound<engine::Image> background{this, "background"};
    engine::Bound<engine::CanvasGroup> scorePanel{this, "scorePanel"};
    engine::Bound<engine::CanvasGroup> homePanel{this, "homePanel"};
    engine::Bound<engine::CanvasGroup> awayPanel{this, "awayPanel"};

    // Home, then away: the sides take turns, so a kick's side is its number modulo 2.
    std::array<std::vector<ShootoutResult>, 2> _kicks;
    // In the same order as _kicks; goes up when a scored kick begins to play, ahead of the text.
    std::array<int, 2> _scores{};
    // Cleared when a replay starts and set after the closing pulse of the score.
    bool _canClose = false;
};
