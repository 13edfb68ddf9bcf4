/*
 * Draws one line-up row for a player, or for an empty place when the pointer is null. SetData
 * shades the row, shows the layout for the home or away side, and then fills that layout's texts
 * and badges. The helpers choose role and colour from the player's state and accept null too.
 */
#include "ui/screens/matchday/PlayerItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/drawing/RichText.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/PositionConfig.h"

using namespace engine;

namespace {

// The line runs between this row and the next.
constexpr int LastRowAboveLine = 10;
constexpr int MostGoalsPictured = 5;

// Only a starter shows his position. A missing player counts as a substitute, just as one who came
// on does.
std::string RoleOf(const BattlePlayer* player) {
    if (player && player->state == BattlePlayerState::FIRST) {
        return FindConfig<PositionConfig>(player->GetPositionId())->abbreviation;
    }
    return Lang::Get(player && player->state == BattlePlayerState::NOT_PLAYING ? LangID::NotPlaying
                                                                               : LangID::Substitute);
}

// The order matters: an MVP gets the MVP colour even when he is the user, who then stands out only
// by bold type.
Color ColorOf(const BattlePlayer* player) {
    if (!player) return PlayerItemColor::NOT_PLAY;
    if (player->mvp) return PlayerItemColor::MVP;
    if (player->IsUser()) return player->IsPlayingToEnd() ? PlayerItemColor::SELF : PlayerItemColor::SELF_NOT_PLAYER;
    return player->IsPlayingToEnd() ? PlayerItemColor::PLAY : PlayerItemColor::NOT_PLAY;
}

}  // namespace

void PlayerItem::SetData(const BattlePlayer* player, bool isHome, int index) {
    // The band is made on the first call and reused when the row is given other data.
    if (!_band) _band.emplace(*GetObject().GetComponent<Image>());
    _band->Fade(index, 0.15f, 0.45f);
    // Indexes count from zero, so the eleventh row draws the line below itself and the twelfth
    // draws it above.
    DownLine->SetActive(index == LastRowAboveLine);
    UpLine->SetActive(index == LastRowAboveLine + 1);
    HomeCanvas->SetActive(isHome);
    AwayCanvas->SetActive(!isHome);

    // Both layouts use the same child names, so the lookups must start from the visible one.
    SceneObject& layout = isHome ? *HomeCanvas : *AwayCanvas;
    ShowTexts(layout, player);
    ShowBadges(layout, player);
}

void PlayerItem::ShowTexts(SceneObject& layout, const BattlePlayer* player) {
    const auto show = [&](const char* child, const std::string& content) {
        Text& text = FindChild<Text>(layout, child);
        text.SetText(player && player->IsUser() ? "<b><i>" + content + "</i></b>" : "<i>" + content + "</i>");
        text.SetColor(ColorOf(player));
    };
    show("Role", RoleOf(player));
    // The name goes inside markup tags, hence AsTyped around it.
    show("Name", player ? AsTyped(player->GetName()) : Lang::Get(LangID::None));
    show("Score", player ? player->GetScoreString() : "0");
}

void PlayerItem::ShowBadges(SceneObject& layout, const BattlePlayer* player) {
    FindChild(layout, "Card").SetActive(false);
    FindChild(layout, "Captain").SetActive(false);
    FindChild(layout, "Mvp").SetActive(player && player->mvp);

    // Seven goals still show the picture for five, and zero hides the badge.
    const int goals = player ? std::min(player->goal, MostGoalsPictured) : 0;
    Image& goalBadge = FindChild<Image>(layout, "Goal");
    goalBadge.SetActive(goals > 0);
    if (goals > 0) goalBadge.SetSprite(fmt::format("{}goal_{}", ResPath::BATTLE_IMG, goals));
}
