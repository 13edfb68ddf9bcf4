/*
 * Checks the text helpers: filled language texts, dates in fixed and local time, durations,
 * numerals and money. The fixture loads the language rows first, since texts and unit signs are
 * looked up there. Tests that depend on the time zone set it themselves, because it belongs to the
 * whole process.
 */
#include <cstdlib>
#include <ctime>

#include "engine/Clock.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigTest.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/TimeStamp.h"
#include "game/config/XNum.h"
#include "game/config/tables/LangConfig.h"

namespace {

class TextsTest : public ConfigTest {
protected:
    // The doubled backslash puts a backslash and an n into the cell, and the first test expects a
    // real line break from them.
    TextsTest() { LoadCsv<LangConfigTable>("id,Lang\n1,{A}\\n{A} {B}\n3099,亿\n3100,万\n3101,w\n3102,d\n"); }

    static void MoveTo(const char* zone) {
        // In these POSIX zone names the sign is reversed: PST8 is 8 hours behind UTC and LINT-14
        // is 14 hours ahead. tzset makes the C library take up the changed variable.
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(TextsTest, FillsTheFirstOccurrenceOfAPlaceholder) {
    // The second {A} stays as it is, and the unused C is ignored.
    EXPECT_EQ(Lang::Get(1, {{"A", "x"}, {"B", "y"}, {"C", "z"}}), "x\n{A} y");
}

TEST_F(TextsTest, AMissingTextIsEmptyAndAFailure) {
    EXPECT_EQ(Lang::Get(LangID::Null), "");
    EXPECT_EQ(TakeFailures(), 0);
    // Unlike LangID::Null, an id without a row is reported, though the caller still gets an empty
    // text.
    EXPECT_EQ(Lang::Get(2, {{"A", "x"}}), "");
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(TextsTest, CareerDatesAreTheSameInEveryZone) {
    const auto firstDay = GameConst::FIRST_DAY_TICK.at(GameConst::NEW_CONFIG_VER);
    for (const char* zone : {"PST8", "UTC0", "LINT-14"}) {
        MoveTo(zone);
        EXPECT_EQ(TimeStamp::GetUnixTimeString(firstDay, "yyyy/MM/dd HH:mm:ss"), "2023/04/01 00:00:00") << zone;
        EXPECT_EQ(TimeStamp::GetUnixTimeString(firstDay - 1, "M月dd日 HH:mm:ss"), "3月31日 23:59:59") << zone;
        EXPECT_EQ(TimeStamp::GetDateTime(firstDay), (CareerDate{2023, 4, 1})) << zone;
        // Career midnight is 8 hours before midnight UTC: 1 April 2043 begins at 2311459200 in
        // UTC, less 28800 seconds. The result exceeds the signed 32-bit range, so it needs a wider
        // type.
        EXPECT_EQ(TimeStamp::DateTimeToTimeStamp({2043, 4, 1}), 2311430400) << zone;
    }
}

TEST_F(TextsTest, RealTimeStampsAreLocal) {
    MoveTo("PST8");
    EXPECT_EQ(TimeStamp::GetLocalTimeString(1680278400, "yyyy/MM/dd HH:mm"), "2023/03/31 08:00");
    EXPECT_EQ(TimeStamp::GetLocalTimeString(TimeStamp::GetTodayUnixTime(), "yyyy/MM/dd HH:mm"), "2025/12/31 00:00");
    // Birthdays are midnight UTC, here 1 January 2011, which a clock 8 hours behind shows as 16:00
    // on the day before.
    EXPECT_EQ(TimeStamp::GetLocalTimeString(TimeStamp::MakeBirthday(15), "yyyy/MM/dd HH:mm"), "2010/12/31 16:00");
}

TEST_F(TextsTest, ParsesOnlyRealDates) {
    EXPECT_EQ(TimeStamp::GetUnixTime("20230401"), 1680307200);
    // Two of these have eight characters yet hold a dash or a sign, and 20230229 has eight digits
    // but names a day that 2023 lacks.
    for (const char* text : {"", "2023041", "2023-4-1", "20230229", "+0230401", "202304011"}) {
        EXPECT_ANY_THROW(TimeStamp::GetUnixTime(text)) << text;
    }
}

TEST_F(TextsTest, Durations) {
    EXPECT_EQ(TimeStamp::GetTimeString(25 * 3600 + 61), "25:1:1");
    // Below a week, whole days are rounded down, but weeks are rounded up, so 8 days give 2w. A
    // size of 0 leaves out the size tag.
    EXPECT_EQ(TimeStamp::GetWeekString(-1, 0), "");
    EXPECT_EQ(TimeStamp::GetWeekString(GameConst::WEEK - 1, 0), "6d");
    EXPECT_EQ(TimeStamp::GetWeekString(GameConst::WEEK, 0), "1w");
    EXPECT_EQ(TimeStamp::GetWeekString(8 * GameConst::DAY, 30), "2<size=30>w</size>");
}

TEST_F(TextsTest, Numerals) {
    // A run of zeros inside a number is spoken as a single 零, and trailing zeros are not spoken.
    // ToChineseEasy differs in dropping the leading 一 from 10 to 19 and in giving 零 for negatives.
    const std::pair<int, const char*> chinese[]{
        {0, "零"},           {10, "一十"},         {105, "一百零五"},        {1010, "一千零一十"},
        {10001, "一万零一"}, {120000, "一十二万"}, {200030000, "二亿零三万"}};
    for (const auto& [number, text] : chinese) EXPECT_EQ(XNum::ToChinese(number), text);

    const std::pair<int, const char*> spoken[]{{-3, "零"}, {10, "十"}, {15, "十五"}, {20, "二十"}, {41, "四十一"}};
    for (const auto& [number, text] : spoken) EXPECT_EQ(XNum::ToChineseEasy(number), text);
    EXPECT_EQ(XNum::NumberToChinese(12345), "一万二千三百四十五");

    const std::pair<int, const char*> roman[]{{0, ""}, {4, "IV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [number, text] : roman) EXPECT_EQ(XNum::ToRoman(number), text);
    EXPECT_THROW(XNum::ToRoman(4000), std::out_of_range);
    EXPECT_THROW(XNum::ToRoman(-1), std::out_of_range);
}

TEST_F(TextsTest, MoneyAndGains) {
    EXPECT_EQ(StringUtil::MoneyToString(99999.9), "99999");
    // The amount is cut, not rounded: 259999 / 10000 gives 25. Negative amounts stay plain digits
    // whatever their size.
    EXPECT_EQ(StringUtil::MoneyToString(259999), "25万");
    EXPECT_EQ(StringUtil::MoneyToString(-250000.7), "-250000");
    EXPECT_EQ(ColorString::GetGainString(0, 5), "0/<color=#00ff00>5</color>");
}

}  // namespace
