/*
 * Keeps the player's condition: fans and prestige, attributes scaled by age, and the cards and
 * injuries that decide whether he may play. Attributes are worked out on demand from the abilities
 * held by User and from the age row for the current game time, so a change of level or age shows
 * at the next call. BattleSummary writes the ban and injury state that CanPlay reads for later
 * matches. PackData and LoadData run one field list in opposite directions, and LoadData then
 * rebuilds what the list leaves out.
 */
#include "game/career/player/UserModel.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/SavedFields.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/AgeConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/config/tables/UserPrestigeConfig.h"
#include "game/config/tables/WorldCupNationalTeamConfig.h"
#include "game/save/records/UserSaveData.h"

using namespace engine;
using AchievementConst::AchievementId;

namespace {

// From this good feeling on, the coach never leaves the player out for it.
constexpr int SafeGoodFeeling = 85;
constexpr int YellowCardsForBan = 3;
// With less stamina than this an injury is always slight.
constexpr double TiredHP = 40;

// Dereferences the manager without a check, so User must have its AbilityManager before an
// attribute or level is asked for.
UserAbilityManager& Abilities() {
    return *User::Instance().AbilityManager;
}

// The chance grows with the square root of the displeasure, so it is already high just below the
// threshold. A good feeling of 75 gives 0.25, whose root 0.5 becomes 50 percent, and a good
// feeling of 0 gives 100 percent.
bool CoachLeavesOut(int goodFeeling) {
    if (goodFeeling >= SafeGoodFeeling) return false;
    const double displeasure = static_cast<float>(100 - goodFeeling) / 100;
    return XShake::PercentageResult(Truncate(100 * std::sqrt(displeasure)));
}

}  // namespace

void UserModel::SetCountry(int country) {
    _country = country;
    // Reads _country, so it has to follow the assignment. Writing _country without this step would
    // leave the old country's team in place.
    NationTeamId = GetNationalTeam();
}

int UserModel::GetNationalTeam() const {
    return ConfigManger::Instance().GetTable<WorldCupNationalTeamConfigTable>()->GetTeamIdByCountry(_country);
}

int UserModel::Num() const {
    const auto row = FindConfig<PositionConfig>(position);
    return row ? row->Num : 0;
}

int UserModel::GetPositionType() const {
    const auto row = FindConfig<PositionConfig>(position);
    return row ? row->type : 0;
}

// A position without a row costs 0, and CanPlay's stamina check then passes for any HP from 0 up.
int UserModel::GetBattleHPSpend() const {
    const auto row = FindConfig<PositionConfig>(position);
    return row ? row->hpConsume : 0;
}

void UserModel::ClearClub() {
    User::Instance().ClubManager->ClearClub();
}

void UserModel::AddFans(int addon) {
    // The sum is made in 64 bits and only then narrowed, because adding two large ints directly
    // could overflow.
    Fans = Saturate(std::int64_t{Fans} + addon);
    CheckPrestige();
}

void UserModel::DelFans(int delon) {
    // Fans never fall below 0, however large the loss.
    Fans = std::max(Saturate(std::int64_t{Fans} - delon), 0);
    CheckPrestige();
}

// A row with totalFans 100 and upFans 50 takes 101 to 149 fans. If several rows match, the last
// one wins; if none does, Prestige stays as it was. Prestige can also fall here, but PrestigeUp is
// called only for a rise, and once even if several ranks are passed.
void UserModel::CheckPrestige() {
    const int before = Prestige;
    for (const auto& row : AllConfigs<UserPrestigeConfig>()) {
        if (row.totalFans < Fans && Fans < std::int64_t{row.totalFans} + row.upFans) Prestige = row.id;
    }
    if (Prestige > before) User::Instance().PrestigeUp();
}

// The lower bound also covers a birthday that lies after the current game time, which would
// otherwise give a negative age.
int UserModel::GetAge() const {
    return std::max(Saturate((GameTime::NowTime - Birthday) / GameConst::YEAR), GameConst::USER_BEGIN_AGE);
}

engine::Ptr<const AgeConfig> UserModel::GetAgeConfig() const {
    return FindConfig<AgeConfig>(GetAge());
}

// Discount is a percentage, so 80 becomes 0.8. An age without a row gives 0, which turns each
// attribute into 0.
float UserModel::GetAgeDiscount() const {
    const auto age = GetAgeConfig();
    return age ? static_cast<float>(age->Discount) / 100 : 0;
}

// Scales and truncates the sum once, not ability by ability. Two abilities of 11 at a discount of
// 0.5 give 11, where truncating each would give only 10.
int UserModel::GetAbilityAttribute(int type, bool inBattle) const {
    double sum = 0;
    for (const auto& [id, ability] : Abilities().AbilityDic) sum += ability.GetAttribute(type, inBattle);
    return Truncate(GetAgeDiscount() * sum);
}

// Values the player's own set of abilities as if each stood at the age row's Level. His real
// levels and the age discount play no part. Abilities without a config row are skipped.
int UserModel::GetAgeMaxAttribute(int type) const {
    const auto age = GetAgeConfig();
    if (!age) return 0;
    float sum = 0;
    for (const auto& [id, ability] : Abilities().AbilityDic) {
        if (const auto row = FindConfig<AbilityConfig>(id))
            sum += row->GetAttribute(type, static_cast<float>(age->Level));
    }
    return Truncate(sum);
}

// Every attribute with a ceiling starts at 0.3 and the result is capped at 1. An attribute of 50
// against a ceiling of 100 shows as 0.8, and from about 70 on the axis is full. The test for 0
// prevents a division by zero when there is no age row or no ability adds to this type.
float UserModel::GetAttributePercent(int type) const {
    const int ceiling = GetAgeMaxAttribute(type);
    if (ceiling == 0) return 0;
    return std::min(static_cast<float>(GetAbilityAttribute(type, false)) / static_cast<float>(ceiling) + 0.3f, 1.0f);
}

int UserModel::GetAtk() const {
    return GetAbilityAttribute(AttributeType::Atk, false);
}

int UserModel::GetDef() const {
    return GetAbilityAttribute(AttributeType::Def, false);
}

int UserModel::GetSpeed() const {
    return GetAbilityAttribute(AttributeType::Speed, false);
}

int UserModel::GetPower() const {
    return GetAbilityAttribute(AttributeType::Power, false);
}

int UserModel::GetStrength() const {
    return GetAbilityAttribute(AttributeType::Strength, false);
}

int UserModel::GetTechnique() const {
    return GetAbilityAttribute(AttributeType::Technique, false);
}

int UserModel::GetAtkAndDef() const {
    return GetAbilityAttribute(AttributeType::Atk_And_Def, false);
}

// The battle getters differ from the plain ones only in the flag handed down to each ability.
int UserModel::GetBattleAtk() const {
    return GetAbilityAttribute(AttributeType::Atk, true);
}

int UserModel::GetBattleDef() const {
    return GetAbilityAttribute(AttributeType::Def, true);
}

int UserModel::GetBattleAtkAndDef() const {
    return GetAbilityAttribute(AttributeType::Atk_And_Def, true);
}

int UserModel::GetAbilityLevel(int abilityId) const {
    return Abilities().GetLevel(abilityId);
}

// Lists the starting abilities of the given position, which need not be the player's own, at his
// present levels. Abilities that he lacks are left out, and an unknown position gives an empty
// map.
engine::OrderedMap<int, AbilityMin> UserModel::GetAbilitysByPosition(int positionId) const {
    engine::OrderedMap<int, AbilityMin> levels;
    const auto row = FindConfig<PositionConfig>(positionId);
    if (!row) return levels;
    for (const int id : row->GetInitAbilitys()) {
        if (const auto ability = Abilities().GetAbility(id)) levels[id] = {id, ability->Level};
    }
    return levels;
}

// The first check that fails names the reason, so a banned or hurt player can still be reported as
// left out by the coach.
int UserModel::CanPlay(int battleType) const {
    if (CoachLeavesOut(User::Instance().ClubManager->ClubGoodFeeling)) {
        AchievementManager::Instance().Check(AchievementId::NotPlayGoodFeeling);
        return Reason::NotPlayGoodFeeling;
    }
    if (BeBan(battleType)) {
        Log::Info("can not play battleType = {} ,RedCardBanCount = {} CL Ban Count = {} WCL Ban Count = {}", battleType,
                  RedCardBanCount, CLRedCardBanCount, WCLRedCardBanCount);
        return Reason::NotPlayBan;
    }
    // He is still out at the exact end time. After it he may play even if InjuredType has not yet
    // been reset by InjuredRecovery.
    if (InjuredType != InjuryType::NORMAL && GameTime::NowTime <= InjuredEndTime) {
        Log::Info("can not play injuredType = {} end time = {}", InjuredType, InjuredEndTime);
        return Reason::NotPlayHurt;
    }
    if (HP < GetBattleHPSpend()) {
        Log::Info("can not play hp < 0");
        return Reason::NotPlayHpNotEnough;
    }
    return 0;
}

void UserModel::BattleSummary(int battleType, int /*resultType*/, const BattlePlayer& player) {
    // Must come before SetYellowCard. The other way round, a ban earned in this match would be
    // wiped at once.
    ClearBanState(battleType);
    if (player.hurt) SetHurt();
    SetYellowCard(battleType, player.yellowCard);
}

// Willpower shifts the odds toward a slight injury. Level 50 gives a grit of 10 and weights of 50
// and 50; from level 150 on they stay at 70 and 30.
void UserModel::SetHurt() {
    const int grit = Abilities().GetWillpowerLevel() / 5;
    const int slightWeight = std::min(grit + 40, 70);
    const int seriousWeight = std::max(60 - grit, 30);
    const bool slight = XShake::GetPoint(slightWeight + seriousWeight) <= slightWeight || HP < TiredHP;
    const int weeks = slight ? XShake::GetPointBetween(2, 3) : XShake::GetPointBetween(4, 6);

    InjuredType = slight ? InjuryType::SLIGHT_INJURY : InjuryType::SERIOUS_INJURY;
    InjuredEndTime = GameTime::NowTime + weeks * GameConst::WEEK;
    // A new injury discards the treatment of an earlier one. The event goes out last, so its
    // listeners find the whole injury state set.
    TreatedType = 0;
    IsTreatedEnd = false;
    Narvo::EventManager::Instance().Dispatch("Injury");
}

// The end time is a point in game time, not a duration. InjuredType is kept, so CanPlay goes on
// refusing until that time has passed.
void UserModel::InjuredTreatment(int treatmentType, std::int64_t endTime) {
    TreatedType = treatmentType;
    InjuredEndTime = endTime;
}

// Leaves InjuredEndTime alone, so giving up does not bring him back sooner.
void UserModel::GiveUPTreatment() {
    TreatedType = TreatmentType::GIVE_UP;
    IsTreatedEnd = true;
}

void UserModel::InjuredRecovery() {
    InjuredEndTime = 0;
    TreatedType = 0;
    InjuredType = InjuryType::NORMAL;
    IsTreatedEnd = false;
}

// Cards add up over league matches: one card in each of three matches brings the total to 3, which
// resets it to 0 and sets a ban. Reaching YELLOW_TO_RED_COUNT within one match bans at once and
// also clears the saved total. The ban is set to 1 and not added up.
void UserModel::SetYellowCard(int battleType, int count) {
    if (battleType != BattleType::LEAGUE || count < 1) return;
    YellowCard += count;
    if (count >= GameConst::YELLOW_TO_RED_COUNT || YellowCard >= YellowCardsForBan) {
        YellowCard = 0;
        RedCardBanCount = 1;
    }
}

void UserModel::ClearBanState(int battleType) {
    if (battleType == BattleType::LEAGUE) RedCardBanCount = 0;
}

// Only the league's own count bars him. The CL and WCL counts are logged by CanPlay but have no
// say here.
bool UserModel::BeBan(int battleType) const {
    return battleType == BattleType::LEAGUE && RedCardBanCount > 0;
}

// One list serves both directions: the model is const when packing and the record is const when
// loading. A new saved field needs its line here, or it is lost on both ways.
template <class Model, class Record, class Copy>
void UserModel::PairSavedFields(Model& model, Record& record, Copy copy) {
    copy(model.Id, record.id);
    copy(model.Icon, record.icon);
    copy(model.SourceName, record.sourceName);
    copy(model.Name, record.name);
    copy(model.position, record.position);
    copy(model._country, record.country);
    copy(model.Money, record.money);
    copy(model.NationNum, record.nationNum);
    copy(model.InjuredEndTime, record.injuredEndTime);
    copy(model.InjuredType, record.injuredType);
    copy(model.HP, record.hp);
    copy(model.Fans, record.fans);
    copy(model.Prestige, record.prestige);
    copy(model.Salary, record.salary);
    copy(model.IsCaptain, record.IsCaptain);
    copy(model.YellowCard, record.YellowCard);
    copy(model.RedCardBanCount, record.RedCardBanCount);
    copy(model.CLYellowCard, record.CLYellowCard);
    copy(model.CLRedCardBanCount, record.CLRedCardBanCount);
    copy(model.WCLYellowCard, record.WCLYellowCard);
    copy(model.WCLRedCardBanCount, record.WCLRedCardBanCount);
    copy(model.Birthday, record.Birthday);
    copy(model.CreateTime, record.CreateTime);
    copy(model.TreatedType, record.TreatedType);
    copy(model.IsTreatedEnd, record.IsTreatedEnd);
    copy(model.IsRetire, record.IsRetire);
    copy(model.CreateCd, record.CreateCd);
    copy(model.ExperienceBuff, record.ExperienceBuff);
    copy(model.ExperienceBuffCount, record.ExperienceBuffCount);
    copy(model.Reborn, record.Reborn);
    copy(model.WCLGoalCount, record.WCLGoalCount);
    copy(model.WCLAssistCount, record.WCLAssistCount);
    copy(model.WCLChampionCount, record.WCLChampionCount);
    copy(model.FirstAchievement, record.FirstAchievement);
    copy(model.SecondAchievement, record.SecondAchievement);
    copy(model.InnerScore, record.InnerScore);
    copy(model.WCLPlayerName, record.WCLPlayerName);
    copy(model.ChinesePlayerName, record.ChinesePlayerName);
    copy(model.CLGoalCount, record.CLGoalCount);
    copy(model.CLAssistCount, record.CLAssistCount);
    copy(model.CLChampionCount, record.CLChampionCount);
    copy(model.IsUploadWorldCup, record.IsUploadWorldCup);
    copy(model.CLScore, record.CLScore);
    copy(model.CLPlayerName, record.CLPlayerName);
}

UserSaveData UserModel::PackData() const {
    UserSaveData data;
    PairSavedFields(*this, data, CopyIntoRecord{});
    return data;
}

void UserModel::LoadData(const UserSaveData& data) {
    PairSavedFields(*this, data, CopyFromRecord{});
    // Needs Name to be loaded already. A record without a source name makes this career its own
    // source.
    if (SourceName.empty()) SourceName = Name;
    // Goes through SetCountry even when the country is unchanged, because NationTeamId is not in
    // the field list and must be found again. A saved CountryType::Holand is turned into the
    // country code on the way.
    SetCountry(_country == CountryType::Holand ? CountryCodeConst::Holand : _country);
}
