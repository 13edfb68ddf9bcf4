/*
 * Tests the player's own record and his abilities: fans and prestige, age, fitness to play, cards,
 * injuries, stored values and experience. The tests write fields of the model directly to reach a
 * limit, then compare the result on both sides of it. The model takes its attributes from the
 * ability levels and reduces them by age, so a change to either shows in both. Loading and packing
 * are checked as a pair, as are the levels that come back after a save.
 */
#include "game/career/player/UserModel.h"

#include <limits>
#include <set>

#include "engine/Field.h"
#include "game/career/ModelTest.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/tables/AbilityConfig.h"
#include "game/config/tables/AbilityLevelConfig.h"
#include "game/config/tables/UserPrestigeConfig.h"

namespace {

using UserModelTest = ModelTest;
using UserAbilityTest = ModelTest;

TEST_F(UserModelTest, PrestigeRisesAloudStrictlyInsideABandAndFallsSilently) {
    const int border = FindConfig<UserPrestigeConfig>(1)->totalFans;
    // Reaching the border exactly is not enough; the next fan lifts the player into the band.
    EXPECT_TRUE(Posted("PrestigeUp", [&] { Model().AddFans(border); }).empty());
    EXPECT_EQ(Posted("PrestigeUp", [] { Model().AddFans(1); }).size(), 1u);
    EXPECT_EQ(Model().Prestige, 1);
    // Two fans fewer leave him one below the border: the prestige falls back without an event.
    EXPECT_TRUE(Posted("PrestigeUp", [] { Model().DelFans(2); }).empty());
    EXPECT_EQ(Model().Prestige, 0);
    // Removes more fans than he has, and the count stops at 0.
    Model().DelFans(2 * border);
    EXPECT_EQ(Model().Fans, 0);
}

TEST_F(UserModelTest, AgeCountsWholeYearsAndScalesTheAttributes) {
    const auto setAge = [](std::int64_t seconds) { Model().Birthday = GameTime::NowTime - seconds; };
    constexpr std::int64_t year = GameConst::YEAR;
    // The age does not go below 15. It changes only when the sixteenth year is complete, to the
    // second.
    setAge(year);
    EXPECT_EQ(Model().GetAge(), 15);
    setAge(16 * year - 1);
    EXPECT_EQ(Model().GetAge(), 15);
    setAge(16 * year);
    EXPECT_EQ(Model().GetAge(), 16);

    Abilities().DevUpAbilityToLevel(0, 84);
    // Attack is the sum of level times factor over the abilities, reduced by age. With every level
    // at 84 the factors can be added up first.
    int factors = 0;
    for (const auto& ability : Abilities().GetAbilityList()) factors += FindConfig<AbilityConfig>(ability.Id)->atk;
    EXPECT_NEAR(Model().GetAtk(), Model().GetAgeDiscount() * factors * 84, 1);
    // In a match the abilities count as level 80 here, although they stand at 84.
    EXPECT_NEAR(Model().GetBattleAtk(), Model().GetAgeDiscount() * factors * 80, 1);
    EXPECT_EQ(Model().GetAttributePercent(AttributeType::Atk), 1);

    setAge(99 * year);
    EXPECT_EQ(Model().GetAtk(), 0);
    EXPECT_EQ(Model().GetAttributePercent(AttributeType::Atk), 0);
}

// All four obstacles are set at once and then removed one by one, so each answer reveals the next
// check in the order.
TEST_F(UserModelTest, RefusalsComeInOrderOfMoodBanInjuryAndStamina) {
    const auto reason = [] { return Model().CanPlay(BattleType::LEAGUE); };
    Membership().ClubGoodFeeling = 0;
    Model().RedCardBanCount = 1;
    // The injury ends at the current second, which still counts; moving the clock by one heals
    // him.
    Injure(0);
    Model().HP = Model().GetBattleHPSpend() - 0.01;
    EXPECT_EQ(reason(), Reason::NotPlayGoodFeeling);
    // At 85 the mood no longer plays a part. A lower value would bring chance into the checks that
    // follow.
    Membership().ClubGoodFeeling = 85;
    EXPECT_EQ(reason(), Reason::NotPlayBan);
    Model().ClearBanState(BattleType::LEAGUE);
    EXPECT_EQ(reason(), Reason::NotPlayHurt);
    ++GameTime::NowTime;
    EXPECT_EQ(reason(), Reason::NotPlayHpNotEnough);
    Model().HP = Model().GetBattleHPSpend();
    EXPECT_EQ(reason(), 0);

    // One point lower he is left out at random, in about 40 percent of the matches: 800 of 2000.
    Membership().ClubGoodFeeling = 84;
    int benched = 0;
    for (int match = 0; match < 2000; ++match) benched += reason() != 0;
    EXPECT_NEAR(benched, 800, 80);
}

TEST_F(UserModelTest, TwoCardsAtOnceOrThreeInAllBanForOneMatch) {
    const auto bannedAfter = [](int cards, int battleType = BattleType::LEAGUE) {
        BattlePlayer player(Me().ShareModel());
        player.yellowCard = cards;
        Model().BattleSummary(battleType, BattleResultType::WIN, player);
        return Model().BeBan(BattleType::LEAGUE);
    };
    // Cards in this other type of match do not count towards a league ban.
    EXPECT_FALSE(bannedAfter(2, 7));
    EXPECT_TRUE(bannedAfter(2));
    // The ban is served in this match, and the two cards that caused it are used up. Otherwise
    // this one would already be the third.
    EXPECT_FALSE(bannedAfter(1));
    EXPECT_FALSE(bannedAfter(1));
    EXPECT_TRUE(bannedAfter(1));
    EXPECT_FALSE(bannedAfter(0));
}

TEST_F(UserModelTest, InjuriesLastWholeWeeksAndAreSlightForTheTired) {
    using Injuries = std::set<std::pair<int, std::int64_t>>;
    // Collects the different outcomes, type and length, of 200 injuries. The draws are many enough
    // for each of the five to appear.
    const auto sample = [] {
        Injuries seen;
        for (int i = 0; i < 200; ++i) {
            Model().SetHurt();
            seen.emplace(Model().InjuredType, Model().InjuredEndTime - GameTime::NowTime);
        }
        return seen;
    };
    EXPECT_EQ(sample(), (Injuries{{2, 2 * Week}, {2, 3 * Week}, {3, 4 * Week}, {3, 5 * Week}, {3, 6 * Week}}));
    Model().HP = 39;
    EXPECT_EQ(sample(), (Injuries{{2, 2 * Week}, {2, 3 * Week}}));
}

TEST_F(UserModelTest, EveryStoredValueComesBack) {
    // Lists numbers and optional texts by field name, so a mismatch shows which value was lost.
    // Fields of other types are left out.
    const auto describe = [](const UserSaveData& data) {
        std::string text;
        engine::ForEachField(data, [&]<class T>(std::string_view name, const T& value) {
            if constexpr (std::is_arithmetic_v<T>) text += fmt::format("{}={}\n", name, value);
            if constexpr (std::is_same_v<T, std::optional<std::string>>)
                text += fmt::format("{}={}\n", name, value.value_or(""));
        });
        return text;
    };
    UserSaveData data;
    int next = 100;
    engine::ForEachField(data, [&]<class T>(std::string_view name, T& value) {
        // bool has to be tested first because it is an arithmetic type too. A number would turn it
        // into true, which shows nothing if true is the default.
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            // Different numbers reveal two fields that were swapped, which equal ones would hide.
            value = ++next;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            value = name;
        }
    });
    data.A = 0;

    UserModel model;
    model.LoadData(data);
    EXPECT_EQ(describe(model.PackData()), describe(data));
}

TEST_F(UserModelTest, AnOldRecordGetsItsSourceNameAndCountryCode) {
    UserModel model;
    model.LoadData({.name = "Sam", .country = CountryType::Holand});
    EXPECT_EQ(model.SourceName, "Sam");
    EXPECT_EQ(model.Country(), CountryCodeConst::Holand);
}

TEST_F(UserAbilityTest, ExperienceFillsOneBandAfterAnother) {
    const auto ability = Abilities().GetAbility(1);
    const int firstBand = ability->GetUpExp();
    EXPECT_FALSE(Abilities().AddAbilityExp(1, firstBand - 1, false));
    // One point is missing in the first band, and the whole second band comes on top. A level
    // already reached needs 0.
    EXPECT_EQ(ability->GetUpToLevelExpTotal(3), 1 + FindConfig<AbilityLevelConfig>(2)->upExp);
    EXPECT_EQ(ability->GetUpToLevelExpTotal(1), 0);

    const auto events = Posted("AddAbility", [] {
        // A negative amount and an unknown ability are both refused without an event, so the one
        // event belongs to the last call.
        EXPECT_FALSE(Abilities().AddAbilityExp(1, -1, true));
        EXPECT_FALSE(Abilities().AddAbilityExp(999, 1, true));
        EXPECT_TRUE(Abilities().AddAbilityExp(1, 1, true));
    });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Get<int>(1), 2);
    EXPECT_EQ(events[0].Get<int>(2), 0);
}

TEST_F(UserAbilityTest, ExperienceBeyondTheTableStaysAtTheCapAfterLoading) {
    Abilities().AddAbilityExp(1, std::numeric_limits<int>::max(), false);
    // Adding to an ability that is already full must neither overflow nor leave experience beyond
    // the cap.
    Abilities().AddAbilityExp(1, 1000, false);
    Me().Save();
    Reload();
    EXPECT_EQ(Abilities().GetLevel(1), GameConst::ABILITY_MAX_LEVEL);
    EXPECT_EQ(Abilities().GetAbility(1)->CurExp, 0);
}

TEST_F(UserAbilityTest, ARebornPlayerStartsAtTheInheritedLevelsOfHisOwnAbilities) {
    Abilities().RebornInit({{1, 15}, {999, 9}});
    EXPECT_EQ(Abilities().GetLevel(1), 15);
    // The unknown ability 999 is dropped, and the other eleven start at level 1 each.
    EXPECT_EQ(Abilities().GetTotalAbilityLevel(), 15 + 11);
}

}  // namespace
