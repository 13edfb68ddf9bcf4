/*
 * Builds a player's ability map once from his table row, then answers strength and level queries
 * from it. Discipline runs on two counters: BattleSummary first lifts an earlier ban, then books
 * the match's yellow cards, and CanPlay reads the outcome. Clearing a player unlinks him from his
 * club as well as resetting his cards.
 */
#include "game/competition/players/NPCPlayer.h"

#include "game/competition/clubs/Club.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/tables/PlayerConfig.h"

namespace {

// Yellow cards gathered over several matches that bring a ban: one card in each of three matches
// reaches it in the third.
constexpr int CardsForBan = 3;

}  // namespace

NpcPlayerBase::NpcPlayerBase(engine::Ptr<const PlayerConfig> config) : id(config->id), Config(config) {
    for (const auto& [abilityId, level] : config->GetAbilitys()) _abilitys[abilityId] = {abilityId, level};
}

std::string NpcPlayerBase::GetName() const {
    return Config->name();
}

int NpcPlayerBase::Num() const {
    return Config->Num;
}

int NpcPlayerBase::GetPositionId() const {
    return Config->position;
}

int NpcPlayerBase::GetAtk() const {
    // 0 doubles as the mark for not yet summed, so a total that really is 0 is simply summed again
    // on each call.
    if (_atk == 0) _atk = TotalAtk(_abilitys);
    return _atk;
}

int NpcPlayerBase::GetDef() const {
    if (_def == 0) _def = TotalDef(_abilitys);
    return _def;
}

engine::Ptr<const AbilityMin> NpcPlayerBase::GetAbility(int abilityId) const {
    return _abilitys.Find(abilityId);
}

int NpcPlayerBase::GetAbilityLevel(int abilityId) const {
    const auto ability = GetAbility(abilityId);
    return ability ? ability->Level : 0;
}

engine::OrderedMap<int, AbilityMin> NpcPlayerBase::GetAbilitysByPosition(int positionId) const {
    return PlayerConfig::GetAbilitysByPosition(positionId, Config->GetAllAbilitys());
}

void NpcPlayerBase::Clear() {
    _redCardBanCount = 0;
    YellowCard = 0;
    IsCaptain = false;
}

void NpcPlayerBase::SetYellowCard(int /*battleType*/, int count) {
    YellowCard += count;
    // The cards of this match alone or the running total can bring the ban. It is set to 1, not
    // added to, so meeting both conditions still gives one ban.
    if (count >= GameConst::YELLOW_TO_RED_COUNT || YellowCard >= CardsForBan) _redCardBanCount = 1;
}

void NpcPlayerBase::ClearBanState(int /*battleType*/) {
    // Without a ban the running total has to survive, since those cards count towards the next
    // one.
    if (!IsBanned()) return;
    YellowCard = 0;
    _redCardBanCount = 0;
}

int NPCPlayer::GetClubId() const {
    return Club ? Club->Id : 0;
}

std::string NPCPlayer::GetClubName() const {
    return Club ? Club->Name : Lang::Get(LangID::None);
}

void NPCPlayer::Clear() {
    ClearClub();
    NpcPlayerBase::Clear();
}

int NPCPlayer::CanPlay(int /*battleType*/) const {
    return IsBanned() ? Reason::NotPlayBan : 0;
}

void NPCPlayer::BattleSummary(int battleType, int /*resultType*/, const BattlePlayer& player) {
    // The earlier ban must go first; in the other order, a ban earned in this match would be wiped
    // at once.
    ClearBanState(battleType);
    if (player.yellowCard > 0) SetYellowCard(battleType, player.yellowCard);
}
