/*
 * Pins down the bytes of the save format, which follow MessagePack, by comparing records with hex
 * worked out by hand. Hex turns a record into digits and Read goes the other way, so a test states
 * input and result as text. Fill gives a record distinct values for the round trips and for the
 * career that is cut short. The later tests feed in shorter, longer and damaged records, and then
 * the JSON form, which goes through GeneratedResolver. A record is an array of fields in a fixed
 * order, so moving a field breaks these expectations.
 */
#include <gtest/gtest.h>

#include "engine/Strings.h"
#include "game/career/club/PlayerDeal.h"
#include "game/competition/match/BattleGoal.h"
#include "game/save/format/GeneratedResolver.h"
#include "game/save/records/AchievementSave.h"
#include "game/save/records/Record.h"
#include "game/save/records/SaveConfig.h"

namespace {

std::string WithoutSpaces(std::string hex) {
    std::erase(hex, ' ');
    return hex;
}

// Takes two digits at a time, so "91 c0" becomes the bytes 0x91 and 0xc0. The digits have to come
// in pairs: a lone last one would become a byte of its own.
std::string Bytes(const std::string& hex) {
    const std::string digits = WithoutSpaces(hex);
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), {}, 16));
    return bytes;
}

std::string Times(int count, const std::string& hex) {
    std::string repeated;
    while (count-- > 0) repeated += hex;
    return repeated;
}

template <class T>
std::string Hex(const T& value) {
    return engine::Strings::ToHex(SaveSerializer::Serialize(value));
}

// A nil root holds no record, so value() fails on it; the test that expects one calls Deserialize
// itself.
template <class T>
T Read(const std::string& hex) {
    return SaveSerializer::Deserialize<T>(Bytes(hex)).value();
}

// Gives every field below `value` something other than its default, and no two the same.
template <class T>
void Fill(T& value, int& next) {
    // Has to come before the numbers, since bool is arithmetic too: casting the counter would give
    // true each time, which is no change for a field that defaults to true.
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(++next);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The é takes two bytes in UTF-8, so "née 1" has five characters but six bytes, and a
        // length counted in characters would show.
        value = "née " + std::to_string(++next);
    } else if constexpr (engine::HasFields<T>) {
        engine::ForEachField(value, [&](std::string_view, auto& field) { Fill(field, next); });
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_shared<typename T::element_type>();
        Fill(*value, next);
    } else if constexpr (requires { value.has_value(); }) {
        Fill(value.emplace(), next);
    } else if constexpr (requires { typename T::key_type; }) {
        // Descending keys, so that a map which sorted them would show.
        for (const int key : {901, 900}) Fill(value[static_cast<typename T::key_type>(key)], next);
    } else {
        for (int i = 0; i < 2; ++i) Fill(value.emplace_back(), next);
    }
}

// Compares the written forms, so T needs no equality of its own. A mistake made alike in writing
// and reading passes here; only the tests with hand-worked bytes can catch it.
template <class T>
void ExpectRoundTrips() {
    T full;
    int next = 0;
    Fill(full, next);
    const auto& formatter = GeneratedResolver::GetFormatter<T>();
    for (const T& value : {T{}, full}) {
        EXPECT_EQ(Hex(Read<T>(Hex(value))), Hex(value)) << typeid(T).name();
        EXPECT_EQ(Hex(formatter.FromJson(formatter.ToJson(value)).value()), Hex(value)) << typeid(T).name();
    }
}

}  // namespace

TEST(SaveFormat, IntegersTakeTheirSmallestForm) {
    // 127 and 128 lie on either side of a limit: the first fits in the code byte itself, the
    // second needs cc and one more byte. Negative numbers are in two's complement, so -200 in 16
    // bits is 65536 - 200 = 65336, or ff38.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc80"},
        {200, "ccc8"},
        {256, "cd0100"},
        {65535, "cdffff"},
        {65536, "ce00010000"},
        {4294967295, "ceffffffff"},
        {4294967296, "cf0000000100000000"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0df"},
        {-128, "d080"},
        {-200, "d1ff38"},
        {-32769, "d2ffff7fff"},
        {-2147483648, "d280000000"},
        {-2147483649, "d3ffffffff7fffffff"},
    };
    for (const auto& [number, form] : cases) {
        const std::string hex = std::string("93") + form + "0000";
        EXPECT_EQ(Hex(TimeSaveData{.NowTime = number}), hex);
        EXPECT_EQ(Read<TimeSaveData>(hex).NowTime, number);
    }
    // Reading accepts wider forms than writing would choose: 5 and 6 take eight bytes each here,
    // one signed and one unsigned.
    EXPECT_EQ(Read<AbilityMin>("92 d3 0000000000000005 cf 0000000000000006").Level, 6);
}

TEST(SaveFormat, TextsTakeTheirSmallestHeader) {
    // 31 is the longest text whose length fits in the code itself (a0 + 1f = bf). From 32, 256 and
    // 65536 on, the length takes one, two and four bytes after d9, da and db.
    for (const auto& [size, header] : {std::pair{31, "bf"}, {32, "d920"}, {256, "da0100"}, {65536, "db00010000"}}) {
        MessageSaveData message;
        message.Message = std::string(size, 'a');
        const std::string hex = std::string("95") + header + Times(size, "61") + "00000000";
        EXPECT_EQ(Hex(message), hex);
        EXPECT_EQ(Read<MessageSaveData>(hex).Message, message.Message);
    }
}

TEST(SaveFormat, WritesHandWorkedRecords) {
    UserBattleHistory match;
    match.BattleId = 300;
    match.UserScore = 3;
    match.Mvp = true;
    match.Goal = 2;
    match.AwayBattleResultType = -1;
    // 9e opens fourteen fields. 300 is 012c after the code cd, the score is a double and so takes
    // cb and eight bytes even for a whole 3, and the final ff is -1.
    EXPECT_EQ(Hex(match), WithoutSpaces("9e cd012c 00 00 00 cb4008000000000000 00 c3 02 00 00 00 00 00 ff"));

    UserMiniSaveData summary;
    summary.Name = "Zoë";
    summary.SetMoney(1234.9);
    summary.SpeedP = 1;
    summary.Version = 202311;
    // dc0016 opens 22 fields, as the short form ends at 15. The name has three letters but a
    // length of four (a4), since ë takes two bytes. The money has lost its fraction: 04d2 is 1234.
    EXPECT_EQ(Hex(summary), WithoutSpaces("dc0016 c0 a45a6fc3ab 00 00 00 00 00 cd04d2 00 00 00 00 ca3f800000" +
                                          Times(5, "ca00000000") + "c2 ce00031647 c0 c0"));

    SaveConfig settings;
    settings.records = {1, 3};
    settings.ReserveA = 200;
    // A key whose name is missing has to stay in the map, as 81 cd0fa9 c0: one pair, key 4009,
    // nil.
    settings.NativePlayerName[4009] = std::nullopt;
    EXPECT_EQ(Hex(settings),
              WithoutSpaces("dc0031 04 c2 00 00 00 c2 c2 c2 c2 920103 00 00 00 90 c0 c2 c2 c2 00 c0 c2 c2 c2"
                            "00 00 00 00 00 00 c0 c0 00 00 80 80 ccc8 00 80 80 80 81cd0fa9c0 80"
                            "00 00 00 00 00 c0 00"));
}

// Every field of the career's tree in its place, by the kind and the default that it shows when new.
TEST(SaveFormat, WritesNewRecordsWithTheirDefaults) {
    const std::string zero = "cb0000000000000000";
    // 8c opens a map of twelve pairs, one for each type listed below; 09 and 0a are not among
    // them. Each value is an array of the type again and an empty map, so type 01 gives 01 92 01
    // 80.
    std::string books = "8c";
    for (const char* type : {"01", "02", "03", "04", "05", "06", "07", "08", "0b", "0c", "0d", "0e"}) {
        books += fmt::format("{0} 92 {0} 80", type);
    }
    // c0 is nil, c2 false, c3 true, 80 an empty map and 90 an empty list, so a field that changes
    // its kind or default changes the digits. The leading code counts the fields: dc0033 stands
    // for 51.
    const std::pair<std::string, std::string> cases[] = {
        {Hex(Record{}), "97 c0 c0 c0 c0 c0 c0 80"},
        {Hex(MiniRecords{}), "91 c0"},
        {Hex(AchievementSaveConfig{}), "92 80 80"},
        {Hex(UserSaveData{}), "dc0033 00 c0 c0 c0 00 00" + zero + "00 00 00" + zero + "00 00 00 c2" + Times(9, "00") +
                                  "c2 c2 c3 00 00" + Times(6, "c0") + Times(7, "00") + "c0 c0" + Times(6, "00") + "c0"},
        {Hex(BattleSaveData{}), "9a 90 00 00 00 00 00 c2 90 90 90"},
        {Hex(TrainSaveData{}), "9a 00 80 80 00 00 00 00 c2 97 90 00 00 00 00 c2 00 00"},
        {Hex(UserClubSaveData{}), "dc0010" + Times(7, "00") + "c2 c2 00 80 80 00 00 00 00"},
        {Hex(Contract{}), "98 00 00 00 00 00 01 00 00"},
        {Hex(MessageManagerSaveData{}), "94 90 90 c0 00"},
        {Hex(StatisticsSaveData{}), "dc0022" + Times(9, "00") + "80 80 dc0014" + Times(18, "00") +
                                        "90 00 929000 00 9180 9180 9180 00 00 80 80 c0 c0" + Times(8, "00") +
                                        "9180 00 00"},
        {Hex(LeagueSaveData{}), "96 00 00 00 00 c0 00"},
        {Hex(SeasonSaveData{}), "9d" + Times(6, "00") + "94" + books + "c2" + zero + "80 80 80 c0 c0 c0 c2"},
        {Hex(ClubSaveData{}), "98 00 00 00 c2 c2 c2 c2 c2"},
        {Hex(PlayerDeal{}), "99" + Times(9, "00")},
        {Hex(BattleGoal{}), "94 00 00 00 00"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, WithoutSpaces(expected));
}

TEST(SaveFormat, EveryRootSurvivesBothForms) {
    ExpectRoundTrips<Record>();
    ExpectRoundTrips<SaveConfig>();
    ExpectRoundTrips<AchievementSaveConfig>();
    ExpectRoundTrips<MiniRecords>();
    ExpectRoundTrips<CoachTutorialSaveData>();
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(std::string)), nullptr);
}

TEST(SaveFormat, OlderShorterRecordsKeepTheDefaults) {
    EXPECT_EQ(Read<SaveConfig>("90").version, 4);
    EXPECT_TRUE(Read<UserSaveData>("92 07 c0").CreateCd);
    EXPECT_EQ(Read<SkillTrain>("93 07 01 02").State, 1);
    EXPECT_EQ(Read<Contract>("95 01 02 03 04 05").State, 1);
    EXPECT_EQ(Read<PlayerStatisticsMin>("91 09").Count, 0);
    EXPECT_TRUE(Read<MiniRecords>("90").MiniSaveDataDict.IsAbsent());
    // The array ends after its first field, so the helper is the one that a new season makes, with
    // its twelve books.
    EXPECT_EQ(Read<SeasonSaveData>("91 01").StatisticsHelper->StatisticsDic.size(), 12u);
    // A stored book replaces the default one; it is not merged into it.
    EXPECT_EQ(Read<BattleStatisticsHelper>("91 81 01 91 01").StatisticsDic.size(), 1u);
}

TEST(SaveFormat, NewerLongerRecordsSkipWhatIsNotKnown) {
    // Thirteen values of different kinds, among them binary data, extensions and nested
    // containers. With the two known fields they make the fifteen that dc000f announces. The
    // record after them reads correctly only if the skipping ends on the exact byte.
    const std::string extras =
        "c0 c3 e5 cd0102 d2ffffffff ca3f800000 cb4008000000000000 a26869 d90161 c4020102"
        "c7010501 d5050102 92 81 01 90 dc0000";
    const auto list = Read<SaveList<AbilityMin>>("92 dc000f 01 02" + extras + "92 03 04");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Level, 2);
    EXPECT_EQ(list[1].Id, 3);
}

TEST(SaveFormat, NilStaysApartFromEmpty) {
    EXPECT_FALSE(SaveSerializer::Deserialize<Record>(Bytes("c0")));
    auto events = Read<GameEventSaveData>("94 01 00 00 c0");
    EXPECT_EQ(Hex(events), "94010000c0");
    // Adding an entry makes the nil dictionary present: 81 01 02 is a map with the one pair 1 and
    // 2.
    events.ClubLeagueDic[1] = 2;
    EXPECT_EQ(Hex(events), "94010000810102");
    EXPECT_FALSE(Read<TrainSaveData>("99 00 80 80 00 00 00 00 c2 c0").LosAngelesTrain);
    // A field that is left out takes its default, an empty map, while a stored nil, as on the next
    // line, is kept.
    EXPECT_EQ(Hex(Read<YearGameData>("91 07")), "920780");
    EXPECT_EQ(Hex(Read<YearGameData>("92 07 c0")), "9207c0");
    EXPECT_EQ(Hex(Read<PlayerStatisticsHelper>("92 07 c0")), "9207c0");

    // The model is never handed a null.
    EXPECT_TRUE(Read<SeasonSaveData>("97 00 00 00 00 00 00 c0").StatisticsHelper);
    // Of the two pairs, key 1 holds nil and is dropped; key 2 holds a record and remains.
    EXPECT_EQ(Read<AchievementSaveConfig>("91 82 01 c0 02 91 02").achievementSave.size(), 1u);
}

TEST(SaveFormat, FractionsReadFromAnyNumberAndEnumerationsFromAnyValue) {
    for (const char* three : {"03", "cc03", "cf0000000000000003", "ca40400000"}) {
        EXPECT_EQ(Read<UserBattleHistory>(std::string("95 00 00 00 00") + three).UserScore, 3.0);
    }
    EXPECT_TRUE(Read<TutorialSaveData>("91 81 63 c3").Tutorial.contains(TutorialEnums::TutorialId{99}));
}

TEST(SaveFormat, RefusesWhatDoesNotFit) {
    // ClubSaveData has eight fields, three integers and then five flags, so an array of nine (99)
    // puts its last element in the part that is skipped. Damage there has to be noticed as well,
    // and a huge count or deep nesting has to end in the same exception as a wrong type.
    const std::pair<const char*, std::string> cases[] = {
        {"no bytes", ""},
        {"no array", "80"},
        {"a text for an integer", "91 a161"},
        {"nil for an integer", "91 c0"},
        {"a fraction for an integer", "91 ca3f800000"},
        {"beyond 32 bits", "91 ce80000000"},
        {"beyond 64 bits", "91 cfffffffffffffffff"},
        {"a number for a flag", "94 00 00 00 01"},
        {"the unused code", "99 00 00 00 c2 c2 c2 c2 c2 c1"},
        {"more elements than bytes", "dd ffffffff 00"},
        {"more pairs than bytes, skipped", "99 00 00 00 c2 c2 c2 c2 c2 df ffffffff"},
        {"nesting without end, skipped", "99 00 00 00 c2 c2 c2 c2 c2" + Times(200'000, "91") + "00"},
    };
    for (const auto& [what, hex] : cases) EXPECT_THROW(Read<ClubSaveData>(hex), SaveFormatError) << what;
    EXPECT_THROW(Read<AbilitySaveData>("91 82 01 01 01 02"), SaveFormatError);

    SaveConfig settings;
    // 255 is written as ccff, which the replacement turns into cd0100, or 256: one more than the
    // field can hold.
    settings.ReserveA = 255;
    EXPECT_THROW(Read<SaveConfig>(engine::Strings::ReplaceFirst(Hex(settings), "ccff", "cd0100")), SaveFormatError);
}

TEST(SaveFormat, RefusesACareerThatIsCutAnywhere) {
    Record career;
    int next = 0;
    Fill(career, next);
    const std::string bytes = SaveSerializer::Serialize(career);
    // Cuts after 0, 7, 14 and so on bytes, stopping short of the whole, so each piece lacks
    // something that the root array has announced.
    for (std::size_t size = 0; size < bytes.size(); size += 7) {
        EXPECT_THROW(SaveSerializer::Deserialize<Record>(bytes.substr(0, size)), SaveFormatError) << size;
    }
}

TEST(SaveFormat, ReadsLegacyJson) {
    const auto& formatter = GeneratedResolver::GetFormatter<Record>();
    // The unknown key is skipped together with its value, and fields that are not named keep their
    // defaults, such as CreateCd. A tutorial key may be a name or a number: "GameStart" becomes 2
    // and "8" becomes 8, as the bytes checked below show.
    const auto career = formatter.FromJson(R"({"Unknown": [1], "Leagues": {"2001": {"Lid": 2001, "NowSeason": null}},
        "User": {"name": "Zoë", "money": 12, "ClubData": {"ContractDic": {"4": {"Salary": 900}}}},
        "TutorialData": {"Tutorial": {"GameStart": true, "8": true}}})");
    ASSERT_TRUE(career && career->User && career->User->ClubData && career->TutorialData);
    EXPECT_EQ(career->User->name, "Zoë");
    EXPECT_EQ(career->User->money, 12);
    EXPECT_TRUE(career->User->CreateCd);
    EXPECT_EQ(Hex(*career->User->ClubData->ContractDic.at(4)), WithoutSpaces("98 00 00 00 cd0384 00 01 00 00"));
    EXPECT_EQ(Hex(*career->TutorialData), WithoutSpaces("91 82 02 c3 08 c3"));
    EXPECT_EQ(career->Leagues.at(2001).Lid, 2001);

    // An empty text yields no record and does not throw, unlike the broken texts below.
    EXPECT_FALSE(formatter.FromJson(""));
    for (const std::string& bad : std::vector<std::string>{
             "{", "[]", R"({"User": {"id": "7"}})", R"({"User": {"id": 3000000000}})", R"({"Leagues": {"x": {}}})",
             R"({"x":)" + Times(100'000, "[") + Times(100'000, "]") + "}"}) {
        EXPECT_THROW(formatter.FromJson(bad), SaveFormatError) << bad.substr(0, 40);
    }
}

TEST(SaveFormat, TheSummaryHoldsAFortuneAtItsLimit) {
    UserMiniSaveData summary;
    // 5,000,000,000 is beyond the largest int, 2,147,483,647, so the sum is held at that limit.
    summary.SetMoney(5e9);
    EXPECT_EQ(summary.Money, std::numeric_limits<int>::max());
}
