/*
 * Looks a 1-based rank up in ten rates; a rank outside 1 to 10 gives 0.
 */
#include "game/career/logic/ClubAssetLogic.h"

#include <array>
#include <iterator>

float ClubAssetLogic::GetLastLeagueRate(int rank) {
    constexpr std::array rates{0.3f, 0.3f, 0.3f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f};
    return rank >= 1 && rank <= std::ssize(rates) ? rates.at(rank - 1) : 0;
}
