#pragma once

#include "game/career/club/PlayerDeal.h"
#include "game/competition/match/BattleGoal.h"
#include "game/config/LangID.h"
#include "game/save/format/Formatter.h"
#include "game/save/records/AchievementSave.h"
#include "game/save/records/Record.h"
#include "game/save/records/SaveConfig.h"

// The formatter of each stored enumeration and record. Ask GeneratedResolver for one rather than making it.
using LangIDFormatter = Formatter<LangID>;
using TutorialEnums_TutorialIdFormatter = Formatter<TutorialEnums::TutorialId>;

using AbilityMinFormatter = Formatter<AbilityMin>;
using AbilitySaveDataFormatter = Formatter<AbilitySaveData>;
using AchievementSaveFormatter = Formatter<AchievementSave>;
using AchievementSaveConfigFormatter = Formatter<AchievementSaveConfig>;
using BattleGoalFormatter = Formatter<BattleGoal>;
using BattleSaveDataFormatter = Formatter<BattleSaveData>;
using BattleStatisticsHelperFormatter = Formatter<BattleStatisticsHelper>;
using ClubManagerSaveDataFormatter = Formatter<ClubManagerSaveData>;
using ClubSaveDataFormatter = Formatter<ClubSaveData>;
using CoachTutorialSaveDataFormatter = Formatter<CoachTutorialSaveData>;
using ContinuousCountWithClubFormatter = Formatter<ContinuousCountWithClub>;
using ContractFormatter = Formatter<Contract>;
using CourseRoundBattleMiniSaveDataFormatter = Formatter<CourseRoundBattleMiniSaveData>;
using CourseRoundSaveDataFormatter = Formatter<CourseRoundSaveData>;
using GameDataFormatter = Formatter<GameData>;
using GameDataManagerFormatter = Formatter<GameDataManager>;
using GameEventSaveDataFormatter = Formatter<GameEventSaveData>;
using LeagueSaveDataFormatter = Formatter<LeagueSaveData>;
using LosAngelesTrainFormatter = Formatter<LosAngelesTrain>;
using MessageManagerSaveDataFormatter = Formatter<MessageManagerSaveData>;
using MessageSaveDataFormatter = Formatter<MessageSaveData>;
using MiniRecordsFormatter = Formatter<MiniRecords>;
using NewYearLogDataFormatter = Formatter<NewYearLogData>;
using PlayerDealFormatter = Formatter<PlayerDeal>;
using PlayerStatisticsHelperFormatter = Formatter<PlayerStatisticsHelper>;
using PlayerStatisticsMinFormatter = Formatter<PlayerStatisticsMin>;
using RecordFormatter = Formatter<Record>;
using RoutineTrainSaveDataFormatter = Formatter<RoutineTrainSaveData>;
using SaveConfigFormatter = Formatter<SaveConfig>;
using SeasonSaveDataFormatter = Formatter<SeasonSaveData>;
using SkillTrainFormatter = Formatter<SkillTrain>;
using StatisticsSaveDataFormatter = Formatter<StatisticsSaveData>;
using TimeSaveDataFormatter = Formatter<TimeSaveData>;
using TrainSaveDataFormatter = Formatter<TrainSaveData>;
using TutorialSaveDataFormatter = Formatter<TutorialSaveData>;
using UserBattleHistoryFormatter = Formatter<UserBattleHistory>;
using UserClubSaveDataFormatter = Formatter<UserClubSaveData>;
using UserMiniSaveDataFormatter = Formatter<UserMiniSaveData>;
using UserPlayerStatisticsDataFormatter = Formatter<UserPlayerStatisticsData>;
using UserSaveDataFormatter = Formatter<UserSaveData>;
using YearGameDataFormatter = Formatter<YearGameData>;
using YearLogDataFormatter = Formatter<YearLogData>;
