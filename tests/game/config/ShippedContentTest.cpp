// A table that fails to load is only logged and a missing text shows as nothing, so these tests follow every
// reference of the shipped content and check what the game takes for granted about it.

#include <algorithm>
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "game/career/achievements/AchievementLogic.h"
#include "game/config/AllTables.h"
#include "game/config/ConfigLoader.h"
#include "game/config/GameConst.h"
#include "game/config/HelpTips.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "support/EngineTest.h"

namespace {

namespace Strings = engine::Strings;
using namespace GameConst;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using Names = std::set<std::string>;

constexpr int Positions = 10;
constexpr int Seasons = 21;
constexpr int LastAge = 35;
constexpr int LadderClubs = 20;
// Twenty clubs that each meet the other 19 at home and away need 2 * 19 = 38 rounds.
constexpr int LadderRounds = 38;

class ShippedContentTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one begins with a full load, and
    // EveryTableLoadsWithoutAComplaint can read the log of its own.
    ShippedContentTest() { ConfigLoader::LoadEverything(NEW_CONFIG_VER); }
};

template <class Row>
const auto& TableOf() {
    // Serves the row types kept in a plain IdentityConfigTable. A table class with finders of its
    // own, such as GetRandConfig, is fetched by its table type through Finders instead. Both
    // dereference the result at once, so the table has to be loaded.
    return *ConfigManger::Instance().GetTable<IdentityConfigTable<Row>>();
}

template <class Table>
const Table& Finders() {
    return *ConfigManger::Instance().GetTable<Table>();
}

// Runs `check` on every row, naming the row in what fails.
template <class Row, class Check>
void ForEach(Check check) {
    // An empty table would pass any check in the loop below, so it counts as a failure here.
    EXPECT_FALSE(AllConfigs<Row>().empty()) << engine::TypeName(typeid(Row));
    for (const Row& row : AllConfigs<Row>()) {
        SCOPED_TRACE(engine::TypeName(typeid(Row)) + " " + std::to_string(row.id));
        check(row);
    }
}

template <class Row>
void ExpectRows(int first, int last) {
    for (int id = first; id <= last; ++id)
        EXPECT_TRUE(FindConfig<Row>(id)) << engine::TypeName(typeid(Row)) << " " << id;
}

auto ClubsOf(int league) {
    return TableOf<ClubConfig>().AllWhere([&](const auto& club) { return club.league == league; });
}

std::vector<std::string> EachPlaceholder(const std::string& text) {
    static const std::regex placeholder(R"(\{(\w+)\})");
    // The 1 picks the first group, so the names come without their braces, in text order and with
    // repeats: "{target} of {target}" gives "target" twice. Braces with nothing or a space inside
    // are not matched.
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder, 1), std::sregex_token_iterator()};
}

Names Placeholders(const std::string& text) {
    const auto each = EachPlaceholder(text);
    return {each.begin(), each.end()};
}

std::filesystem::path ConfigFolder() {
    return engine::Resources::Find("config/cfg_lang.csv").value().parent_path();
}

template <class... Rows>
std::set<Names> ColumnSets() {
    // Each row type lists its columns in Fields. std::apply unpacks that list into one set of
    // lower-case names per type, and the outer set holds these whole sets, so a lookup succeeds
    // only when all names of a file match one type.
    const auto names = [](const auto&... field) { return Names{Strings::ToLower(field.Name)...}; };
    return {std::apply(names, Rows::Fields)...};
}

TEST_F(ShippedContentTest, EveryTableLoadsWithoutAComplaint) {
    ConfigLoader::ReloadClubTable();

    EXPECT_EQ(TakeFailures(), 0);
    EXPECT_EQ(Logged("same key"), 0);
    EXPECT_EQ(Logged("not enough fields"), 0);
    EXPECT_EQ(Logged("format error"), 0);
}

TEST_F(ShippedContentTest, FilesArePlainAndNameExactlyTheColumnsOfARow) {
    // The row types whose columns may head a file. A new type has to be added here, or its file
    // fails the lookup below, unless it shares its columns with a listed one. The lookup accepts
    // the columns of any listed type and does not tie a file to a particular one.
    const auto known =
        ColumnSets<AbilityConfig, AbilityLevelConfig, AchievementConfig, AgeConfig, BattleMessageConfig,
                   ClubAssetConfig, ClubConfig, ClubGrade, ClubRoutineTrainConfig, ClubTargetConfig, CoachConfig,
                   ContractMessageConfig, CountryCodeConfig, CountryConfig, FormationConfig, GameEventClubConfig,
                   GameEventUserChooseConfig, GameEventUserConfig, HelpTipsConfig, HonorConfig, LangConfig,
                   LeagueConfig, LoadingBGConfig, MatchClubGradeConfig, NameRow, OptionsConfig, PersonalTrainerConfig,
                   PlayerRow, PositionConfig, RoundBattleRuleConfig, RoundConfig, RoutineTrainConfig, SeasonCDConfig,
                   SkillTrainConfig, SupportLangConfig, UserPrestigeConfig, WorldCupNationalTeamConfig,
                   WorldHonorConfig, WorldMessageConfig>();
    for (const auto& file : std::filesystem::recursive_directory_iterator(ConfigFolder())) {
        if (file.path().extension() != ".csv") continue;
        SCOPED_TRACE(file.path().filename());
        const auto text = engine::Files::Read(file).value();
        EXPECT_TRUE(text.starts_with("id,"));
        // Bytes that aren't valid UTF-8 don't survive decoding and encoding unchanged. Comparing
        // inside EXPECT_TRUE keeps the whole file out of the failure message.
        EXPECT_TRUE(Strings::Encode(Strings::Decode(text)) == text) << "not UTF-8";
        EXPECT_FALSE(Strings::Contains(text, "\r") || Strings::Contains(text, "\"\""));

        const auto lines = Narvo::CsvGrammar::Lines(text);
        const auto header = Narvo::CSVService::parseLine2(Strings::ToLower(lines.at(0)));
        // Each line needs as many cells as the header, so a stray or missing comma shows up
        // together with the line it is in.
        for (const auto line : lines) EXPECT_EQ(Narvo::CSVService::parseLine(line).size(), header.size()) << line;
        if (file.path().stem() == "cfg_globalization") continue;
        Names columns(header.begin(), header.end());
        // A column whose name begins with # is not compared with the fields, so it is dropped
        // before the lookup.
        std::erase_if(columns, [](const auto& name) { return name.starts_with('#'); });
        EXPECT_TRUE(known.contains(columns)) << lines[0];
    }
    // The language service reads this one too, and minds the letter case.
    EXPECT_THAT(engine::Resources::Load("config/cfg_support_lang.csv").value(),
                testing::StartsWith("id,suffix,ready,desc,default\n"));
}

TEST_F(ShippedContentTest, LeaguesFormALadderUnderTheTopLeague) {
    EXPECT_GE(AllConfigs<LeagueConfig>().size(), 3u);
    EXPECT_EQ(FindConfig<ClubConfig>(FIRST_CLUB_ID)->league, DEFAULT_LEAGUE_ID);
    // With n leagues this range holds n - 1 consecutive ids that end at DEFAULT_LEAGUE_ID, which
    // leaves one row for the top league: five leagues give DEFAULT_LEAGUE_ID - 3 up to
    // DEFAULT_LEAGUE_ID. The cast keeps the sum in signed arithmetic.
    ExpectRows<LeagueConfig>(DEFAULT_LEAGUE_ID + 2 - static_cast<int>(AllConfigs<LeagueConfig>().size()),
                             DEFAULT_LEAGUE_ID);
    ForEach<LeagueConfig>([](const auto& league) {
        EXPECT_EQ(league.Type, LeagueType::NORMAL);
        EXPECT_GT(league.Prestige, 0);
        EXPECT_GE(league.GetSpectatorRound(), 0);
        if (league.id == LEAGUE_MLB) return;
        EXPECT_TRUE(league.Level >= 2 && league.Level <= 6);
        EXPECT_EQ(ClubsOf(league.id).size(), LadderClubs);
    });

    EXPECT_EQ(FindConfig<LeagueConfig>(LEAGUE_MLB)->Level, 1);
    // Each club must carry the next id in table order, so a gap, a repeat or a swap fails. The
    // final value of next then proves that there are exactly 30.
    int next = MLB_START_CLUB_ID;
    for (const auto club : ClubsOf(LEAGUE_MLB)) EXPECT_EQ(club->id, next++);
    EXPECT_EQ(next, MLB_START_CLUB_ID + 30);
}

TEST_F(ShippedContentTest, ClubsAreCompleteAndGradedWithoutAGap) {
    std::map<int, int> clubsByGrade;
    Names names;
    ForEach<ClubConfig>([&](const auto& club) {
        ++clubsByGrade[club.Grade];
        EXPECT_TRUE(names.insert(club.name()).second);
        // Comparing the two conditions checks both directions: a top league club has grade 1, and
        // no club elsewhere has it.
        EXPECT_EQ(club.Grade == 1, club.league == LEAGUE_MLB);
        EXPECT_EQ(club.icon, std::to_string(club.id));
        EXPECT_TRUE(club.SalaryBase > 0 && club.prestige > 0);
        EXPECT_TRUE(FindConfig<LeagueConfig>(club.league));
        EXPECT_TRUE(FindConfig<ClubGrade>(club.Grade));
        EXPECT_TRUE(FindConfig<CountryConfig>(club.country));
        EXPECT_TRUE(FindConfig<CoachConfig>(club.coach));
        EXPECT_EQ(FindConfig<PlayerConfig>(club.captain)->club, club.id);
        EXPECT_FALSE(club.Formations.empty());
        for (const int formation : club.Formations) EXPECT_TRUE(FindConfig<FormationConfig>(formation));
    });

    EXPECT_GE(names.size(), 70u);
    // Reading a grade that no club has adds it with a count of 0, which fails the minimum of six,
    // so this loop also finds gaps.
    for (int grade = 1; grade <= FindConfig<ClubConfig>(FIRST_CLUB_ID)->Grade; ++grade)
        EXPECT_GE(clubsByGrade[grade], 6) << grade;
    EXPECT_TRUE(TableOf<ClubConfig>().FirstWhere(
        [](const auto& club) { return club.country == CountryType::Germany || club.country == CountryType::France; }));
    ForEach<MatchClubGradeConfig>([&](const auto& band) { EXPECT_TRUE(clubsByGrade.contains(band.Grade)); });
}

TEST_F(ShippedContentTest, PositionsHaveTwelveAbilitiesAndAPlaceInEveryFormation) {
    ExpectRows<PositionConfig>(1, Positions);
    EXPECT_EQ(AllConfigs<PositionConfig>().size(), Positions);
    EXPECT_EQ(FindConfig<PositionConfig>(8)->type, PlayerPositionType::TouShou);
    EXPECT_EQ(FindConfig<PositionConfig>(9)->type, PlayerPositionType::BuShou);
    EXPECT_EQ(FindConfig<PositionConfig>(10)->type, PlayerPositionType::JiQiuShou);
    ForEach<PositionConfig>([](const auto& position) {
        const auto& abilities = position.GetInitAbilitys();
        EXPECT_TRUE(position.type >= 1 && position.type <= 6);
        // The top league plays every day, and a day gives back only this much stamina.
        EXPECT_TRUE(position.hpConsume > 0 && position.hpConsume <= ADD_HP_ONE_DAY);
        EXPECT_EQ(abilities.size(), 12u);
        EXPECT_EQ(std::set(abilities.begin(), abilities.end()).size(), 12u);
        EXPECT_THAT(abilities, testing::IsSupersetOf({AbilityId::ENDURANCE, AbilityId::WILL_POWER}));
        for (const int ability : abilities) EXPECT_TRUE(FindConfig<AbilityConfig>(ability)) << ability;
    });
    ForEach<AbilityConfig>([](const auto& ability) {
        EXPECT_TRUE(ability.id <= 98 && ability.def > 0);
        // The help text of an ability lies 2000 above its id, so ability 98, the highest allowed,
        // uses 2098.
        EXPECT_TRUE(FindConfig<HelpTipsConfig>(2000 + ability.id));
    });
    ExpectRows<HelpTipsConfig>(HelpTipsId::BATTLE_DETAIL_PERFOMANCE, HelpTipsId::BATTLE_DETAIL_PRESTIGE);

    EXPECT_TRUE(FindConfig<FormationConfig>(99));
    ForEach<FormationConfig>([](const auto& formation) {
        EXPECT_EQ(formation.GetFormation().size(), Positions);
        for (int position = 1; position <= Positions; ++position) EXPECT_GT(formation.GetPositionCount(position), 0);
    });
}

TEST_F(ShippedContentTest, RostersFillEveryPositionWithRivalsAtSeveral) {
    // The highest ability id, not the number of abilities, sets how long a player's list has to
    // be, so gaps between the ids don't shorten it.
    const int lastAbility = std::ranges::max(AllConfigs<AbilityConfig>(), {}, &AbilityConfig::id).id;
    std::map<int, std::map<int, int>> playersByClubAndPosition;
    ForEach<PlayerConfig>([&](const auto& player) {
        ++playersByClubAndPosition[player.club][player.position];
        EXPECT_LT(player.id, 100'000'000);
        EXPECT_FALSE(player.name().empty());
        EXPECT_TRUE(FindConfig<ClubConfig>(player.club));
        // ASSERT returns from the lambda alone: GetAbilitys is not called for a player whose list
        // is too short, and the loop goes on with the next one.
        ASSERT_GE(std::ssize(player.abilitys), lastAbility);
        EXPECT_EQ(player.GetAbilitys().size(), 12u);
    });
    ForEach<ClubConfig>([&](const auto& club) {
        // A club without players gets an empty roster here, which fails both checks. A full one
        // needs at least 13 players: ten positions, three of them with two or more.
        const auto& roster = playersByClubAndPosition[club.id];
        EXPECT_EQ(roster.size(), Positions);
        EXPECT_GE(std::ranges::count_if(roster, [](const auto& place) { return place.second > 1; }), 3);
    });
}

TEST_F(ShippedContentTest, EverySeasonOpensOnceAndEndsInAShortBreak) {
    // One opening per league and season: five leagues would need 21 * 5 = 105 rows. The loop
    // checks that each pair is in range and appears once, so the right total leaves no season of
    // any league without an opening.
    EXPECT_EQ(AllConfigs<RoundConfig>().size(), Seasons * AllConfigs<LeagueConfig>().size());
    std::set<std::pair<int, int>> seen;
    ForEach<RoundConfig>([&](const auto& opening) {
        EXPECT_TRUE(FindConfig<LeagueConfig>(opening.league));
        EXPECT_TRUE(opening.round == 1 && opening.season >= 1 && opening.season <= Seasons);
        EXPECT_TRUE(seen.emplace(opening.league, opening.season).second);
        // Season 1 opens in 2022 + 1 = 2023 and season 21 in 2043, on the same day of the year.
        EXPECT_EQ(TimeStamp::GetDateTime(opening.time), (CareerDate{2022 + opening.season, 4, 8}));
    });

    ExpectRows<SeasonCDConfig>(1, Seasons);
    ForEach<SeasonCDConfig>([](const auto& pause) { EXPECT_TRUE(pause.CD <= 2 * MIN && pause.CanClear == 1); });
}

std::vector<BattleStruct> Fixtures(const LeagueConfig& league, int round) {
    const auto rules = TableOf<RoundBattleRuleConfig>().AllWhere(
        [&](const auto& rule) { return rule.roundBattleRule == league.RoundBattleRule && rule.round == round; });
    EXPECT_EQ(rules.size(), 1u) << "round " << round;
    // at throws when no row was found, so a missing round ends the test instead of reading past
    // the end. The size check above has by then recorded which round it was.
    return rules.at(0)->GetBattles(round);
}

TEST_F(ShippedContentTest, RegularSeasonsAreFair) {
    ForEach<LeagueConfig>([](const auto& league) {
        const int clubs = static_cast<int>(ClubsOf(league.id).size());
        const bool isTop = league.id == LEAGUE_MLB;
        // Pairs are ordered, home side first, so the home and away games against the same rival
        // count as two. Among 20 clubs that makes 20 * 19 = 380, and the set keeps its size if a
        // pairing is repeated.
        std::set<std::pair<int, int>> pairings;
        std::map<int, int> homeGames;
        std::map<int, int> games;
        for (int round = 1; round <= (isTop ? MLB_ROUND_FLAG : LadderRounds); ++round) {
            std::set<int> playing;
            for (const auto& fixture : Fixtures(league, round)) {
                pairings.emplace(fixture.home, fixture.away);
                ++homeGames[fixture.home];
                for (const int slot : {fixture.home, fixture.away}) {
                    ++games[slot];
                    // Fixtures hold slots from 1 to the number of clubs, not club ids. insert
                    // reports false for a slot that already plays in this round, so a club can't
                    // appear twice or meet itself.
                    EXPECT_TRUE(slot >= 1 && slot <= clubs && playing.insert(slot).second) << "round " << round;
                }
            }
        }
        EXPECT_EQ(std::ssize(pairings), clubs * (clubs - 1));
        for (int slot = 1; slot <= clubs; ++slot) {
            EXPECT_EQ(games[slot], games[1]) << slot;
            // Home games may be off from half by a twentieth of all games. With 38 games that is
            // 19 give or take 1.9, so 18, 19 and 20 pass.
            EXPECT_NEAR(homeGames[slot], games[slot] / 2.0, games[slot] / 20.0) << slot;
        }
    });
}

TEST_F(ShippedContentTest, PlayoffSeriesPairNeighboursAndChangeSides) {
    const std::tuple<int, int, int> phases[]{
        {MLB_ROUND_FLAG, MLB_8TO4, 4}, {MLB_8TO4, MLB_4TO2, 2}, {MLB_4TO2, MLB_FINAL, 1}};
    for (const auto& [before, last, series] : phases) {
        std::set<int> hosts;
        for (int round = before + 1; round <= last; ++round) {
            const auto fixtures = Fixtures(*FindConfig<LeagueConfig>(LEAGUE_MLB), round);
            ASSERT_EQ(std::ssize(fixtures), series) << round;
            for (int i = 0; i < series; ++i) {
                // The set puts the lower slot first, so the check holds whichever side is at home:
                // series 0 pairs slots 1 and 2, series 3 pairs 7 and 8.
                EXPECT_THAT((std::set{fixtures[i].home, fixtures[i].away}), ElementsAre(2 * i + 1, 2 * i + 2)) << round;
                hosts.insert(fixtures[i].home);
            }
        }
        // Hosts are gathered over all rounds of a phase, so a full count means that each side was
        // at home at least once: four series need eight hosts.
        EXPECT_EQ(std::ssize(hosts), 2 * series);
    }
}

TEST_F(ShippedContentTest, LevelsAgesAndFameRunWithoutAGap) {
    // Wider than int, so that a sum beyond the int range is seen by the comparison after the loop
    // instead of overflowing on the way.
    std::int64_t exp = 0;
    for (int level = 1; level <= ABILITY_MAX_LEVEL; ++level) {
        const auto band = FindConfig<AbilityLevelConfig>(level);
        // totalExp is what all lower levels need together. If level 1 asks for 100 and level 2 for
        // 150, the first three rows must start at 0, 100 and 250.
        EXPECT_TRUE(band->level == level && band->totalExp == exp && band->upExp > 0) << level;
        exp += band->upExp;
    }
    EXPECT_LE(exp, std::numeric_limits<int>::max());

    ExpectRows<AgeConfig>(USER_BEGIN_AGE, LastAge);

    std::int64_t fans = 0;
    int level = 0;
    ForEach<UserPrestigeConfig>([&](const auto& band) {
        EXPECT_TRUE(band.id == level++ && band.totalFans == fans && band.upFans > 0);
        EXPECT_GE(band.GetWeekAddFansRand(), 0);
        fans += band.upFans;
    });
    // All steps together must reach a billion fans and still fit in an int, which at 32 bits holds
    // at most 2,147,483,647.
    EXPECT_TRUE(fans >= 1'000'000'000 && fans <= std::numeric_limits<int>::max()) << fans;
}

TEST_F(ShippedContentTest, EveryClubHasDrillsForEveryPositionAndTrainersGetDearer) {
    ForEach<RoutineTrainConfig>([](const auto& drill) {
        EXPECT_FALSE(drill.GetAbilitys().empty());
        for (const int ability : drill.GetAbilitys()) EXPECT_TRUE(FindConfig<AbilityConfig>(ability));
    });
    ForEach<ClubRoutineTrainConfig>([](const auto& plan) {
        for (const auto& drill : plan.GetRoutineTrainIdList()) {
            EXPECT_TRUE(FindConfig<RoutineTrainConfig>(drill.id) && drill.level <= ROUTINE_TRAIN_LEVEL_MAX);
        }
    });
    ForEach<ClubConfig>([](const auto& club) {
        for (int position = 1; position <= Positions; ++position) {
            EXPECT_TRUE(Finders<ClubRoutineTrainConfigTable>().GetConfigByTypeAndPosition(club.type, position));
        }
    });

    // Counts on across both types, so with three trainers each, POWER holds ids 1 to 3 and SKILL 4
    // to 6. The order of each list matters too, as the cost check compares neighbours in it.
    int id = 0;
    for (const int type : {PTType::POWER, PTType::SKILL}) {
        const auto trainers = Finders<PersonalTrainerConfigTable>().GetTrainerListByType(type);
        EXPECT_EQ(trainers.size(), 3u);
        for (const auto trainer : trainers) EXPECT_EQ(trainer->id, ++id);
        EXPECT_TRUE(std::ranges::is_sorted(trainers, {}, [](auto trainer) { return trainer->weekCost; }));
    }
}

TEST_F(ShippedContentTest, SkillsCanBeReachedByThePositionsThatOwnThem) {
    std::set<int> positionsWithAFirstSkill;
    std::size_t free = 0;
    ForEach<SkillTrainConfig>([&](const auto& skill) {
        EXPECT_TRUE(FindConfig<AbilityConfig>(skill.abilitys) && skill.trainTime > 0);
        EXPECT_TRUE(skill.needDiamond.empty() || skill.needDiamond.starts_with("0:"));
        free += skill.GetDiamond() == 0;
        for (const auto& position : AllConfigs<PositionConfig>()) {
            const auto& owned = position.GetInitAbilitys();
            if (std::ranges::count(owned, skill.abilitys) == 0) continue;
            // A skill can be a position's first if it costs no diamonds and asks for no ability
            // above level 1. A single requirement at level 2 is enough to close it. In the end
            // each position needs at least one open skill.
            bool isOpen = skill.GetDiamond() == 0;
            for (const auto& [ability, level] : skill.GetRequires()) {
                EXPECT_THAT(owned, Contains(ability));
                isOpen = isOpen && level <= 1;
            }
            if (isOpen) positionsWithAFirstSkill.insert(position.id);
        }
    });
    EXPECT_GE(AllConfigs<SkillTrainConfig>().size(), 30u);
    EXPECT_GT(2 * free, AllConfigs<SkillTrainConfig>().size());
    EXPECT_EQ(positionsWithAFirstSkill.size(), Positions);
}

TEST_F(ShippedContentTest, EveryFinishLeadsToATargetThatCanBeMet) {
    const auto& targets = TableOf<ClubTargetConfig>();
    // Top league targets are looked up by TargetId, which is separate from the row's own id, and
    // the range takes in each value between the two named ones.
    for (int id = MLBCubTarget::MLB_ENTER_TOP8; id <= MLBCubTarget::MLB_DEFEND_FINAL_WORLD_CHAMPION; ++id) {
        EXPECT_TRUE(targets.FirstWhere([&](const auto& row) { return row.TargetId == id; })) << id;
    }
    ForEach<ClubConfig>([&](const auto& club) {
        if (club.league == LEAGUE_MLB) return;
        for (int rank = 1; rank <= LadderClubs; ++rank) {
            // Takes the first row for the club's grade and its league's level whose rank span,
            // both ends included, holds this rank. A span of 5 to 8 covers ranks 5, 6, 7 and 8.
            // Rows with IsUpgrade above NOT_CHANGE are passed over.
            const auto target = targets.FirstWhere([&](const auto& row) {
                return row.ClubGrade == club.Grade && row.LeagueLevel == FindConfig<LeagueConfig>(club.league)->Level &&
                       row.IsUpgrade <= ClubTargetIsUpgrade::NOT_CHANGE && row.LastRankMin <= rank &&
                       rank <= row.LastRankMax;
            });
            ASSERT_TRUE(target) << rank;
            EXPECT_GE(target->GetTargetRank(rank), 1);
            EXPECT_THAT(Placeholders(target->GetTargetContent(rank)), IsEmpty());
        }
    });
}

TEST_F(ShippedContentTest, LifeEventsCoverEveryAgeAndOfferAChoice) {
    EXPECT_GE(AllConfigs<GameEventUserConfig>().size(), 60u);
    // Event ranges may overlap, but each age needs at least one PUBLIC event whose range, ends
    // included, contains it. Events of other libraries don't count.
    for (int age = USER_BEGIN_AGE; age <= LastAge; ++age) {
        EXPECT_TRUE(TableOf<GameEventUserConfig>().FirstWhere([&](const auto& event) {
            return event.Library == UserGameEventLibrary::PUBLIC && event.MINAge <= age && age <= event.MAXAge;
        })) << age;
    }
    ForEach<GameEventUserConfig>([](const auto& event) {
        EXPECT_THAT(Finders<GameEventUserChooseConfigTable>().GetChooseList(event.id).size(), testing::AnyOf(2u, 3u));
    });
    EXPECT_TRUE(FindConfig<GameEventUserChooseConfig>(2081)) << "achievement 106003 waits for this choice";
}

// The types of the items in a cost or a reward, each of which the game must know.
std::set<int> ItemTypes(const std::string& cell) {
    // A choice without a cost or reward can't leave the cell empty. It has to write an EMPTY_THING
    // item, whose amount must not be above 0.
    EXPECT_FALSE(cell.empty());
    std::set<int> types;
    for (const auto& [type, amount] : PackedCell::Pairs(cell)) {
        // Types up to CLUB_GOOD_FEELING are accepted as they are. Anything higher must be an
        // ability's id added to ABILITY_EXP_BEGIN, so subtracting that base has to give a known
        // ability.
        EXPECT_TRUE(type <= ThingType::CLUB_GOOD_FEELING ||
                    FindConfig<AbilityConfig>(type - ThingType::ABILITY_EXP_BEGIN))
            << cell;
        EXPECT_EQ(amount > 0, type != ThingType::EMPTY_THING) << cell;
        types.insert(type);
    }
    return types;
}

TEST_F(ShippedContentTest, ChoicesGiveWhatTheirMessagesTell) {
    using namespace ThingType;
    ForEach<GameEventUserChooseConfig>([](const auto& choice) {
        EXPECT_TRUE(FindConfig<GameEventUserConfig>(choice.gameEventId));
        const auto cost = ItemTypes(choice.cost);
        const auto reward = ItemTypes(choice.reward);
        // The set is sorted, so its last element is the highest type in the cost. If that one lies
        // below ABILITY_EXP_BEGIN, no item takes an ability's experience.
        EXPECT_TRUE(!cost.contains(RAND_ABILITY_EXP) && *cost.rbegin() < ABILITY_EXP_BEGIN)
            << "experience can't be taken";

        // Collects the placeholders that this choice can fill. For example, energy needs an HP
        // item in the reward, and cost_money a money or salary item in the cost. A message may
        // leave out what could be filled, but may not ask for more.
        Names fillable;
        if (reward.contains(HP_ABSOLUTE) || reward.contains(HP_RATIO)) fillable.insert("energy");
        if (reward.contains(MONEY_ABSOLUTE) || reward.contains(SALARY_RATIO)) fillable.insert("add_money");
        if (cost.contains(MONEY_ABSOLUTE) || cost.contains(SALARY_RATIO)) fillable.insert("cost_money");
        if (reward.contains(RAND_ABILITY_EXP)) fillable.insert("ability");
        EXPECT_FALSE(choice.message().empty());
        EXPECT_LE(Placeholders(choice.message()).size(), 1u);
        EXPECT_THAT(Placeholders(choice.message()), IsSubsetOf(fillable));
    });
}

TEST_F(ShippedContentTest, EveryMatchAndSigningHasAMessage) {
    using namespace BattleMessageTriggerType;
    const auto& battle = Finders<BattleMessageConfigTable>();
    for (const int result : {BattleResultType::WIN, BattleResultType::LOSE}) {
        for (int runs = 1; runs <= 21; ++runs) EXPECT_TRUE(battle.GetRandConfig(GOAL, result, runs)) << runs;
        for (const int rating : {4, 5, 6, 8, 9, 10}) EXPECT_TRUE(battle.GetRandConfig(SCORE, result, rating)) << rating;
        EXPECT_TRUE(battle.GetRandConfig(MVP, result, 1));
    }
    ForEach<BattleMessageConfig>([](const auto& row) {
        // Any row may use name and club. The trigger type decides what else gets filled, so
        // {score} in a GOAL row fails.
        Names filled{"name", "club"};
        if (row.TriggerType == GOAL) filled.insert({"goal_type", "N"});
        if (row.TriggerType == SCORE) filled.insert("score");
        EXPECT_THAT(Placeholders(row.Lang()), IsSubsetOf(filled));
    });

    for (const int trigger : {ContractMessageTriggerType::AGREE_CONTRACT, ContractMessageTriggerType::RENEW_CONTRACT}) {
        for (int rank = CLUB_RANK_INIT; rank <= 30; ++rank) {
            // A ladder league has 20 ranks, so beyond that only the lookup with 2 as its last
            // argument must succeed. At rank 21 the left side is already true and the first lookup
            // is not made.
            EXPECT_TRUE(rank > LadderClubs || Finders<ContractMessageConfigTable>().GetRandConfig(trigger, rank, 1))
                << rank;
            EXPECT_TRUE(Finders<ContractMessageConfigTable>().GetRandConfig(trigger, rank, 2)) << rank;
        }
    }
    ForEach<ContractMessageConfig>([](const auto& row) {
        EXPECT_THAT(Placeholders(row.Lang()), IsSubsetOf({"name", "club"}));
    });
}

TEST_F(ShippedContentTest, EveryLeagueHasItsHonorsAndEveryHonorPays) {
    for (const int id : {HonorId::MVP, HonorId::MLB_DIVISION_CHAMPION, HonorId::MLB_AL_NL_CHAMPION})
        ExpectRows<HonorConfig>(id, id);
    for (const int first : {HonorId::LEAGUE_MVP_BEGAN, HonorId::S_LEAGUE_CHAMPION_BEGIN}) {
        // A season's search for its honor stops at the first gap.
        std::set<int> leagues;
        // Follows the ids from first until one is missing, six at most, and notes the league in
        // each row's Param. If the third of five rows were missing, the leagues of the last two
        // would not be reached, and the check below would fail for them.
        for (int id = first; id < first + 6 && FindConfig<HonorConfig>(id); ++id)
            leagues.insert(FindConfig<HonorConfig>(id)->Param);
        ForEach<LeagueConfig>([&](const auto& league) { EXPECT_THAT(leagues, Contains(league.id)) << first; });
    }
    ForEach<HonorConfig>([](const auto& honor) {
        EXPECT_TRUE(honor.Diamond > 0 && honor.DiamondDailyMax > 0 && honor.DiamondTotalMax > 0);
        EXPECT_THAT(honor.title, testing::MatchesRegex("[A-Za-z0-9_ .-]+"))
            << "it is part of the wallet's operation id";
    });
    ForEach<WorldHonorConfig>([](const auto& award) {
        EXPECT_TRUE(FindConfig<HonorConfig>(award.HonorId));
        EXPECT_LT(award.NoticeTime, award.RewardTime);
        for (const auto& [player, weight] : PackedCell::Pairs(award.Candidates))
            EXPECT_TRUE(FindConfig<PlayerConfig>(player));
    });
}

TEST_F(ShippedContentTest, AchievementsNameTheirRules) {
    ForEach<AchievementConfig>([](const auto& achievement) {
        EXPECT_TRUE(AchievementLogic::HasRule(achievement.script)) << achievement.script;
        // An id contains its type and model: achievement 106003 has type 106003 / 1000 = 106 and
        // model 106 / 100 = 1, with the remainders cut off.
        EXPECT_EQ(achievement.type, achievement.id / 1000);
        EXPECT_EQ(achievement.model, achievement.type / 100);
        EXPECT_TRUE(achievement.target > 0 && !achievement.Name().empty());
        EXPECT_THAT(Placeholders(achievement.Des()), IsEmpty());
    });
}

TEST_F(ShippedContentTest, CountriesAndNames) {
    EXPECT_TRUE(FindConfig<CountryConfig>(1));
    EXPECT_EQ(FindConfig<CountryCodeConfig>(CountryCodeConst::Holand)->Name(),
              FindConfig<CountryConfig>(CountryType::Holand)->name());
    ForEach<CountryConfig>([](const auto& country) {
        EXPECT_FALSE(FindConfig<CountryCodeConfig>(country.id));
        for (const int code : country.GetCodes()) EXPECT_TRUE(FindConfig<CountryCodeConfig>(code));
    });
    ForEach<CountryCodeConfig>(
        [](const auto& code) { EXPECT_THAT(code.TwoCode + code.ThreeCode, testing::MatchesRegex("[A-Z]{5}")); });

    // lastName holds the whole name in these tables, so a space must separate its parts.
    const auto isWholeName = [](const NameRow& row) { EXPECT_THAT(row.lastName, HasSubstr(" ")); };
    ForEach<NameENConfig>(isWholeName);
    ForEach<ClubNameENConfig>(isWholeName);
    EXPECT_GE(AllConfigs<NameENConfig>().size(), 1000u);
}

TEST_F(ShippedContentTest, EverySpriteThatARowNamesExists) {
    const auto expectSprite = [](const char* folder, const std::string& name) {
        EXPECT_TRUE(engine::Resources::Find(folder + name + ".svg")) << folder << name;
    };
    ForEach<ClubConfig>([&](const auto& club) { expectSprite(ResPath::CLUB_ICON, club.icon); });
    ForEach<SkillTrainConfig>([&](const auto& skill) { expectSprite(ResPath::SKILL_ICON, skill.icon); });
    ForEach<GameEventUserConfig>([&](const auto& event) { expectSprite(ResPath::GAME_EVENT_ICON, event.Icon); });
    ForEach<AchievementConfig>([&](const auto& row) { expectSprite(ResPath::ACHIEVEMENT_ICON, row.icon); });
    ForEach<PersonalTrainerConfig>([&](const auto& trainer) {
        expectSprite(ResPath::TRAINER_ICON, trainer.icon);
        expectSprite(ResPath::TRAINER_BACKGROUND, trainer.iconBack);
    });
    ForEach<HonorConfig>([&](const auto& honor) {
        expectSprite(ResPath::HONOR_ICON, honor.GainIcon);
        expectSprite(ResPath::HONOR_ICON, honor.TitleIcon);
    });
    // A plain loop, unlike ForEach, so this table may be empty.
    for (const auto& background : AllConfigs<LoadingBGConfig>()) expectSprite("Sprites/Loading/", background.BG);
}

TEST_F(ShippedContentTest, EveryTextIdHasAText) {
    // An enumeration can't list its members, so they are read from its header.
    const auto header = engine::Files::Read(ConfigFolder() / "../../src/game/config/LangID.h").value();
    // Matches members such as "Name = 3040,": group 1 is the name, group 2 the number. A value of
    // 0 is skipped, and a member without an explicit number or without a comma after it isn't
    // seen.
    const std::regex member(R"((\w+) = ([1-9]\d*),)");
    int members = 0;
    for (std::sregex_iterator match(header.begin(), header.end(), member), end; match != end; ++match, ++members) {
        EXPECT_NE(Lang::Get(std::stoi(match->str(2))), "") << match->str(1);
    }
    // If the layout of the header changed, the pattern might match nothing and the loop would pass
    // without a check. The minimum count guards against that.
    EXPECT_GT(members, 200);
}

TEST_F(ShippedContentTest, TextsHoldThePlaceholdersThatTheirUsersFill) {
    const std::pair<std::vector<int>, Names> uses[]{
        {{1001, 1002, 1003, 1020, 1021, 1022, 1023, 1026, 1027, 1085, 3001, 3002, 3176}, {"ClubName"}},
        {{1013}, {"ClubName", "LeagueName"}},
        {{1014, 1015, 1016, 1017}, {"ClubName", "LeagueName", "Count"}},
        {{1018, 1019}, {"WinClubName", "WinGoal", "LoseClubName", "LoseGoal", "LeagueName"}},
        {{1028, 1029}, {"abilitys"}},
        {{1030}, {"Time"}},
        {{1032}, {"PTName"}},
        {{1036}, {"username"}},
        {{3020}, {"HonorName"}},
        {{3021}, {"Abilitys", "AbilityKing"}},
        {{3022}, {"HonorName", "Year"}},
        {{3023}, {"EndTime"}},
        {{3024}, {"Ability", "GetExp"}},
        {{3025, 9024}, {"Abilitys"}},
        {{3026, 3027}, {"LeagueName"}},
        {{3120, 3231, 10007, 10008}, {"Count"}},
        {{3122}, {"Rank"}},
        {{3159}, {"Position"}},
        {{3172}, {"UserSalary"}},
        {{3186}, {"LeagueShortName", "RoundName"}},
        {{3187}, {"LeagueShortName", "Rank"}},
        {{3188}, {"Round"}},
        {{3190}, {"AbilityName", "Level"}},
        {{3219}, {"Target"}},
        {{3226}, {"Diamond"}},
        {{3228, 3230}, {"Diamond", "Medicine"}},
        {{3232}, {"Medicine"}},
        {{3271}, {"Name", "Count"}},
        {{3273}, {"Email"}},
        {{4010}, {"ErrorCode"}},
        {{5011}, {"AchievementName"}},
        {{5204, 5205}, {"ThirdApp"}},
        {{5287}, {"Count", "File"}},
        {{5288}, {"Count"}},
        {{9002, 9021}, {"UserName"}},
        {{9026}, {"AbilityKing"}},
        {{9921, 9922, 9923, 9924}, {"PlayerName", "RetireYear"}},
        {{9925}, {"PlayerName"}},
        {{10003}, {"Year"}},
    };
    std::map<int, Names> filled;
    for (const auto& [ids, names] : uses) {
        for (const int id : ids) filled[id] = names;
    }
    ForEach<LangConfig>([&](const auto& text) {
        // Looking up an id that isn't listed above gives an empty set, so any placeholder in such
        // a text fails.
        EXPECT_THAT(Placeholders(text.Lang()), IsSubsetOf(filled[text.id]));
        // Only the first of two alike is filled.
        EXPECT_EQ(EachPlaceholder(text.Lang()).size(), Placeholders(text.Lang()).size()) << text.Lang();
    });
}

bool HasEastAsianLetters(const std::string& text) {
    // Decoded first, because the ranges are Unicode code points and not bytes. They take in
    // Chinese characters, Japanese kana, Korean syllables, and East Asian punctuation with the
    // full-width forms: 鹰 is 0x9E70 and lies in the second range.
    return std::ranges::any_of(Strings::Decode(text), [](char32_t letter) {
        return (letter >= 0x3000 && letter <= 0x30FF) || (letter >= 0x4E00 && letter <= 0x9FFF) ||
               (letter >= 0xAC00 && letter <= 0xD7AF) || (letter >= 0xFF00 && letter <= 0xFFEF);
    });
}

TEST_F(ShippedContentTest, EveryTableTextReadsAsItIsShown) {
    // These are checked above, each against the row that decides what fills it.
    const Names checkedByRow{"cfg_lang.lang", "cfg_battlemessage.lang", "cfg_contractmessage.lang",
                             "cfg_gameeventuserchoose.message", "cfg_achievement.des"};
    const std::map<std::string, Names> filled{
        {"cfg_clubtarget.targetcontent", {"rank"}}, {"cfg_clubtarget.dialogue1", {"name"}},
        {"cfg_clubtarget.dialogue2", {"name"}},     {"cfg_honor.congratulationsmsg", {"Name"}},
        {"cfg_worldmessage.content", {"username"}},
    };
    // The names for the Chinese edition, and each language's own name for itself.
    const Names eastAsian{"cfg_name", "cfg_club_name", "cfg_support_lang"};
    const std::regex language("_[a-z]{2}$");
    for (const auto& file : std::filesystem::recursive_directory_iterator(ConfigFolder())) {
        if (file.path().extension() != ".csv") continue;
        const std::string table = Strings::ToLower(file.path().stem().string());
        const auto text = engine::Files::Read(file).value();
        const auto lines = Narvo::CsvGrammar::Lines(text);
        // A localized column is named for its language, as "des_en".
        std::vector<std::string> keys;
        // keys[i] names the column of cells[i], with the language ending cut off: des_cn and
        // des_en of cfg_achievement both become cfg_achievement.des, so one entry in the sets
        // above covers both languages.
        for (const auto& column : Narvo::CSVService::parseLine2(Strings::ToLower(lines.at(0))))
            keys.push_back(table + "." + std::regex_replace(column, language, ""));
        for (const auto line : lines | std::views::drop(1)) {
            const auto cells = Narvo::CSVService::parseLine2(line);
            // Stops at the shorter of the two, so a line with surplus cells can't run past the
            // keys. The cell count itself is checked in
            // FilesArePlainAndNameExactlyTheColumnsOfARow.
            for (std::size_t column = 0; column < std::min(cells.size(), keys.size()); ++column) {
                const std::string& cell = cells[column];
                EXPECT_TRUE(eastAsian.contains(table) || !HasEastAsianLetters(cell)) << keys[column] << ": " << line;
                // Only the language table turns the two characters into a line break.
                EXPECT_TRUE(table == "cfg_lang" || !Strings::Contains(cell, "\\n")) << keys[column] << ": " << line;
                if (!Strings::Contains(cell, "{") || checkedByRow.contains(keys[column])) continue;
                const auto found = filled.find(keys[column]);
                EXPECT_THAT(Placeholders(cell), IsSubsetOf(found == filled.end() ? Names{} : found->second))
                    << keys[column] << ": " << line;
            }
        }
    }
}

TEST_F(ShippedContentTest, TextsThatTheCodeDependsOn) {
    EXPECT_EQ(Lang::Get(LangID::None), "None");
    EXPECT_EQ(StringUtil::MoneyToString(250'000), "250K");
    // Only the year is checked, which leaves the template free to arrange the rest. The time lies
    // well inside 2023, so no time zone can move it to another year.
    EXPECT_THAT(TimeStamp::GetUnixTimeString(1680278400, Lang::Get(LangID::TimeTemplate)), HasSubstr("2023"));
    for (const int warning : {LangID::UnbindLastTip, LangID::LogoutTip}) {
        EXPECT_THAT(Lang::Get(warning), testing::ContainsRegex("every save.* will be deleted"));
    }
    // Written straight after a number or a name, so they bring their own separator.
    for (const int suffix : {LangID::YearOld, LangID::SeasonTitle, LangID::CountName, LangID::SuspensionUnit,
                             LangID::EveryWeek, LangID::SeasonEndTitle, LangID::SeasonClubEndTitle, LangID::CHANG}) {
        // The whole text has to match: it begins with a space, a slash or a hyphen and doesn't end
        // in a space. " years" passes, while "years" and " years " fail.
        EXPECT_THAT(Lang::Get(suffix), testing::MatchesRegex("[ /-].*[^ ]")) << suffix;
    }
    // A text that ends in dots ends its tutorial box, and these have another after them.
    for (const int id : {9002, 9006, 9008, 9011, 9014, 9017, 9018, 9020})
        EXPECT_FALSE(Lang::Get(id).ends_with("...")) << id;
}

}  // namespace
