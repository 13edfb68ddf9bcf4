/*
 * Splits a side's totals among its players by weighted draws and then rates them.
 * PreparPlayingsShow copies the lineup into one shared `side` and fills buckets with the players'
 * weights, and the Calculate methods draw from those and change the players directly. Because that
 * state is global to the file, the sides have to be worked through one after the other. Scoring
 * comes last, once the figures have been dealt.
 */
#include "game/competition/match/PlayerShowHelper.h"

#include <algorithm>
#include <vector>

#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/save/PlayModel.h"

namespace {

using Rander = XShakeBucket<BattlePlayer*>;

// The side being worked on. The lists keep their memory from match to match.
struct Side {
    // Borrowed pointers: the club's own list keeps the players alive. They stay here until the
    // next side is prepared, so nothing may be dealt after that club is gone.
    std::vector<BattlePlayer*> playingList;
    std::vector<int> positionTypes;  // in step with playingList
    Rander goalRander;
    Rander yellowCardRander;
    Rander hurtRander;
    Rander stealsStlsRander;
    Rander abRander;
    Rander hRander;
    Rander hrRander;
    Rander kRander;
} side;

// A unit drawn from an empty bucket is lost.
template <class Give>
void Deal(Rander& rander, int units, Give give) {
    for (int unit = 0; unit < units; ++unit) {
        if (auto* player = rander.GetOne()) give(*player);
    }
}

bool IsSparedInjury(const BattlePlayer& player) {
    // Spares the user an injury while his count of matches played is at most 2, and just in the
    // mode that PlayModel::IsPlayer reports.
    return PlayModel::IsPlayer() && player.IsUser() && User::Instance().BattleManager->TotalPlayTimes <= 2;
}

// Among equals the earlier in the list ranks first.
int RankInKind(std::size_t index) {
    // Counts the weaker players of the same position type, plus the equally strong ones earlier in
    // the list. Strengths of 50, 40 and 50 give ranks 2, 1 and 3, so no two players of a type
    // share a rank.
    const int strength = side.playingList[index]->GetAtkAndDef();
    int rank = 1;
    for (std::size_t other = 0; other < side.playingList.size(); ++other) {
        if (other == index || side.positionTypes[other] != side.positionTypes[index]) continue;
        const int otherStrength = side.playingList[other]->GetAtkAndDef();
        if (otherStrength < strength || (otherStrength == strength && other < index)) ++rank;
    }
    return rank;
}

}  // namespace

void PlayerShowHelper::PreparPlayingsShow(IPlayerShowHelper& /*ext*/, const BattlePlayers& playingList) {
    side.playingList.clear();
    side.positionTypes.clear();
    for (const auto& player : playingList) {
        side.playingList.push_back(player.get());
        side.positionTypes.push_back(player->GetPositionType());
    }
    // Without this the other side's players would still be in the buckets and could be dealt this
    // side's figures.
    for (auto* rander : {&side.goalRander, &side.yellowCardRander, &side.hurtRander, &side.stealsStlsRander,
                         &side.abRander, &side.hRander, &side.hrRander, &side.kRander}) {
        rander->Clear();
    }
    PreparTopAtkPlayer();
    PreparPlayerShowRandList();
}

// The leader draws a new form against each challenger, so a strong player can lose the lead on a
// bad draw. On a tie the leader stays. An empty list marks nobody.
void PlayerShowHelper::PreparTopAtkPlayer() {
    BattlePlayer* best = nullptr;
    for (auto* player : side.playingList) {
        if (!best) {
            best = player;
            continue;
        }
        const int bestAtk = best->GetAtk();  // each call draws a new form, the leader's first
        if (player->GetAtk() > bestAtk) best = player;
    }
    if (best) best->TopAtkPlayer = true;
}

// The home run bucket isn't filled here, because who may enter it depends on the hits dealt later.
void PlayerShowHelper::PreparPlayerShowRandList() {
    for (auto* player : side.playingList) {
        side.goalRander.AddItem(player->GetGoalWeight(), player);
        // A spared player is kept out of the bucket altogether, so an injury goes to a teammate
        // instead.
        if (!IsSparedInjury(*player)) side.hurtRander.AddItem(player->GetHurtWeight(), player);
        side.abRander.AddItem(player->GetABWeight(), player);
        side.hRander.AddItem(player->GetHWeight(), player);
        side.kRander.AddItem(player->GetKWeight(), player);
    }
}

void PlayerShowHelper::CalculatePlayerGoal(IPlayerShowHelper& /*ext*/, int goal, int beginTime, int endTime) {
    Deal(side.goalRander, goal, [&](BattlePlayer& player) {
        // Narrows the span to the minutes in which the player was on the field: for a span from
        // minute 1, someone who came on in minute 60 can't score before 60.
        player.GetOneGoal(std::max(player.BeginBattleTime, beginTime), std::min(player.EndBattleTime, endTime));
    });
}

void PlayerShowHelper::CalculatePlayerH(IPlayerShowHelper& /*ext*/, int h) {
    Deal(side.hRander, h, [](BattlePlayer& player) {
        player.GetOneH();
        player.GetOneAB();
    });
}

void PlayerShowHelper::CalculatePlayerAB(IPlayerShowHelper& /*ext*/, int ab) {
    int remaining = ab;
    // The hits have already given out their own at-bats. With 10 for the side and 4 hits dealt, 6
    // are left. A result of 0 or less deals nothing.
    for (const auto* player : side.playingList) remaining -= player->AB;
    Deal(side.abRander, remaining, [](BattlePlayer& player) { player.GetOneAB(); });
}

void PlayerShowHelper::CalculatePlayerHR(IPlayerShowHelper& /*ext*/, int hr) {
    for (int unit = 0; unit < hr; ++unit) {
        // The bucket is built again for each home run, because the last one may have used up a
        // player's spare hit. Someone with 2 hits and 1 home run can get one more and then drops
        // out. When nobody has a hit to spare, the home run is lost.
        side.hrRander.Clear();
        for (auto* player : side.playingList) {
            if (player->H > player->HR) side.hrRander.AddItem(player->GetHRWeight(), player);
        }
        if (auto* player = side.hrRander.GetOne()) player->GetOneHR();
    }
}

void PlayerShowHelper::CalculatePlayerK(IPlayerShowHelper& /*ext*/, int k) {
    Deal(side.kRander, k, [](BattlePlayer& player) { player.GetOneK(); });
}

void PlayerShowHelper::CalculatePlayerHurt(IPlayerShowHelper& /*ext*/, int p0, int p1, int p2) {
    Deal(side.hurtRander, GetHurtNum(p0, p1, p2), [](BattlePlayer& player) { player.hurt = true; });
}

int PlayerShowHelper::GetHurtNum(int p0, int p1, int p2) {
    // With 50, 30 and 20, a point below 50 means no injury, 50 to 79 means one, and 80 or more
    // means two.
    const int point = XShake::GetPoint(p0 + p1 + p2);
    if (point < p0) return 0;
    return point < p0 + p1 ? 1 : 2;
}

void PlayerShowHelper::CalculatePlayerScore(IPlayerShowHelper& /*ext*/, int resultType) {
    BattlePlayer* worst = nullptr;
    for (std::size_t index = 0; index < side.playingList.size(); ++index) {
        auto* player = side.playingList[index];
        // The rating takes the match result and the player's rank among those of his position
        // type.
        const double score = player->CalculateSocre(resultType, RankInKind(index));
        // On equal scores the earlier player stays the worst. Exactly one player of a side with
        // any players is marked, and the choice of the MVP may take the mark away again.
        if (!worst || score < worst->score) worst = player;
    }
    if (worst) worst->rouji = true;
}

int PlayerShowHelper::GetPlayerRankInClub(int playerId, int postionType) {
    for (std::size_t index = 0; index < side.playingList.size(); ++index) {
        // Both the id and the position type must match. When no entry does, the answer is 1, the
        // same as for the weakest.
        if (side.playingList[index]->GetID() == playerId && side.positionTypes[index] == postionType)
            return RankInKind(index);
    }
    return 1;
}

int PlayerShowHelper::CalculateYellowCard(IPlayerShowHelper& /*ext*/, int low, int hight) {
    const int count = XShake::GetPointBetween(low, hight);
    Deal(side.yellowCardRander, count, [](BattlePlayer& player) {
        player.yellowCard = std::min(player.yellowCard + 1, GameConst::YELLOW_TO_RED_COUNT);
    });
    return count;
}

int PlayerShowHelper::CalculatePlayerStealsStls(IPlayerShowHelper& /*ext*/, int low, int hight) {
    const int count = XShake::GetPointBetween(low, hight);
    Deal(side.stealsStlsRander, count, [](BattlePlayer& player) { ++player.stealsStls; });
    return count;
}

// Adds to the side last prepared. An id that isn't in its lineup changes nothing.
void PlayerShowHelper::AddPlayerAssists(int id) {
    for (auto* player : side.playingList) {
        if (player->GetID() == id) ++player->assists;
    }
}
