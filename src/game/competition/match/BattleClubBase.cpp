/*
 * Keeps a side's squad and the part of it that is on the field. Players enter through AddPlayer,
 * which points their wrappers back at this side; AddToPlaying and RemoveToPlaying then move them
 * on and off PlayingList and keep their times and reasons in step. Neither sets a playing state,
 * so the caller must do that. The summary, last-goal and show-list methods read these lists
 * afterwards, and naming a captain is the one change that showing the players can make.
 */
#include "game/competition/match/BattleClubBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/ClubGrade.h"

namespace {

// The strongest starter who played the whole match.
void AppointCaptain(const BattlePlayers& players) {
    BattlePlayer* captain = nullptr;
    for (const auto& player : players) {
        // A starter counts only if his EndBattleTime is exactly TOTAL_TIME, the value that
        // AddToPlaying gives him. If none qualifies, the side stays without a captain.
        if (player->state != BattlePlayerState::FIRST || player->EndBattleTime != BattleTime::TOTAL_TIME) continue;
        if (!captain || player->GetAtkAndDef() > captain->GetAtkAndDef()) captain = player.get();
    }
    if (captain) captain->IsCaptain = true;
}

}  // namespace

// Club is declared before _club, so it is set from the parameter before the move empties it.
BattleClubBase::BattleClubBase(std::shared_ptr<ClubBase> club) : Club(club), _club(std::move(club)) {}

BattleClubBase::~BattleClubBase() {
    for (const auto& player : Players) {
        // Wrappers outlive a match and may already belong to a newer side. Clearing Club without
        // this test would cut such a player off from his current match.
        if (player->Club == this) player->Club = nullptr;
    }
}

int BattleClubBase::GetClubGradeAdd() const {
    const auto config = Club->GetConfig();
    if (!config) return 0;
    const auto grade = FindConfig<ClubGrade>(config->Grade);
    return grade ? grade->BattleAdd : 0;
}

double BattleClubBase::GetClubPrestige() const {
    return Club ? Club->GetConfig()->prestige : 0;
}

void BattleClubBase::AddPlayer(std::shared_ptr<BattlePlayer> player) {
    // The check comes before any change, so a refused player keeps his old Club and the squad
    // stays as it was.
    if (GetPlayer(player->GetID())) throw std::invalid_argument("The player is already in the squad");
    player->Club = this;
    Players.push_back(std::move(player));
}

engine::Ptr<BattlePlayer> BattleClubBase::GetPlayer(int playerId) const {
    for (const auto& player : Players) {
        if (player->GetID() == playerId) return player;
    }
    return nullptr;
}

engine::OrderedMap<int, std::shared_ptr<BattlePlayer>> BattleClubBase::PlayerDic() const {
    engine::OrderedMap<int, std::shared_ptr<BattlePlayer>> byId;
    for (const auto& player : Players) byId.Add(player->GetID(), player);
    return byId;
}

// The same player added twice would be listed twice, as nothing here looks for him first.
// shared_from_this needs a wrapper that a shared_ptr already owns.
void BattleClubBase::AddToPlaying(engine::Ptr<BattlePlayer> player, int beginPlayingTime) {
    if (!player) return;
    player->NotPlayReason = 0;
    player->BeginBattleTime = beginPlayingTime;
    player->EndBattleTime = BattleTime::TOTAL_TIME;
    PlayingList.push_back(player->shared_from_this());
}

void BattleClubBase::RemoveToPlaying(BattlePlayer& player) {
    player.state = BattlePlayerState::NOT_PLAYING;
    player.FakePosition = 0;
    player.BeginBattleTime = player.EndBattleTime = 0;
    player.NotPlayReason = Reason::NotPlayCompete;
    // Matches by address, not by id. A player who is not on the list is still reset by the lines
    // above.
    std::erase_if(PlayingList, [&](const auto& playing) { return playing.get() == &player; });
}

void BattleClubBase::DoBattleSummary(int battleType) {
    // Covers the whole squad, bench included, and passes on ResultType, which must be set by then.
    for (const auto& player : Players) player->BattleSummary(battleType, ResultType);
}

BattleGoalInfo BattleClubBase::GetLastGoalInfo() const {
    BattleGoalInfo last;
    for (const auto& player : PlayingList) {
        for (const int minute : player->GetGoalTime) {
            // Starting from -1 lets a goal at minute 0 count. The strict comparison keeps the
            // first one found on a tie: with goals at 12, 70 and 70, the earlier player in
            // PlayingList gets the credit.
            if (minute > last.goalTime) last = {player->GetID(), minute};
        }
    }
    return last;
}

BattlePlayers BattleClubBase::GetShowPlayerList() {
    // In the club's order, which settles a tie.
    if (std::none_of(Players.begin(), Players.end(),
                     [](const auto& player) { return player->IsPlaying() && player->IsCaptain; })) {
        AppointCaptain(Players);
    }
    return ShownPlayers();
}

BattlePlayers BattleClubBase::ShownPlayers() const {
    BattlePlayers shown = Players;
    std::erase_if(shown, [](const auto& player) { return player->state == BattlePlayerState::NOT_PLAYING; });
    // The sort is stable, so players with equal state and position stay in squad order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return SortToShow(*a, *b); });
    return shown;
}

bool BattleClubBase::SortToShow(const BattlePlayer& a, const BattlePlayer& b) {
    // Both keys run downwards: the higher state comes first, then the higher position id.
    return std::pair(a.state, a.GetPositionId()) > std::pair(b.state, b.GetPositionId());
}
