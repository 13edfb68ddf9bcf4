/*
 * Checks separate career rules that need no running career: how money is shown, what a rebirth
 * keeps, and how countries and sprites are looked up. The country tables and the sprite files are
 * supplied by the tests themselves.
 */
#include "game/career/logic/BigMoneyLogic.h"
#include "game/career/logic/GlobalizationResource.h"
#include "game/career/logic/InheritLogic.h"
#include "game/career/logic/NationalLogic.h"
#include "game/config/ConfigTest.h"
#include "game/config/tables/CountryCodeConfig.h"
#include "game/config/tables/CountryConfig.h"

namespace {

using CareerLogicTest = ConfigTest;

TEST_F(CareerLogicTest, LargeSumsLoseDecimalsAsTheyGrow) {
    // Sums show two decimals at first, then one, then none, and trailing zeros are dropped. The
    // last two cases pin the rounding of large sums: a single unit above 150 million already shows
    // 151M.
    const std::pair<std::int64_t, const char*> cases[]{
        {0, "0M"},
        {1'234'567, "1.23M"},
        {2'500'000, "2.5M"},
        {9'999'999, "10M"},
        {12'345'678, "12.3M"},
        {150'000'000, "150M"},
        {150'000'001, "151M"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(BigMoneyLogic::Show(money), text);
}

TEST_F(CareerLogicTest, EachRebirthKeepsOnePercentMore) {
    using Levels = engine::OrderedMap<int, int>;
    // The first rebirth keeps 10 percent, so 150 gives 15, and 5 gives 1 although a tenth of it is
    // only 0.5. The second keeps 11 percent, and 16.5 gives 16.
    EXPECT_EQ(InheritLogic::PlayerRebornAbility({{7, 150}, {2, 5}}, 0), (Levels{{7, 15}, {2, 1}}));
    EXPECT_EQ(InheritLogic::PlayerRebornAbility({{7, 150}}, 1), (Levels{{7, 16}}));
}

TEST_F(CareerLogicTest, CountriesAreFoundByIdOrCode) {
    LoadCsv<CountryConfigTable>("id,name,icon,Codes\n1,North,N,11|12\n2,South,S,12|13\n");
    LoadCsv<CountryCodeConfigTable>("id,Name\n1000168,Lowlands\n");
    EXPECT_EQ(NationalLogic::GetName(2), "South");
    // Ids 4 and 9 have no row in the country table. The first gets its name from the code table,
    // the second one that stands in neither table.
    EXPECT_EQ(NationalLogic::GetName(4), "Lowlands");
    EXPECT_EQ(NationalLogic::GetName(9), "Britain");
    // Code 12 is listed by both countries and goes to the first row. Code 3 is listed by none and
    // comes back unchanged.
    EXPECT_EQ(NationalLogic::GetCountryId(12), 1);
    EXPECT_EQ(NationalLogic::GetCountryId(13), 2);
    EXPECT_EQ(NationalLogic::GetCountryId(3), 3);
}

TEST_F(CareerLogicTest, ASpriteWithLetteringFallsBackToEnglish) {
    engine::Files::Write(DataFolder() / "Signs/open_en.svg", "<svg/>");
    // This file exists but has no language suffix, so the lookup must not return it. The path that
    // is returned for the other one leaves out the extension.
    engine::Files::Write(DataFolder() / "Signs/shut.svg", "<svg/>");
    EXPECT_EQ(GlobalizationResource::GetSprite("Signs/", "open"), "Signs/open_en");
    EXPECT_FALSE(GlobalizationResource::GetSprite("Signs/", "shut"));
}

}  // namespace
