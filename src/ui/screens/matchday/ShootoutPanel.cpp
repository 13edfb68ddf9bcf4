/*
 * Replays a shoot-out as a chain of tweens. SetData writes the names, icons and an empty score,
 * copies each side's results and calls Play; PlayKick then reveals one kick and calls itself for
 * the next when that is done. The first kick without a result ends the chain, and PlayScoreEnd
 * pulses the score and allows closing.
 */
#include "ui/screens/matchday/ShootoutPanel.h"

#include <fmt/format.h>

#include "game/competition/match/PlayerBattle.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

namespace {

constexpr int MostKicks = 10;
constexpr float EntranceSeconds = 0.5f;

}  // namespace

void ShootoutPanel::SetData(const PlayerBattle& battle) {
    // The chain of an earlier replay would otherwise go on adding to the cleared scores.
    Tweens::Kill(*this);
    homeName->SetText(battle.HomeClub->Name());
    awayName->SetText(battle.AwayClub->Name());
    SetClubIcon(*homeIcon, battle.HomeClub->Club->Icon);
    SetClubIcon(*awayIcon, battle.AwayClub->Club->Icon);
    _scores = {};
    WriteScore();
    if (!battle.InShootoutTime) return;

    BindKicks(*battle.HomeClub, true);
    BindKicks(*battle.AwayClub, false);
    Play();
}

void ShootoutPanel::BindKicks(const BattleClubBase& side, bool isHome) {
    // Copied, since the replay reads the results long after SetData has returned.
    const auto& kicks = _kicks.at(isHome ? 0 : 1) = side.ShootoutResult;
    const auto& rows = isHome ? homeKickers : awayKickers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < kicks.size());
        if (i < kicks.size()) rows[i]->SetData(*side.GetPlayer(kicks[i].PlayerId), isHome, kicks[i].Result);
    }
}

void ShootoutPanel::Play() {
    _canClose = false;
    scorePanel->SetActive(false);
    homePanel->SetActive(false);
    awayPanel->SetActive(false);
    background->SetAlpha(0);
    Sequence(*this).Append(Tweens::Fade(*background, 150.0f / 255, EntranceSeconds)).OnComplete([this] {
        SlideIn(*scorePanel, {0, 120});
        SlideIn(*homePanel, {-300, 0});
        SlideIn(*awayPanel, {300, 0});
    });
    PlayKick(0);
}

void ShootoutPanel::SlideIn(CanvasGroup& panel, Vec2 from) {
    panel.SetActive(true);
    panel.SetAlpha(0);
    panel.GetRect().SetAnchoredPosition(from);
    Tweens::Fade(panel, 1, EntranceSeconds).SetEase(Ease::Linear);
    Tweens::Move(panel, {}, EntranceSeconds).SetEase(Ease::Linear);
}

int ShootoutPanel::ResultOf(int kick) const {
    // Kick 5 is the away side's third: 5 % 2 is 1 and 5 / 2 is 2. A number past the tenth kick or
    // past the side's list gives NotTaken, which stops PlayKick.
    const auto& kicks = _kicks.at(kick % 2);
    return kick < MostKicks && kick / 2 < std::ssize(kicks) ? kicks[kick / 2].Result : ShootPlayerItem::NotTaken;
}

void ShootoutPanel::PlayKick(int kick) {
    const int result = ResultOf(kick);
    if (result == ShootPlayerItem::NotTaken) return PlayScoreEnd();
    // Counted now but written only after the reveal, so the score doesn't give the result away.
    if (result == ShootPlayerItem::Scored) ++_scores.at(kick % 2);

    // The first kick waits for the entrance, 0.5 for the background and 0.5 for the panels. Later
    // ones wait longer after a goal.
    float delay = 1.5f;
    if (kick > 0) delay = ResultOf(kick - 1) == ShootPlayerItem::Scored ? 0.8f : 0.4f;
    const auto& rows = kick % 2 == 0 ? homeKickers : awayKickers;
    Sequence(*this).AppendInterval(delay).Append(rows.at(kick / 2)->Reveal()).OnComplete([this, kick] {
        WriteScore();
        PlayKick(kick + 1);
    });
}

void ShootoutPanel::PlayScoreEnd() {
    Sequence(*this)
        .AppendInterval(0.5f)
        .Append(Tweens::Scale(*scoreText, 1.5f, 0.25f))
        .Append(Tweens::Scale(*scoreText, 1, 0.25f))
        .OnComplete([this] { _canClose = true; });
}

void ShootoutPanel::WriteScore() {
    scoreText->SetText(fmt::format("{} : {}", _scores[0], _scores[1]));
}
