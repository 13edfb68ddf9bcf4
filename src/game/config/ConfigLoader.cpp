/*
 * Lists the tables the game reads and loads them, either all at once through LoadEverything or one
 * a frame through the Run routine. One group is loaded at start-up under fixed names; the other
 * depends on the data version and is removed before it is loaded again. A list entry holds a table
 * name and the ConfigManger member that loads it, so building a list reads nothing until its
 * entries are run.
 */
#include "game/config/ConfigLoader.h"

#include "engine/Log.h"
#include "game/config/AllTables.h"

namespace ConfigLoader {
namespace {

// Data up to and including this version uses table names without a suffix.
constexpr int LastVersionWithoutSuffix = 202304;

template <class... Tables>
void RemoveTables() {
    (ConfigManger::Instance().RemoveTable<Tables>(), ...);
}

}  // namespace

void TableLoad::Run() const {
    // Logged before loading, so when a load fails the log already names the table.
    engine::Log::Info((IsBinary ? "load binary table " : "load table ") + Name);
    (ConfigManger::Instance().*Load)(Name);
}

// The list is taken by value because the routine is suspended between tables, when a list owned by
// the caller might be gone.
engine::Routine Run(std::vector<TableLoad> loads) {
    for (const auto& load : loads) {
        load.Run();
        // Giving up the rest of the frame after each table spreads the loading out, so the game
        // can draw in between.
        co_await engine::NextFrame{};
    }
}

void LoadLoadingBackgrounds() {
    ConfigManger::Instance().LoadTable<LoadingBGConfigTable>("cfg_loading_bg");
}

void LoadTexts() {
    // Gives the texts a load of their own ahead of the long start-up list, which names the same
    // table again.
    ConfigManger::Instance().LoadTable<LangConfigTable>("cfg_lang");
}

std::vector<TableLoad> StartUpLoads() {
    // Each entry pairs a table class with the file it reads, so the two must be changed together.
    return {
        Csv<AbilityConfigTable>("cfg_ability"),
        Csv<AbilityLevelConfigTable>("cfg_abilityLevel"),
        Csv<AgeConfigTable>("cfg_age"),
        Csv<ClubRoutineTrainConfigTable>("cfg_clubRoutineTrain"),
        Csv<ClubTargetConfigTable>("cfg_clubTarget"),
        Csv<ClubGradeTable>("cfg_clubGrade"),
        Csv<CountryConfigTable>("cfg_country"),
        Csv<CountryCodeConfigTable>("cfg_countryCode"),
        Csv<FormationConfigTable>("cfg_formation"),
        Csv<GameEventUserConfigTable>("cfg_gameEventUser"),
        Csv<GameEventUserChooseConfigTable>("cfg_gameEventUserChoose"),
        Csv<HonorConfigTable>("cfg_honor"),
        Csv<LangConfigTable>("cfg_lang"),
        Csv<LeagueConfigTable>("cfg_league"),
        Csv<MatchClubGradeConfigTable>("cfg_matchClubGrade"),
        Csv<PersonalTrainerConfigTable>("cfg_personalTrainer"),
        Csv<PositionConfigTable>("cfg_position"),
        Csv<RoundBattleRuleConfigTable>("cfg_roundBattleRule"),
        Csv<RoutineTrainConfigTable>("cfg_routineTrain"),
        Csv<SkillTrainConfigTable>("cfg_skillTrain"),
        Csv<UserPrestigeConfgTable>("cfg_userPrestige"),
        Csv<NameConfigTable>("cfg_name"),
        Csv<NameENConfigTable>("cfg_name_en"),
        Csv<HelpTipsConfigTable>("cfg_helpTips"),
        Csv<ContractMessageConfigTable>("cfg_contractMessage"),
        Csv<ClubAssetConfigTable>("cfg_clubAsset"),
        Csv<OptionsConfigTable>("cfg_options"),
        Csv<SupportLangConfigTable>("cfg_support_lang"),
        Csv<WorldCupNationalTeamConfigTable>("WorldCup/cfg_worldCupNationalTeam"),
        Csv<AchievementConfigTable>("cfg_achievement"),
        Csv<ClubNameConfigTable>("cfg_club_name"),
        Csv<ClubNameENConfigTable>("cfg_club_name_en"),
    };
}

int TableVersion(int dataVersion) {
    // 0 means tables without a suffix: 202304 gives 0, while 202305 gives 202305.
    return dataVersion > LastVersionWithoutSuffix ? dataVersion : 0;
}

std::string Suffix(int dataVersion) {
    // Asks TableVersion, so both functions share one boundary: 202305 gives _202305 and 202304
    // gives an empty text.
    return TableVersion(dataVersion) == 0 ? "" : "_" + std::to_string(dataVersion);
}

void RemoveVersionedTables() {
    // Has to cover every table in VersionedLoads, or an old version would still be there when the
    // new one loads. It also removes AncientPlayerConfigTable, which that list does not load. Rows
    // that NpcPlayerBase::Config points at belong to the removed player table.
    RemoveTables<AncientPlayerConfigTable, PlayerConfigTable, SeasonCDConfigTable, RoundConfigTable, ClubConfigTable,
                 BattleMessageConfigTable, CoachConfigTable, GameEventClubConfigTable, WorldMessageConfigTable,
                 WorldHonorConfigTable>();
}

std::vector<TableLoad> VersionedLoads(int dataVersion) {
    const auto suffix = Suffix(dataVersion);
    // For 202305 the clubs come from cfg_club_202305. Battle messages have no suffix, yet they are
    // listed here because RemoveVersionedTables drops them too.
    return {
        Binary<ClubConfigTable>("cfg_club" + suffix),
        Binary<CoachConfigTable>("cfg_coach" + suffix),
        Binary<PlayerConfigTable>("cfg_player" + suffix),
        Binary<RoundConfigTable>("cfg_round" + suffix),
        Binary<SeasonCDConfigTable>("cfg_seasonCD" + suffix),
        Binary<GameEventClubConfigTable>("cfg_gameEventClub" + suffix),
        Binary<WorldMessageConfigTable>("cfg_worldMessage" + suffix),
        Binary<WorldHonorConfigTable>("cfg_worldHonor" + suffix),
        Csv<BattleMessageConfigTable>("cfg_battleMessage"),
    };
}

void ReloadClubTable() {
    // The table without a suffix is loaded whatever the data version, so it takes the place of a
    // suffixed one.
    RemoveTables<ClubConfigTable>();
    Binary<ClubConfigTable>("cfg_club").Run();
}

void LoadEverything(int dataVersion) {
    LoadLoadingBackgrounds();
    LoadTexts();
    for (const auto& load : StartUpLoads()) load.Run();
    // VersionedLoads removes nothing itself, so the old tables have to go before its entries run.
    RemoveVersionedTables();
    for (const auto& load : VersionedLoads(dataVersion)) load.Run();
}

}  // namespace ConfigLoader
