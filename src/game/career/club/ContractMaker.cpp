/*
 * Fills in an offer from its type and the club, reading the game clock and the player's present
 * salary. Nothing is registered or changed here; that is left to the caller. Salaries for most
 * types include a random draw, so two calls with the same input can differ.
 */
#include "game/career/club/ContractMaker.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/config/XShake.h"

using namespace engine;

namespace {

constexpr int OfferLength = 4 * GameConst::WEEK;
constexpr int FallbackSalary = 1000;

}  // namespace

Contract ContractMaker::Make(int id, int type, const Club& club) {
    Contract offer;
    offer.Id = id;
    offer.BeginTime = GameTime::NowTime;
    offer.EndTime = GameTime::NowTime + OfferLength;
    offer.Salary = GetUserContractSalary(type, club);
    offer.ClubId = club.Id;
    offer.Type = type;
    // The draw is made on the ids themselves, so the messages between the two ends must be
    // numbered without gaps.
    offer.langID = type == ContractType::RENEWAL
                       ? int{LangID::RenewalContractMessage}
                       : XShake::GetPointBetween(LangID::ContractMessage1, LangID::ContractMessage3);
    return offer;
}

// For offers that compare both, the club's base is the floor: a job-hopping draw of 91 on a salary
// of 1000 gives 910, so a base of 950 wins. Renewal ignores the base.
int ContractMaker::GetUserContractSalary(int type, const Club& club) {
    const auto salary = static_cast<float>(User::Instance().Model->Salary);
    const auto base = static_cast<float>(club.GetSalaryBase());
    switch (type) {
        case ContractType::IN_FREE: return Truncate(GetRandomRatio(97, 103) * base);
        case ContractType::POACHING:
        case ContractType::FIRST_MVP:
        case ContractType::UPGRADE: return GetMaxInt(GetRandomRatio(101, 115) * salary, base);
        case ContractType::JOB_HOPPING: return GetMaxInt(GetRandomRatio(91, 111) * salary, base);
        case ContractType::RENEWAL: return Truncate(salary * 1.1f);
        default: return FallbackSalary;
    }
}

int ContractMaker::GetContractSalary(int type, const Club& club) {
    return GetUserContractSalary(type, club);
}

float ContractMaker::GetRandomRatio(int a, int b) {
    // Cast first, since 97 / 100 in integers would be 0.
    return static_cast<float>(XShake::GetPointBetween(a, b)) / 100;
}

int ContractMaker::GetMaxInt(float a, float b) {
    return Truncate(std::max(a, b));
}
