#include "game/save/format/GeneratedResolver.h"

#include <memory>
#include <unordered_map>

#include "game/career/club/PlayerDeal.h"
#include "game/competition/match/BattleGoal.h"
#include "game/config/LangID.h"
#include "game/save/format/Formatter.h"
#include "game/save/records/AccountSaveData.h"
#include "game/save/records/AchievementSave.h"
#include "game/save/records/Record.h"
#include "game/save/records/SaveConfig.h"

namespace {

using Lookup = std::unordered_map<std::type_index, std::unique_ptr<const IFormatter>>;

template <class Value>
using IntMap = SaveMap<int, Value>;

template <class... Types>
void AddFormatters(Lookup& lookup) {
    (lookup.emplace(typeid(Types), std::make_unique<Formatter<Types>>()), ...);
}

// A type must be listed here to be written or read on its own. As a field of a listed type it needs no entry.
Lookup MakeLookup() {
    Lookup lookup;
    AddFormatters<SaveMap<TutorialEnums::TutorialId, bool>, IntMap<std::shared_ptr<AchievementSave>>,
                  IntMap<std::shared_ptr<Contract>>, IntMap<CourseRoundSaveData>, IntMap<GameData>,
                  IntMap<LeagueSaveData>, IntMap<PlayerStatisticsHelper>, IntMap<PlayerStatisticsMin>,
                  IntMap<RoutineTrainSaveData>, IntMap<SkillTrain>, IntMap<UserMiniSaveData>,
                  IntMap<UserPlayerStatisticsData>, IntMap<YearGameData>, IntMap<IntMap<int>>, IntMap<int>,
                  IntMap<std::optional<std::string>>>(lookup);
    AddFormatters<SaveList<AbilityMin>, SaveList<ClubSaveData>, SaveList<CourseRoundBattleMiniSaveData>,
                  SaveList<MessageSaveData>, SaveList<UserBattleHistory>, SaveList<int>>(lookup);
    AddFormatters<LangID, TutorialEnums::TutorialId>(lookup);
    AddFormatters<AbilityMin, AbilitySaveData, AchievementSave, AchievementSaveConfig, BattleGoal, BattleSaveData,
                  BattleStatisticsHelper, ClubManagerSaveData, ClubSaveData, CoachTutorialSaveData,
                  ContinuousCountWithClub, Contract, CourseRoundBattleMiniSaveData, CourseRoundSaveData, GameData,
                  GameDataManager, GameEventSaveData, LeagueSaveData, LosAngelesTrain, MessageManagerSaveData,
                  MessageSaveData, MiniRecords, NewYearLogData, PlayerDeal, PlayerStatisticsHelper, PlayerStatisticsMin,
                  Record, RoutineTrainSaveData, SaveConfig, SeasonSaveData, SkillTrain, StatisticsSaveData,
                  TimeSaveData, TrainSaveData, TutorialSaveData, UserBattleHistory, UserClubSaveData, UserMiniSaveData,
                  UserPlayerStatisticsData, UserSaveData, YearGameData, YearLogData>(lookup);
    AddFormatters<AccountSaveData>(lookup);
    return lookup;
}

}  // namespace

const IFormatter* GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type) {
    static const Lookup lookup = MakeLookup();
    const auto found = lookup.find(type);
    return found == lookup.end() ? nullptr : found->second.get();
}
