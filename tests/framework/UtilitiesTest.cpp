/*
 * Pins down the helpers for digests, ciphers, text conversion, reflection, large numbers, random
 * draws, ids, dates and platform queries, mostly by comparing a call with a fixed result. Some
 * tests change process-wide state, such as the time zone, the locale, registered types and
 * converter functions. Within those tests the order of statements matters, because an expectation
 * before the change checks the untouched state.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "framework/client/Platform.h"
#include "framework/core/IdGenerator.h"
#include "framework/core/Reflection.h"
#include "framework/core/Utils.h"
#include "framework/core/crypto/CodecUtils.h"
#include "framework/core/crypto/DesEncryptor.h"
#include "framework/core/math/BigNumber.h"
#include "framework/core/text/StringConverter.h"
#include "framework/core/time/TimeUtils.h"
#include "support/EngineTest.h"

using namespace Narvo;
using namespace Narvo::Core::StringConverter;
using Big = Narvo::BigNumber::BigNumber;
using CodecUtils::Hex;
using CodecUtils::UnHex;
using testing::ElementsAre;
using testing::Pair;
namespace BigMath = Narvo::BigNumber::BigNumberMath;

namespace {

using UtilitiesTest = EngineTest;

// The C library takes up a changed TZ reliably only after tzset.
void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

std::int64_t Utc(int year, int month, int day, int hour = 0) {
    return TimeUtils::ToUnixStamp(DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc));
}

}  // namespace

// Stands outside the unnamed namespace so that its type name is plain "Scout", the text the
// reflection test looks up.
struct Scout {
    engine::Task<int> Count(int games) { co_return games * 9; }
};

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
    constexpr auto question = "what do ya want for nothing?";
    EXPECT_EQ(Core::CodecUtils::Md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(CodecUtils::SHA_1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex(CodecUtils::SHA_256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The key comes first, then the message.
    EXPECT_EQ(Core::CodecUtils::HmacSha1String("Jefe", question), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Core::CodecUtils::HmacSha256String("Jefe", question),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptoTest, DesMatchesThePublishedVectorAndRefusesDamage) {
    // The key is followed by the initial vector. The 24 bytes fill three blocks and padding adds a
    // fourth, so only the start is compared with the vector.
    Core::DesEncryptor cipher(UnHex("0123456789abcdef"), UnHex("1234567890abcdef"));
    EXPECT_THAT(Hex(cipher.Encrypt("Now is the time for all ")),
                testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));

    for (const std::string plain : {"", "7 bytes", "8 bytes!"}) {
        const std::string bytes = DesEncryptor::Encrypt(plain, "key text");
        // The short form uses the key text as the initial vector too.
        EXPECT_EQ(bytes, Core::DesEncryptor("key text", "key text").Encrypt(plain));
        // Padding always adds 1 to 8 bytes: lengths 0 and 7 give 8, and length 8 gives 16.
        EXPECT_EQ(bytes.size(), plain.size() / 8 * 8 + 8);
        EXPECT_EQ(DesEncryptor::Decrypt(bytes, "key text"), plain);
        EXPECT_THROW(DesEncryptor::Decrypt(bytes, "other 12"), engine::Crypto::Error);
        // Without its first byte the data is no longer a whole number of 8-byte blocks.
        EXPECT_THROW(DesEncryptor::Decrypt(bytes.substr(1), "key text"), engine::Crypto::Error);
    }
    EXPECT_THROW(DesEncryptor::Encrypt("", "short"), engine::Crypto::Error);
}

TEST(CryptoTest, TextEncodingsAreStrict) {
    for (const auto& [data, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Core::CodecUtils::Base64(data), text);
        // A trailing line break is tolerated, but missing, surplus or misplaced padding is not.
        EXPECT_EQ(engine::Crypto::FromBase64(std::string(text) + "\n"), data);
    }
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!==", "===="}) {
        EXPECT_THROW(engine::Crypto::FromBase64(text), std::invalid_argument) << text;
    }
    // An odd last digit is dropped, so ABc decodes to one byte.
    EXPECT_EQ(UnHex("ABc"), "\xAB");
    for (const char* text : {"zz", "-1", " 1"}) EXPECT_THROW(UnHex(text), FormatError) << text;
}

TEST(StringConverterTest, ValuesListsAndDictionaries) {
    EXPECT_TRUE(ConvertTo<bool>("1") && ConvertTo<bool>(" TRUE "));
    EXPECT_EQ(TryConvertTo<bool>("yes"), std::nullopt);
    // Commas count as thousands separators: -1234.5 times 10 is -12345.
    EXPECT_EQ(ConvertTo<double>(" -1,234.5e1 "), -12345);
    EXPECT_THROW(ConvertTo<int>("0x10"), FormatError);

    // Empty text is a list of one empty item, not an empty list.
    EXPECT_THAT(ConvertToList<std::string>(""), ElementsAre(""));
    EXPECT_THROW(ConvertToList<int>("1||2"), FormatError);
    EXPECT_EQ(TryConvertToListList<int>("1:x|2"), std::nullopt);
    EXPECT_THAT(ConvertToListList<int>("1:2|3"), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    // ConvertToDict ignores a third part and keeps the order of the text. TryConvertToDict rejects
    // a third part with nullopt, yet still throws on a repeated key.
    EXPECT_THAT((ConvertToDict<int, int>("2:20:9|1:10")), ElementsAre(Pair(2, 20), Pair(1, 10)));
    EXPECT_EQ((TryConvertToDict<int, int>("1:10:9")), std::nullopt);
    EXPECT_THROW((TryConvertToDict<int, int>("1:10|1:20")), std::invalid_argument);

    // Without a converter function the result is the default 0. The function is static and stays
    // set, so this expectation must precede the assignment.
    EXPECT_EQ(ConvertTo<Big>("5"), 0);
    Specializer<Big>::ConvertFunc = [](auto text) { return Big(ConvertTo<int>(text)); };
    EXPECT_EQ(ConvertTo<Big>("5"), 5);
}

TEST(StringUtilsTest, TextsAndVersions) {
    namespace Text = Core::StringUtils;
    // Each part is worth 100 times the next: 1 * 10000 + 2 * 100 + 100 = 10300.
    EXPECT_EQ(Utils::VersionToInt("1.2.100"), 10300);
    for (const char* version : {"", "1..2", "1.x"}) EXPECT_THROW(Utils::VersionToInt(version), FormatError) << version;
    // Starts from 5381, multiplies by 33 and adds each UTF-16 unit: 5381 * 33 + 97 = 177670. The
    // emoji therefore adds two surrogates, one after the other.
    EXPECT_EQ(Text::Hash("a"), 177670);
    EXPECT_EQ(Text::Hash("😀"), (5381 * 33 + 0xD83D) * 33 + 0xDE00);
    EXPECT_EQ(Text::ToCamelCase("_user__name élan"), "UserNameÉlan");
    EXPECT_EQ(Text::Reverse("aé中"), "中éa");
    EXPECT_TRUE(Text::HasChinese("a中"));
    EXPECT_FALSE(Text::HasChinese("かな"));
    EXPECT_EQ(Utils::ListToString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "1,,3");
    EXPECT_EQ(Text::DictionaryToString(engine::OrderedMap<std::string, bool>{{"y", true}, {"x", false}}, "&", "="),
              "y=True&x=False");

    std::string dir;
    std::string name = "a/b/c";
    // The same string is input and output, so the path must not be overwritten before both parts
    // are taken from it.
    Text::SplitPathToDirAndName(name, dir, name);
    EXPECT_EQ(std::pair(dir, name), std::pair(std::string("a/b"), std::string("c")));
}

TEST(ReflectionTest, OnlyRegisteredTypesAreKnown) {
    EXPECT_EQ(Core::CommonUtils::GetType("Scout"), nullptr);
    Core::CommonUtils::RegisterType(typeid(Scout));
    EXPECT_EQ(*Core::CommonUtils::GetType("Scout"), typeid(Scout));

    Core::TypeExtension::AddCustomAttribute(typeid(Scout), 1);
    Core::TypeExtension::AddCustomAttribute(typeid(Scout), 2);
    // Of two attributes with the same type the first one added is returned.
    EXPECT_EQ(*Core::TypeExtension::GetCustomAttribute<int>(typeid(Scout)), 1);
    EXPECT_EQ(Core::TypeExtension::GetCustomAttribute<bool>(typeid(Scout)), nullptr);

    Scout scout;
    EXPECT_EQ(std::any_cast<int>(Core::MethodInfoExtension::InvokeAsync(&Scout::Count, &scout, 2).Result()), 18);
}

// The text form is a mantissa and a power of 1000: 1,500,000 is 1.5 times 1000^2. Adding 1 to
// 1000^6 is lost to precision, whereas a zero operand must leave even 1000^-9 intact. The root of
// 40 times 1000^-1 is 0.2, written 200 -1, and the root of a negative number is 0.
TEST(BigNumberTest, ArithmeticGivesNormalForms) {
    const std::vector<std::pair<Big, std::string>> cases{
        {1'500'000, "1.5 2"},
        {0.002, "2 -1"},
        {-2500, "-2.5 1"},
        {Big(1.5, 2) + 3, "1.500003 2"},
        {Big(1, 6) + 1, "1 6"},
        {Big() + Big(1, -9), "1 -9"},
        {Big(1, -9) - 0, "1 -9"},
        {Big(1, 3) - Big(1, 3), "0 0"},
        {Big(2, 1) * Big(3, 2), "6 3"},
        {Big(6, 3) / Big(3, 2), "2 1"},
        {BigMath::Pow(10, 100), "10 33"},
        {BigMath::Sqrt(Big(1, 2)), "1 1"},
        {BigMath::Sqrt(Big(40, -1)), "200 -1"},
        {BigMath::Sqrt(-4), "0 0"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    EXPECT_EQ(BigMath::Log10(Big(1, 2)), 6);
    EXPECT_THROW(Big(1) / 0, std::domain_error);
    EXPECT_THROW(Big{std::numeric_limits<double>::infinity()}, std::overflow_error);

    // Listed in ascending order, so comparing two numbers must agree with comparing their indices.
    // For negatives the larger exponent means the smaller number.
    const std::vector<Big> rising{Big(-1, 2), -999, Big(-1, -3), 0, Big(1, -3), 2, 3, Big(1, 1)};
    for (std::size_t a = 0; a < rising.size(); ++a) {
        for (std::size_t b = 0; b < rising.size(); ++b) EXPECT_TRUE((rising[a] <=> rising[b]) == (a <=> b)) << a << b;
    }
}

// With 300 draws, missing even the least likely value, at 1 in 4, has a chance of 0.75^300, which
// is negligible. Range includes its upper bound and Random does not; a limit of -3 draws like 3.
TEST_F(UtilitiesTest, DrawsCoverTheirRangeAndNoMore) {
    std::set<int> closed, halfOpen, limited, weighted, firsts;
    for (int i = 0; i < 300; ++i) {
        closed.insert(RandomUtils::Range(-1, 1));
        halfOpen.insert(Core::RandomUtils::Random(-1, 1));
        limited.insert(RandomUtils::Random(-3));
        // Items serve as their own weights, so the zeros can never be drawn and 3 is three times
        // as likely as 1.
        weighted.insert(RandomUtils::WeightRandom(std::vector{0, 1, 0, 3, 0}, std::identity()).value());
        std::vector order{0, 1, 2};
        ArrayUtil::Shuffle(order);
        firsts.insert(order[0]);
        EXPECT_TRUE(RandomUtils::PercentageResult(100) && !Core::RandomUtils::RandomPercent(0));
    }
    EXPECT_THAT(closed, ElementsAre(-1, 0, 1));
    EXPECT_THAT(halfOpen, ElementsAre(-1, 0));
    EXPECT_THAT(limited, ElementsAre(0, 1, 2));
    EXPECT_THAT(weighted, ElementsAre(1, 3));
    EXPECT_THAT(firsts, ElementsAre(0, 1, 2));
    EXPECT_EQ(Core::RandomUtils::WeightedRandom(std::vector{0.0, 0.0}, std::identity()), std::nullopt);
}

TEST_F(UtilitiesTest, AReturnedIdIsNotHandedOutNext) {
    const auto first = Core::IdUtils::GenerateId();
    Core::IdUtils::ReturnId(first);
    // A new generator continues the sequence of IdUtils, which shows that the counter is shared.
    EXPECT_EQ(Core::ThreadSafeIdGenerator().GenerateId(), first + 1);
    EXPECT_THAT(Core::IdUtils::GenerateUUID(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(UtilitiesTest, DaysBeginAtLocalMidnightInSummerToo) {
    UseZone("America/New_York");
    const std::int64_t wednesday = Utc(2024, 7, 18, 3);  // 23:00 on the 17th in New York
    engine::Clock::UseVirtual(wednesday * 1000);

    EXPECT_EQ(TimeUtils::ToTimeStr(wednesday), "2024-07-17 23:00");
    EXPECT_EQ(TimeUtils::ToUnixStamp(TimeUtils::ToDateTime(wednesday)), wednesday);
    // New York is 4 hours behind UTC in July, so its midnight is 04:00 UTC. The client's week
    // begins on Sunday the 14th, the core's on Monday the 15th.
    EXPECT_EQ(TimeUtils::TimeOfToday(), Utc(2024, 7, 17, 4));
    EXPECT_EQ(TimeUtils::TimeOfWeek(), Utc(2024, 7, 14, 4));
    EXPECT_EQ(Core::TimeUtils::TimeOfWeek(), Utc(2024, 7, 15, 4));

    // Server time moves the core clock only. November begins in summer time at 04:00 UTC and
    // December in winter time at 05:00, so the offset must be taken for the date in question, not
    // for now.
    Core::TimeUtils::UpdateServerTime(Utc(2024, 11, 30, 12) * 1000);
    EXPECT_EQ(TimeUtils::Now(), wednesday);
    EXPECT_EQ(Core::TimeUtils::TimeOfMonth(), Utc(2024, 11, 1, 4));
    EXPECT_EQ(Core::TimeUtils::TimeOfNextMonth(), Utc(2024, 12, 1, 5));
    EXPECT_EQ(Core::TimeUtils::GetMonthDayCount(), 30);
}

TEST_F(UtilitiesTest, TheCalendarAndItsTexts) {
    EXPECT_EQ(Core::TimeUtils::GetMonthDayCount(2, 2000), 29);
    EXPECT_EQ(Core::TimeUtils::GetMonthDayCount(2, 1900), 28);
    EXPECT_THROW(Core::TimeUtils::GetMonthDayCount(13), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(TimeUtils::ToDateTime(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    // 29 February does not exist in 2023, so the day is clamped to 28 rather than carried into
    // March.
    EXPECT_EQ(DateTime(2024, 2, 29, 7).AddYears(-1), DateTime(2023, 2, 28, 7));
    EXPECT_EQ(DateTime::UtcFromUnixMs(-1).ToString("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(DateTime(2024, 4, 8).ToString("MMM d, yy 'day' yyyy年M月"), "Apr 8, 24 day 2024年4月");
    // Hours do not roll over into days and nothing is padded: 90125 = 25 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(TimeUtils::GetTimeString(90'125), "25:2:5");
}

TEST_F(UtilitiesTest, ThePlatformAnswersFromTheLocale) {
    // Encoding and modifier are cut off and the underscore becomes a hyphen. A locale without a
    // region has no country, and C gives neither.
    for (const auto& [locale, language, country] : {std::tuple{"pt_BR.UTF-8", "pt-BR", "BR"},
                                                    {"de_DE@euro", "de-DE", "DE"},
                                                    {"eo", "eo", ""},
                                                    {"C.UTF-8", "", ""}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Platform::GetSystemLanguage(), language);
        EXPECT_EQ(Platform::GetCountryCode(), country);
    }

    int receivers = 0;
    Platform::AddSignInReceiver = [&](auto&) { ++receivers; };
    Platform::InitGoogleSign();
    // A second call must not register the receiver again.
    Platform::InitGoogleSign();
    EXPECT_EQ(receivers, 1);
}
