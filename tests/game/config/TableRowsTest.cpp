/*
 * Loads small CSV tables, or fills single rows by hand, and checks what the row and table methods
 * derive from them: unpacked lists, computed scores and prices, filled messages, random draws and
 * lookups. Cells use packed text such as "1:2|3:4", which the row methods split on demand. Random
 * draws go through Outcomes, which turns many draws into a sorted set, so a test can name exactly
 * which results are possible.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/career/player/AbilityMin.h"
#include "game/config/AllTables.h"
#include "game/config/ConfigTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using TableRowsTest = ConfigTest;

// The different results of many draws.
template <class Draw>
auto Outcomes(Draw draw) {
    // The set drops repeats and sorts, so callers can compare with ElementsAre in ascending order.
    // With two equally likely results, the chance that 200 draws miss one is about 2 in 2^200.
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

TEST_F(TableRowsTest, FixturesAreNumberedWithinTheirRound) {
    RoundBattleRuleConfig rule;
    rule.battles = "1:2|3:4";

    // A battle number is the round times 100 plus the place in the cell, counted from 1: 305 * 100
    // + 2 = 30502.
    EXPECT_THAT(rule.GetBattles(305), ElementsAre(FieldsAre(30501, 1, 2), FieldsAre(30502, 3, 4)));
    // The third argument comes before the second in the number: 7, 3, 2, then fixture 02.
    EXPECT_EQ(rule.GetCLGroupBattles(7, 2, 3).back().battleID, 73202);
}

TEST_F(TableRowsTest, EmptyPackedCellsAreEmptyLists) {
    EXPECT_THAT(RoundBattleRuleConfig().GetBattles(1), IsEmpty());
    EXPECT_THAT(SkillTrainConfig().GetRequires(), IsEmpty());
    EXPECT_THAT(RoutineTrainConfig().GetAbilitys(), IsEmpty());
    EXPECT_THAT(GameEventUserChooseConfig().GetCostList(), IsEmpty());
    EXPECT_THAT(GameEventUserChooseConfig().GetRewardList(), IsEmpty());
    EXPECT_EQ(WorldHonorConfig().GetCandidateOne(), 0);
}

TEST_F(TableRowsTest, AMalformedPackedCellFailsEveryTime) {
    // A repeated position, as in "1:2|1:3", is an error here just like a missing half, a letter or
    // a trailing bar.
    for (const char* cell : {"1:2|3", "1:2|x:4", "1:2|1:3", "1:2|"}) {
        FormationConfig formation;
        formation.Formation = cell;
        EXPECT_ANY_THROW(formation.GetFormation()) << cell;
        // The second call matters: a first parse that failed midway must not leave a partial list
        // behind for later calls to return as if it were good.
        EXPECT_ANY_THROW(formation.GetFormation()) << cell;
    }
    for (const char* cell : {"1:2|3", "1:2|x:4", "1:2|"}) {
        RoundBattleRuleConfig rule;
        rule.battles = cell;
        EXPECT_ANY_THROW(rule.GetBattles(1)) << cell;
        EXPECT_ANY_THROW(rule.GetBattles(1)) << cell;
    }
}

TEST_F(TableRowsTest, AFormationLeavesOutEmptyPositions) {
    FormationConfig formation;
    formation.Formation = "8:1|9:0|2:2";

    // The pairs keep the order of the cell, 8 before 2, rather than being sorted by position.
    // Position 9 has count 0, so it is dropped, and asking for its count still gives 0 instead of
    // failing.
    EXPECT_THAT(formation.GetFormation(), ElementsAre(Pair(8, 1), Pair(2, 2)));
    EXPECT_EQ(formation.GetPositionCount(9), 0);
    EXPECT_EQ(formation.GetPositionCount(2), 2);
}

TEST_F(TableRowsTest, APlayersAbilitiesFollowThePosition) {
    // GetAbilitys looks up the player's position in this table, so it has to be loaded as well.
    // Player 2 has position 9, which has no row here, and gets an empty list.
    LoadCsv<PositionConfigTable>("id,initAbility\n1,3|1\n");
    const auto& players = LoadCsv<PlayerConfigTable>("id,position,abilitys\n1,1,40|55|60\n2,9,40\n");
    const auto& all = players.GetConfigByID(1)->GetAllAbilitys();

    // Abilities are numbered from 1 by their place in the cell. GetAbilitys then picks those that
    // the position names, in the position's order: "3|1" gives 60 before 40.
    EXPECT_THAT(all, ElementsAre(Pair(1, 40), Pair(2, 55), Pair(3, 60)));
    EXPECT_THAT(players.GetConfigByID(1)->GetAbilitys(), ElementsAre(Pair(3, 60), Pair(1, 40)));
    EXPECT_THAT(players.GetConfigByID(2)->GetAbilitys(), IsEmpty());
    EXPECT_EQ(PlayerConfig::GetAbilityScoreByPosition(1, all), 52);
    EXPECT_EQ(PlayerConfig::GetTotalAbilityScore({{1, 200}, {2, 170}}), 12);
}

TEST_F(TableRowsTest, AttributesAreFactorTimesLevel) {
    const auto& table = LoadCsv<AbilityConfigTable>("id,atk,def,speed,power,strength,technique\n1,3,1,2,6,8,10\n");
    std::vector<float> byType;
    // Types 1 to 6 follow the columns from atk to technique, for example 3 * 2.5 = 7.5 for type 1.
    // Type 7 gives 10, which no single column yields, and 0 and 8 lie outside the range and give
    // 0. These products are exact in binary, so comparing floats for equality is sound.
    for (int type = 0; type <= 8; ++type) byType.push_back(table.GetConfigByID(1)->GetAttribute(type, 2.5f));

    EXPECT_THAT(byType, ElementsAre(0, 7.5f, 2.5f, 5, 15, 20, 25, 10, 0));
}

TEST_F(TableRowsTest, SkillsReadTheirRequirementsAndPrice) {
    // The price is read from the second half of a pair, and the space in "0: 30" is accepted. A
    // bare "30" is no pair and costs 0, the same as an empty cell.
    const auto& skills = LoadCsv<SkillTrainConfigTable>("id,requires,needDiamond\n1,4:10|2:5,0: 30\n2,,30\n3,,\n");

    EXPECT_THAT(skills.GetConfigByID(1)->GetRequires(), ElementsAre(Pair(4, 10), Pair(2, 5)));
    EXPECT_EQ(skills.GetConfigByID(1)->GetDiamond(), 30);
    EXPECT_EQ(skills.GetConfigByID(2)->GetDiamond(), 0);
    EXPECT_EQ(skills.GetConfigByID(3)->GetDiamond(), 0);
}

TEST_F(TableRowsTest, TargetsAreFixedOrRelative) {
    const auto& targets = LoadCsv<ClubTargetConfigTable>(
        "id,TargetType,TargetMinRank,Param,TargetContent\n1,1,4,-2,Top {rank}\n2,2,4,-2,{rank} or {rank}\n");

    // Type 1 ignores both the given rank and Param, and its text keeps the placeholder. Type 2
    // adds Param to the given rank, 5 - 2 = 3, and fills each {rank} in the text.
    EXPECT_EQ(targets.GetConfigByID(1)->GetTargetRank(9), 4);
    EXPECT_EQ(targets.GetConfigByID(1)->GetTargetContent(9), "Top {rank}");
    EXPECT_EQ(targets.GetConfigByID(2)->GetTargetContent(5), "3 or 3");
}

TEST_F(TableRowsTest, AChoicesMessageFillsOneKindOfPlaceholder) {
    LoadCsv<LangConfigTable>("id,Lang\n3095,Money\n3098,Stamina\n");
    const auto& choices = LoadCsv<GameEventUserChooseConfigTable>(
        "id,cost,reward,message\n"
        "1,0:0,1:500|3:20,{add_money} {energy} {energy}\n"
        "2,3:5|1:70,1:500,Paid {cost_money}\n"
        "3,0:0,0:0,Got {add_money}\n"
        "4,0:0,3:20,0\n");

    // Row 1 rewards both kind 1 and kind 3, but only {energy} is filled, in both places, and
    // {add_money} stays as written. In row 2 the cost is found by its kind, 1:70, although it
    // stands second. Row 3 has no reward, so its placeholder becomes empty, and a message of "0"
    // counts as none.
    EXPECT_EQ(choices.GetConfigByID(1)->GetMessage(), "{add_money} 20 20");
    EXPECT_EQ(choices.GetConfigByID(2)->GetMessage(), "Paid 70");
    EXPECT_EQ(choices.GetConfigByID(3)->GetMessage(), "Got ");
    EXPECT_EQ(choices.GetConfigByID(4)->GetMessage(), "");
}

TEST_F(TableRowsTest, MessagesAreDrawnAmongTheRowsThatFit) {
    const auto& battle = LoadCsv<BattleMessageConfigTable>(
        "id,TriggerType,BattleResultType,MinCount,MaxCount\n1,1,1,3,3\n2,1,99,1,9\n3,1,-1,1,9\n4,2,1,1,9\n5,1,1,4,9\n");
    const auto& contract = LoadCsv<ContractMessageConfigTable>(
        "id,TriggerType,LeagType,MinCount,MaxCount\n1,1,1,-1,3\n2,1,2,-1,3\n3,2,1,-1,3\n4,1,1,4,9\n");

    // Row 2 fits because a result type of 99 matches here, while -1 in row 3 does not. Row 1 shows
    // that both count limits are inclusive, and row 5 starts only at 4.
    EXPECT_THAT(Outcomes([&] { return battle.GetRandConfig(1, 1, 3)->id; }), ElementsAre(1, 2));
    EXPECT_FALSE(battle.GetRandConfig(1, 1, 10));
    // The count is the second argument and the league type the third: -1 lies on the lower limit
    // of row 1, while row 2 is of league type 2.
    EXPECT_THAT(Outcomes([&] { return contract.GetRandConfig(1, -1, 1)->id; }), ElementsAre(1));
}

TEST_F(TableRowsTest, NamesAreDrawnFromTheUsableCells) {
    const auto text = "id,firstName,lastName\n1,A,x\n2,0,y\n3,,0\n";
    const auto& twoParts = LoadCsv<NameConfigTable>(text);
    const auto& whole = LoadCsv<NameENConfigTable>(text);

    // Cells that are empty or "0" are skipped one by one, not with their row: "Ay" joins the first
    // name of row 1 with the last name of row 2. The whole-name table uses lastName alone.
    EXPECT_THAT(Outcomes([&] { return twoParts.GetRandName(); }), ElementsAre("Ax", "Ay"));
    EXPECT_THAT(Outcomes([&] { return whole.GetRandName(); }), ElementsAre("x", "y"));
    EXPECT_EQ(LoadCsv<ClubNameConfigTable>("id,firstName,lastName\n1,0,\n").GetRandName(), "");
    EXPECT_EQ(LoadCsv<ClubNameENConfigTable>("id,firstName,lastName\n").GetRandName(), "");
}

TEST_F(TableRowsTest, CandidatesWithoutWeightAreNeverDrawn) {
    WorldHonorConfig honor;
    honor.Candidates = "7:5|8:0|9:5";

    // Asking for 3 yields just the two candidates with weight. The repeated call shows that
    // drawing does not use up the candidates.
    EXPECT_THAT(honor.GetCandidatesX(3), UnorderedElementsAre(7, 9));
    EXPECT_THAT(honor.GetCandidatesX(3), UnorderedElementsAre(7, 9));
}

TEST_F(TableRowsTest, FindersAnswerTheirDefaultsForAMiss) {
    const auto& codes = LoadCsv<CountryCodeConfigTable>("id,TwoCode\n5,US\n6,US\n");
    const auto& teams = LoadCsv<WorldCupNationalTeamConfigTable>("id,country,weight26\n9,2,40\n");

    // Of two rows with the same code the first wins, and case counts. The miss value differs by
    // finder: 0 for a country code, -1 for a team, and 1 for a weight.
    EXPECT_EQ(codes.GetCountryCodeId("US"), 5);
    EXPECT_EQ(codes.GetCountryCodeId("us"), 0);
    EXPECT_EQ(teams.GetTeamIdByCountry(2), 9);
    EXPECT_EQ(teams.GetTeamIdByCountry(3), -1);
    EXPECT_EQ(teams.GetConfigByID(9)->GetWeight(26), 40);
    EXPECT_EQ(teams.GetConfigByID(9)->GetWeight(27), 1);
}

}  // namespace
