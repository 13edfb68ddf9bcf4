#pragma once

#include <optional>

#include "engine/ui/Widgets.h"
#include "ui/widgets/utilities/RowBand.h"

class BattlePlayer;

// The text colours of a line-up.
namespace PlayerItemColor {
inline constexpr engine::Color MVP = engine::Color::FromRgb(0x1FEDFF);
inline constexpr engine::Color SELF = engine::Color::FromRgb(0x0EDE35);
inline constexpr engine::Color SELF_NOT_PLAYER = engine::Color::FromRgb(0x378A24);
inline constexpr engine::Color PLAY = engine::Color::FromRgb(0xB4C7E5);
inline constexpr engine::Color NOT_PLAY = engine::Color::FromRgb(0x828BA3);
}  // namespace PlayerItemColor

// One row of a line-up in the box score. Each of its two layouts has the texts "Role", "Name" and "Score", and the
// badges "Mvp", "Goal", "Card" and "Captain".
class PlayerItem : public engine::Widget {
public:
    // Without a player the row is an empty place on the bench.
    void SetData(const BattlePlayer* player, bool isHome, int index);

private:
    static void ShowTexts(engine::SceneObject& layout, const BattlePlayer* player);
    static void ShowBadges(engine::SceneObject& layout, const BattlePlayer* player);

    engine::Bound<engine::SceneObject> HomeCanvas{this, "HomeCanvas"};
    engine::Bound<engine::SceneObject> AwayCanvas{this, "AwayCanvas"};
    engine::Bound<engine::SceneObject> DownLine{this, "DownLine"};
    engine::Bound<engine::SceneObject> UpLine{this, "UpLine"};
    std::optional<RowBand> _band;
};
