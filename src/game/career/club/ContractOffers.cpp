/*
 * Creates, answers and clears the offers clubs make to the player. The trigger methods decide
 * whether an occasion brings offers; TriggerContract then draws clubs that have none on the list,
 * and MakeClubContract records each offer and announces it. An offer stays in ContractDic after it
 * is answered, until it lapses or a free agent's list is cleared. A renewal is also held in
 * RenewalContract, which prevents a second one. CheckContractWeek removes what has lapsed.
 */
#include <algorithm>

#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/ContractMaker.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "game/config/ScreenIds.h"
#include "game/config/XShake.h"
#include "game/save/RecordManager.h"

using namespace engine;
using AchievementConst::AchievementId;

namespace {

constexpr int RenewalNotice = 4 * GameConst::WEEK;
constexpr int FreeAgentOffers = 5;

// How keen a club is to make that kind of offer; 0 keeps it out of the draw.
int Interest(int type, const Club& club) {
    switch (type) {
        case ContractType::POACHING:
        case ContractType::JOB_HOPPING: return 200;
        case ContractType::FIRST_MVP:
            return club.Country() == CountryType::Germany || club.Country() == CountryType::France ? 200 : 0;
        // Clubs of the player's own country get twice the weight of the others.
        case ContractType::IN_FREE: return club.Country() == User::Instance().Country() ? 200 : 100;
        default: return 100;
    }
}

// The average ability level that draws offers from better clubs.
int UpgradeThreshold(int leagueLevel) {
    // Levels not listed get 0, which an average of zero or more always meets.
    switch (leagueLevel) {
        case 2: return 90;
        case 3: return 80;
        case 4: return 60;
        case 5: return 40;
        case 6: return 20;
        default: return 0;
    }
}

// What the match just played adds to the chance of a poaching offer, in percent.
int LastMatchAppeal(const UserBattleManager& battles) {
    if (!battles.CurBattle) return 0;
    const auto player = battles.CurBattle->GetUserPlayer();
    // Two goals and the MVP award add 20 + 50 = 70.
    return player ? 10 * player->goal + (player->mvp ? 50 : 0) : 0;
}

// At exactly its end time an offer still stands.
bool HasLapsed(const Contract& offer) {
    return offer.EndTime < GameTime::NowTime;
}

}  // namespace

std::shared_ptr<Contract> UserClubManager::GetContract(int cid) const {
    const auto* offer = ContractDic.Find(cid);
    return offer ? *offer : nullptr;
}

// Only an offer still in state INIT can be accepted, so a repeated call does not sign again.
void UserClubManager::AgreeContract(int cid) {
    const auto offer = GetContract(cid);
    if (!offer || offer->State != ContractState::INIT) return;

    Sign(offer->ClubId, offer->Salary);
    RefuseAllContract();
    // Has to follow RefuseAllContract, which marks this offer as refused along with the rest.
    offer->State = ContractState::AGREE;
    ChangeRedPointNotice(false);

    const auto& user = User::Instance();
    user.MessageManager->Add<AgreeContractMessage>(offer->Type, GetClubName(), GetClubRank(), user.Name());
    Narvo::EventManager::Instance().Dispatch("AgreeContract", offer->ClubId);
    Narvo::EventManager::Instance().Dispatch("Club");
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
    Narvo::EventManager::Instance().Dispatch("RefreshMatchInfo");
    RecordManager::Instance().SaveRecord();
    AchievementManager::Instance().Check(AchievementId::ClubInLife);
}

// A refused renewal stays in RenewalContract until it lapses, so TriggerRenewalContract does not
// repeat it at once.
void UserClubManager::RefuseContract(int cid) {
    const auto offer = GetContract(cid);
    if (!offer) return;
    offer->State = ContractState::REFUSE;
    ChangeRedPointNotice(false);
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
    RecordManager::Instance().SaveRecord();
}

void UserClubManager::RefuseAllContract() {
    // The offers are marked, not erased: while they remain listed, ClubContractRepeat keeps their
    // clubs out of new draws.
    for (const auto& [id, offer] : ContractDic) offer->State = ContractState::REFUSE;
    RenewalContract = nullptr;
}

// The returned pointer is the one stored in ContractDic, so a renewal's state is the same through
// RenewalContract. The parameter is written ::Club because the member Club hides the class name
// here.
std::shared_ptr<Contract> UserClubManager::MakeClubContract(int type, const ::Club& club) {
    auto offer = std::make_shared<Contract>(ContractMaker::Make(++_contractCount, type, club));
    ContractDic[offer->Id] = offer;
    User::Instance().MessageManager->Add<ContractMessage>(offer);
    Narvo::EventManager::Instance().Dispatch("NewContract");
    ChangeRedPointNotice(true);
    return offer;
}

std::vector<std::shared_ptr<Club>> UserClubManager::GetContractInterestedClub(int type, int count) const {
    // A free agent is judged by the last club, and if that id finds no club, by a fixed first one.
    int reference = Club ? Club->Id : LastClubId;
    if (!ClubManager::Instance().GetClub(reference)) reference = GameConst::FIRST_CLUB_ID;

    XShakeBucket<std::shared_ptr<::Club>> bucket;
    for (const auto& club :
         ClubManager::Instance().GetPlayerContractClubList(reference, type == ContractType::UPGRADE)) {
        if (!ClubContractRepeat(club->Id)) bucket.AddItem(Interest(type, *club), club);
    }
    return bucket.GetN(count);
}

// Counts answered offers too, whatever their state.
bool UserClubManager::ClubContractRepeat(int clubId) const {
    return std::ranges::any_of(ContractDic, [clubId](const auto& entry) { return entry.second->ClubId == clubId; });
}

bool UserClubManager::HasOpenOffer() const {
    return std::ranges::any_of(ContractDic,
                               [](const auto& entry) { return entry.second->State == ContractState::INIT; });
}

// The clubs are all drawn before the first offer is made, so the repeat check sees only earlier
// offers.
void UserClubManager::TriggerContract(int type, int count) {
    for (const auto& club : GetContractInterestedClub(type, count)) MakeClubContract(type, *club);
}

void UserClubManager::OfferFreeAgentContracts() {
    // The calendar stands still for a free agent, so answered offers would never lapse and make room for new ones.
    if (!HasOpenOffer()) {
        ContractDic.clear();
        RenewalContract = nullptr;
    }
    const auto offers = std::ranges::count_if(
        ContractDic, [](const auto& entry) { return entry.second->Type == ContractType::IN_FREE; });
    // After a clearing the count is 0 and a fresh draw follows. Answered offers count as long as
    // another is open; with three on the list, up to five more are drawn.
    if (offers < FreeAgentOffers) TriggerContract(ContractType::IN_FREE, FreeAgentOffers);
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
}

void UserClubManager::TriggerContractWeek() {
    TriggerContractInFree();
}

void UserClubManager::TriggerContractInFree() {
    if (!Club) TriggerContract(ContractType::IN_FREE, XShake::GetPointBetween(1, 2));
}

void UserClubManager::TriggerContractPoaching() {
    if (!Club) return;
    auto& battles = *User::Instance().BattleManager;
    // The first MVP offer takes precedence and uses up the buff, and the ordinary roll is skipped
    // in this call.
    if (battles.FirstMvpBuff) {
        TriggerContract(ContractType::FIRST_MVP, XShake::GetPointBetween(1, 2));
        battles.FirstMvpBuffEnd();
        return;
    }

    // Five matches of 8 or better; each point beyond those 40 is worth ten percent.
    const double scores = battles.CheckBattleScore(Club->Id, 5, 8.0);
    // Form is a condition of its own: goals and an MVP award bring no offer without it.
    if (scores <= 0) return;
    // Scores adding up to 42 give 20 percent; a last match with one goal and the MVP award adds
    // 60, for 80 in all.
    const int chance = Truncate((scores - 40) / 10 * 100) + LastMatchAppeal(battles);
    if (XShake::PercentageResult(chance)) TriggerContract(ContractType::POACHING, 1);
}

void UserClubManager::TriggerContractUpgrade() {
    const auto league = GetLeague();
    if (!league || league->Level == LeagueLevel::S) return;

    const int totalLevel = User::Instance().AbilityManager->GetTotalAbilityLevel();
    // Rounded down, so an average of 59.8 counts as 59 and misses the 60 asked at level 4.
    const int averageLevel = FloorToInt(static_cast<float>(totalLevel) / UIConfig::AbilityCount);
    const auto season = league->GetNowSeason();
    const bool champion = season && season->Champion && season->Champion->UserIn;
    // Winning the season with the player in the team stands in for the ability level.
    if (!champion && averageLevel < UpgradeThreshold(league->Level)) return;

    TriggerContract(ContractType::UPGRADE, XShake::GetPointBetween(1, 4));
    Narvo::EventManager::Instance().Dispatch("RefreshMessage");
}

void UserClubManager::TriggerRenewalContract() {
    // An end time of 0 brings no renewal, and a renewal already held blocks another.
    if (!Club || CurContractEndTime == 0 || RenewalContract) return;
    if (GameTime::NowTime < CurContractEndTime - RenewalNotice) return;

    // A refusal lasts: the check starts from this flag, so once it is false this method cannot
    // make it true again.
    RenewalContractFlag = CheckClubWillRenewal();
    if (RenewalContractFlag) {
        RenewalContract = MakeClubContract(ContractType::RENEWAL, *Club);
    } else {
        User::Instance().MessageManager->Add<RefuseRenewMessage>(Club->Id);
    }
}

// Nine of the last 20 matches are 45 percent, which gives a chance of 45 * 100 / 60 = 75. Eight
// are 40 percent and not enough, as the limit itself is excluded.
bool UserClubManager::CheckClubWillRenewal() const {
    if (!RenewalContractFlag) return false;
    constexpr int matches = 20;
    const int percentPlayed =
        User::Instance().BattleManager->GetInClubPlayingCount(GetClubId(), matches) * 100 / matches;
    // Certain from 60 percent on.
    return percentPlayed > 40 && XShake::PercentageResult(percentPlayed * 100 / 60);
}

void UserClubManager::CheckContractWeek() {
    for (auto entry = ContractDic.begin(); entry != ContractDic.end();) {
        if (HasLapsed(*entry->second)) {
            // Marked before it is erased, because others may still share the offer and would
            // otherwise see it as open.
            entry->second->State = ContractState::REMOVE;
            entry = ContractDic.erase(entry);
        } else {
            ++entry;
        }
    }
    // This pointer is a separate share that erasing from ContractDic does not clear; left set, it
    // would block later renewals.
    if (RenewalContract && HasLapsed(*RenewalContract)) RenewalContract = nullptr;
    ChangeRedPointNotice(RenewalContract || HasOpenOffer());
}
