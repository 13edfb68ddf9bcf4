/*
 * Builds one table that maps a C++ type to the formatter that writes and reads it, and answers
 * lookups from it. The lists in MakeLookup become Formatter objects through AddFormatters, either
 * directly or by way of AddNamed. GetFormatter builds the table on its first call, and
 * GeneratedResolver in the header then keeps each answer, so a type is looked up here once.
 */
#include "game/save/format/GeneratedResolver.h"

#include <memory>
#include <unordered_map>

#include "game/save/format/Formatters.h"
#include "game/save/records/AccountSaveData.h"

namespace {

using Lookup = std::unordered_map<std::type_index, std::unique_ptr<const IFormatter>>;

template <class Value>
using IntMap = SaveMap<int, Value>;

// The fold makes one Formatter for each type in the pack and files it under that same type. The
// match matters because GeneratedResolver casts the result to TypedFormatter<T> without a check. A
// type listed twice keeps its first entry, since emplace does not replace.
template <class... Types>
void AddFormatters(Lookup& lookup) {
    (lookup.emplace(typeid(Types), std::make_unique<Formatter<Types>>()), ...);
}

// Only the Value of each named formatter is used: the object stored is Formatter<Value>, filed
// under Value.
template <class... Formatters>
void AddNamed(Lookup& lookup) {
    AddFormatters<typename Formatters::Value...>(lookup);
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
    AddNamed<LangIDFormatter, TutorialEnums_TutorialIdFormatter>(lookup);
    AddNamed<AbilityMinFormatter, AbilitySaveDataFormatter, AchievementSaveFormatter, AchievementSaveConfigFormatter,
             BattleGoalFormatter, BattleSaveDataFormatter, BattleStatisticsHelperFormatter,
             ClubManagerSaveDataFormatter, ClubSaveDataFormatter, CoachTutorialSaveDataFormatter,
             ContinuousCountWithClubFormatter, ContractFormatter, CourseRoundBattleMiniSaveDataFormatter,
             CourseRoundSaveDataFormatter, GameDataFormatter, GameDataManagerFormatter, GameEventSaveDataFormatter,
             LeagueSaveDataFormatter, LosAngelesTrainFormatter, MessageManagerSaveDataFormatter,
             MessageSaveDataFormatter, MiniRecordsFormatter, NewYearLogDataFormatter, PlayerDealFormatter,
             PlayerStatisticsHelperFormatter, PlayerStatisticsMinFormatter, RecordFormatter,
             RoutineTrainSaveDataFormatter, SaveConfigFormatter, SeasonSaveDataFormatter, SkillTrainFormatter,
             StatisticsSaveDataFormatter, TimeSaveDataFormatter, TrainSaveDataFormatter, TutorialSaveDataFormatter,
             UserBattleHistoryFormatter, UserClubSaveDataFormatter, UserMiniSaveDataFormatter,
             UserPlayerStatisticsDataFormatter, UserSaveDataFormatter, YearGameDataFormatter, YearLogDataFormatter>(
        lookup);
    AddFormatters<AccountSaveData>(lookup);
    return lookup;
}

}  // namespace

const IFormatter* GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type) {
    // Built once, even when several threads make the first call, and not changed afterwards, so
    // the pointers handed out stay valid while the table lives.
    static const Lookup lookup = MakeLookup();
    const auto found = lookup.find(type);
    return found == lookup.end() ? nullptr : found->second.get();
}
