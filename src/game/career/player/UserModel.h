#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "game/competition/players/IPlayer.h"
#include "game/config/GameConst.h"

struct AgeConfig;
struct UserSaveData;

// The player's character. Clubs and the match engine see it as one more IPlayer.
class UserModel : public IPlayer {
public:
    int Id = 0;
    std::string Name;
    // The name of the first of the careers that this one was reborn from.
    std::string SourceName;
    std::string Icon;
    int position = 0;
    int NationTeamId = 0;
    double Money = 0;
    double HP = 0;
    int Fans = 0;
    int Prestige = 0;
    int Salary = 0;

    int TreatedType = 0;
    bool IsTreatedEnd = false;
    std::int64_t InjuredEndTime = 0;
    int InjuredType = InjuryType::NORMAL;
    int YellowCard = 0;
    int RedCardBanCount = 0;

    // The size and the number of the last match's unspent shares of experience; not saved.
    int AssignedExp = 0;
    int AssignedExpCount = 0;
    // The active medicine's id and its uses left.
    int ExperienceBuff = 0;
    int ExperienceBuffCount = 0;

    std::int64_t Birthday = 0;
    std::int64_t CreateTime = 0;
    bool IsRetire = false;
    int Reborn = 0;
    // False while the last season's cool-down still waits for the server's time.
    bool CreateCd = true;

    // The save holds these, but no rule changes them.
    int CLGoalCount = 0;
    int CLAssistCount = 0;
    int CLChampionCount = 0;
    int CLScore = 0;
    int CLYellowCard = 0;
    int CLRedCardBanCount = 0;
    std::string CLPlayerName;
    int WCLGoalCount = 0;
    int WCLAssistCount = 0;
    int WCLChampionCount = 0;
    int WCLYellowCard = 0;
    int WCLRedCardBanCount = 0;
    std::string WCLPlayerName;
    std::string ChinesePlayerName;
    int IsUploadWorldCup = 0;
    int FirstAchievement = 0;
    int SecondAchievement = 0;
    int InnerScore = 0;
    int NationNum = 0;

    int Country() const { return _country; }
    // Also finds the country's national team.
    void SetCountry(int country);
    int GetNationalTeam() const;
    int GetPositionType() const;
    int GetBattleHPSpend() const;

    void AddFans(int addon);
    void DelFans(int delon);
    void CheckPrestige();

    int GetAge() const;
    engine::Ptr<const AgeConfig> GetAgeConfig() const;
    float GetAgeDiscount() const;
    int GetAbilityAttribute(int type, bool inBattle) const;
    int GetAgeMaxAttribute(int type) const;
    // The attribute's share of its axis of the radar graph, from 0 to 1.
    float GetAttributePercent(int type) const;
    int GetAtk() const;
    int GetDef() const;
    int GetSpeed() const;
    int GetPower() const;
    int GetStrength() const;
    int GetTechnique() const;

    void SetHurt();
    void InjuredTreatment(int treatmentType, std::int64_t endTime);
    void GiveUPTreatment();
    void InjuredRecovery();
    void SetYellowCard(int battleType, int count);
    void ClearBanState(int battleType);
    bool BeBan(int battleType) const;

    // The managers' parts of the record are left to User.
    UserSaveData PackData() const;
    void LoadData(const UserSaveData& data);

    std::string GetName() const override { return Name; }
    int Num() const override;
    int GetID() const override { return Id; }
    int GetPositionId() const override { return position; }
    int GetBattleAtk() const override;
    int GetBattleDef() const override;
    int GetBattleAtkAndDef() const override;
    int GetAtkAndDef() const override;
    // 0, or the Reason why he is left out. Each call asks the coach's mood anew.
    int CanPlay(int battleType) const override;
    void ClearClub() override;
    int GetAbilityLevel(int abilityId) const override;
    engine::OrderedMap<int, AbilityMin> GetAbilitysByPosition(int positionId) const override;
    void BattleSummary(int battleType, int resultType, const BattlePlayer& player) override;
    void HalfBattleSummary(int /*battleType*/, int /*resultType*/, const BattlePlayer& /*player*/) override {}
    float GetPropertyRatio() const override { return 1; }

private:
    template <class Model, class Record, class Copy>
    static void PairSavedFields(Model& model, Record& record, Copy copy);

    int _country = 0;
};
