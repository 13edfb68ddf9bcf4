/*
 * Picks a formation that the squad can fill and then draws its starters by weighted chance. Choose
 * sorts the available players into lists by position, tests the club's formations against those
 * lists, and puts the chosen players on the field through Start. The steps share static state, so
 * they must run in Choose's order and for one side at a time. A player career fills one place per
 * position; other modes do so too unless they fall back on the backup formation, which borrows
 * from related positions.
 */
#include "game/competition/match/FormationHelper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/FormationConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/save/PlayModel.h"

namespace {

constexpr int LastFieldPosition = 10;

// The positions whose players may fill a place in the backup formation, its own first.
std::vector<int> SourcePositions(int position) {
    using namespace PositionId;
    // The order is the order of preference: a later position is tried only while places are still
    // empty.
    if (position == MC) return {MC, AMC, ML, MR, DM};
    if (position == FW) return {FW, CF, LW, RW};
    return {position};
}

}  // namespace

void FormationHelper::Choose(IMakeFormationBattleClub& club, int battleType) {
    Clear();
    _club = &club;
    _battleType = battleType;
    _modelType = PlayModel::Type;
    const bool playerCareer = _modelType == PlayModelType::Player;

    // The lists must exist before a formation is picked, because CheckFormation counts them.
    PreparePlayer();
    PrepareFormation();
    if (!_formationCfg) {
        throw std::runtime_error(fmt::format("Club {} has no formation to play", _club->Club->Id));
    }
    if (playerCareer) CheckUserPlayer();
    RankAllPositionPlayer();
    // A player career takes the first branch even with the backup formation, so nobody is borrowed
    // from another position there.
    if (playerCareer || _formationCfg->id != BACKUP_FORMATION_ID) {
        CalculateFirstPlayer();
    } else {
        FillBackupFormation();
    }
    if (playerCareer) CheckUserPlayerMustPlaying();
    club.SetCoachModelFormationId(_formationCfg->CoachFormationId);
}

void FormationHelper::Clear() {
    _club = nullptr;
    _formationCfg = nullptr;
    _battleType = _modelType = 0;
    // Empties the lists but keeps the map's entries, so their storage serves the next match.
    for (auto& [position, candidates] : _positionPlayer) candidates.clear();
    _lackCount.clear();
}

engine::Ptr<BattlePlayer> FormationHelper::GetUserPlayer() {
    return _club->GetPlayer(User::Instance().GetID());
}

void FormationHelper::PlayerFirstPlaying(int id, int fakePosition) {
    if (const auto player = _club->GetPlayer(id)) Start(*player, fakePosition);
}

void FormationHelper::RemovePlayerFirstPlaying(int id) {
    if (const auto player = _club->GetPlayer(id)) _club->RemoveToPlaying(*player);
}

void FormationHelper::Start(BattlePlayer& player, int fakePosition) {
    // The base AddToPlaying does not set the state, and IsPlaying depends on it to keep a starter
    // from being drawn again.
    player.state = BattlePlayerState::FIRST;
    player.SetFakePositionId(fakePosition);
    _club->AddToPlaying(&player, 0);
}

void FormationHelper::PreparePlayer() {
    for (const auto& player : _club->Players) {
        // The lists hold plain pointers, valid only while the squad keeps its players.
        if (player->CanPlay(_battleType)) _positionPlayer[player->GetPositionId()].push_back(player.get());
    }
}

void FormationHelper::PrepareFormation() {
    const auto club = _club->Club->GetConfig();
    // Without a club config not even the backup is looked up, and Choose throws.
    if (!club) return;

    static XShakeBucket<const FormationConfig*> formations;
    formations.Clear();
    for (const int id : club->GetFormations()) {
        const auto formation = FindConfig<FormationConfig>(id);
        // Only formations that the squad can fill enter the draw, by their weight. If none does,
        // the backup is used unchecked.
        if (formation && CheckFormation(*formation)) formations.AddItem(formation->weight, formation);
    }
    _formationCfg = formations.GetOne();
    if (!_formationCfg) _formationCfg = FindConfig<FormationConfig>(BACKUP_FORMATION_ID);
}

bool FormationHelper::CheckFormation(const FormationConfig& formation) {
    const auto candidatesAt = [](int position) { return std::ssize(_positionPlayer[position]); };
    for (const auto& [position, count] : formation.GetFormation()) {
        auto available = candidatesAt(position);
        // Wingers may cover for forwards: two FW places pass with one FW and one RW available.
        if (position == PositionId::FW) available += candidatesAt(PositionId::LW) + candidatesAt(PositionId::RW);
        if (available < count) return false;
    }
    return true;
}

// When the formation lacks the user's position he competes for another of its kind, though he plays in his own.
void FormationHelper::CheckUserPlayer() {
    const auto user = GetUserPlayer();
    if (!user || !user->CanPlay(_battleType)) return;
    if (_formationCfg->GetPositionCount(User::Instance().Position()) > 0) return;

    XShakeBucket<int> positions;
    for (const auto& [position, count] : _formationCfg->GetFormation()) {
        const auto row = FindConfig<PositionConfig>(position);
        if (row && row->type == user->GetPositionType()) positions.AddItem(1, position);
    }
    // He leaves his old list before joining the new one, so he is never a candidate in two places.
    std::erase(_positionPlayer[user->GetPositionId()], user.Get());
    _positionPlayer[positions.GetOne()].push_back(user);
}

void FormationHelper::RankAllPositionPlayer() {
    for (auto& [position, candidates] : _positionPlayer) {
        if (candidates.size() < 2) continue;
        // Strongest first, with equal players kept in squad order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](auto* a, auto* b) { return a->GetAtkAndDef() > b->GetAtkAndDef(); });
    }
}

void FormationHelper::CalculateFirstPlayer() {
    // One starter for each position from 1 to 10, whatever counts the formation gives. A position
    // without candidates stays empty.
    for (int position = 1; position <= LastFieldPosition; ++position) FillFrom(position, 0, 1);
}

// A newcomer is sure to start his first matches.
void FormationHelper::CheckUserPlayerMustPlaying() {
    const auto user = GetUserPlayer();
    if (!user || user->state == BattlePlayerState::FIRST || !User::Instance().BattleManager->MustPlaying()) return;

    const auto& starters = _club->PlayingList;
    // The first starter of the user's position type gives way, whatever his strength. With no such
    // starter the user stays out.
    const auto rival = std::find_if(starters.begin(), starters.end(), [&](const auto& starter) {
        return starter->GetPositionType() == user->GetPositionType();
    });
    if (rival == starters.end()) return;
    // This erases from the list that `rival` points into, so the iterator must not be used
    // afterwards.
    RemovePlayerFirstPlaying((*rival)->GetID());
    Start(*user, 0);
}

FormationHelper::Candidates FormationHelper::RandPlayerByPosition(int position, int num) {
    const Candidates& candidates = _positionPlayer[position];
    if (candidates.empty()) return {};

    static XShakeBucket<BattlePlayer*> bucket;
    bucket.Clear();
    for (auto* player : candidates) {
        // Several places can draw on the same list, so those already on the field are left out.
        if (!player->IsPlaying()) bucket.AddItem(player->GetBattleWeight(true), player);
    }
    return bucket.GetN(num);
}

// Starts up to `count` candidates of one position in another (0 for their own) and answers how many it found.
int FormationHelper::FillFrom(int sourcePosition, int position, int count) {
    const Candidates drawn = RandPlayerByPosition(sourcePosition, count);
    for (auto* player : drawn) Start(*player, position);
    return static_cast<int>(drawn.size());
}

void FormationHelper::FillBackupFormation() {
    for (const auto& [position, count] : _formationCfg->GetFormation()) {
        int missing = count;
        for (const int source : SourcePositions(position)) {
            // If MC needs 3 and there is one MC and one AMC, one place is left for ML, then MR,
            // then DM.
            if (missing > 0) missing -= FillFrom(source, position, missing);
        }
        // Shortfalls wait until the whole formation has been tried, so a stopgap does not take a
        // player whom a later position could use.
        if (missing > 0) _lackCount[position] = missing;
    }
    FillShortfalls();
}

void FormationHelper::FillShortfalls() {
    // The goalkeeper's place gets first call on the spare players, who may run out.
    if (_lackCount.contains(PositionId::GK)) FillWithSparePlayer(PositionId::GK);
    for (const auto& [position, missing] : _lackCount) {
        if (position == PositionId::GK) continue;
        for (int place = 0; place < missing; ++place) FillWithSparePlayer(position);
    }
}

void FormationHelper::FillWithSparePlayer(int position) {
    const auto& squad = _club->Players;
    // Searches from the end of the squad and takes the first match, whatever his own position. The
    // user is never used as a stopgap, and with no match the place stays empty.
    const auto spare = std::find_if(squad.rbegin(), squad.rend(), [](const auto& player) {
        return !player->IsPlaying() && player->CanPlay(_battleType) && !player->IsUser() && player->GetAtkAndDef() > 0;
    });
    if (spare != squad.rend()) Start(**spare, position);
}
