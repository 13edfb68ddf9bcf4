/*
 * Exercises the table pipeline from raw text to typed rows: line splitting, binding cells to
 * fields by header, enciphered config tables, the binary encoding, and the text lookup built on
 * such tables. Tests that need resources write them with AddResource into a folder the fixture's
 * constructor has registered, then load them by name. Expected problems are counted through Logged
 * and TakeFailures.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "framework/client/Globalizer.h"
#include "framework/client/config/ConfigLoader.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/crypto/CodecUtils.h"
#include "framework/core/crypto/DesEncryptor.h"
#include "framework/core/tables/BinaryReader.h"
#include "framework/core/tables/BinaryWriter.h"
#include "framework/core/tables/CSVService.h"
#include "framework/core/tables/CsvDataParser.h"
#include "support/EngineTest.h"

using namespace Narvo;
using namespace Narvo::Core::BinaryReaderExtension;
using namespace Narvo::Core::BinaryWriterExtension;
using CodecUtils::Hex;
using CodecUtils::UnHex;
using CsvGrammar::Cells;
using Globalization::Globalizer;
using Globalization::LanguageType;
using testing::ElementsAre;
using testing::Pair;

namespace {

enum class Hand { Left = 1, Right = 2 };

// The unnamed parameter carries no value; its type alone picks this overload for Hand.
constexpr auto EnumNames(Hand) {
    return std::array<EnumName<Hand>, 2>{{{"Left", Hand::Left}, {"Right", Hand::Right}}};
}

// Target of LoadObjects. The defaults differ from plausible cell values, so a field that no cell
// reached can be recognised: a row without a name still reads "nobody".
struct Batter {
    int id = 0;
    std::string name = "nobody";
    float average = 0;
    bool captain = false;
    Hand hand = Hand::Left;
    std::size_t nameLength = 0;

    // Bound under the header "Name", while the field is bound under "name". Headers match without
    // regard to case, so one NAME column feeds both.
    void MeasureName(const std::string& text) { nameLength = text.size(); }

    static constexpr auto Fields =
        std::tuple{Field{"id", &Batter::id}, Field{"name", &Batter::name}, Field{"average", &Batter::average},
                   Field{"captain", &Batter::captain}, Field{"hand", &Batter::hand}};
    static constexpr auto Properties = std::tuple{CsvProperty{"Name", &Batter::MeasureName}};
};

// Reads its money column alone; the id that keys the table is not handled here.
struct Prize : Config::ConfigBase {
    void FromRow(const Config::DataRow& row) override { Money = row.GetInt32("money"); }
    int Money = 0;
};

class TablesTest : public EngineTest {
protected:
    TablesTest() { engine::Resources::AddFolder(DataFolder()); }

    // Writing a name again replaces the earlier bytes, which the language test uses to change the
    // supported languages midway.
    void AddResource(const std::string& name, const std::string& bytes) {
        engine::Files::Write(DataFolder() / name, bytes);
    }
    static Globalizer& NewGlobalizer() { return engine::SceneObject::Create("Globalizer").AddComponent<Globalizer>(); }
};

}  // namespace

// Quotes toggle a state and are dropped, wherever they stand in a cell. A doubled quote is
// therefore no escape: "a""b" gives ab. Tabs vanish outside quotes and survive inside them, while
// a carriage return is kept as cell text. An empty line has no cells, but a lone comma has two.
TEST_F(TablesTest, AllParsersShareOneLineGrammar) {
    const std::vector<std::pair<std::string, Cells>> cases{
        {"", {}},
        {",", {"", ""}},
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {R"("a""b")", {"ab"}},
        {R"(x"y,z"w)", {"xy,zw"}},
        {"1\t2,\"\t\", \r", {"12", "\t", " \r"}},
    };
    for (const auto& [line, cells] : cases) {
        EXPECT_EQ(CSVService::parseLine(line), cells) << line;
        EXPECT_EQ(Config::CSVService::parseLine2(line), cells) << line;
        EXPECT_EQ(Core::CsvDataParser::ParseLine(line), cells) << line;
    }
    EXPECT_EQ(Logged("csv line format error"), 0);
    // An unclosed quote still delivers the cell, at the price of one logged error.
    EXPECT_THAT(CSVService::parseLine("\"a,bc"), ElementsAre("a,bc"));
    EXPECT_EQ(Logged("csv line format error"), 1);
}

// Lines end at \n alone, so the \r of the first row stays in its last cell: "Ames\r" has length 5.
// The #name column is skipped, unknown headers are ignored, and the empty line makes no row. The
// quoted "left, right" combines both names to 1 | 2 = 3.
TEST_F(TablesTest, RowsBindByHeaderName) {
    const auto rows = CSVService::LoadObjects<Batter>(
        " ID ,#name,average,captain,hand,unknown,NAME\r\n"
        "0x1F,note, .325 ,TRUE,\"left, right\",?,Ames\r\n\n"
        "+7,,1e-1\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].id, rows[0].average, rows[0].captain, rows[0].hand),
              std::tuple(31, .325f, true, Hand{3}));
    EXPECT_EQ(rows[0].name, "Ames\r");
    EXPECT_EQ(rows[0].nameLength, 5u);
    EXPECT_EQ(std::tie(rows[1].id, rows[1].name), std::tuple(7, "nobody"));
    // The row has 3 cells for 7 headers, so 4 errors are logged, yet the row is kept with defaults
    // for what it lacks.
    EXPECT_EQ(Logged("error parsing line '+7,,1e-1': not enough fields"), 4);

    EXPECT_TRUE(CSVService::LoadObjects<Batter>("\xEF\xBB\xBFid\n1").empty());
}

TEST_F(TablesTest, OneBadCellFailsTheTable) {
    // A lone \r is not an empty line, so it counts as a row with a bad id. 2147483648 is one above
    // the largest 32-bit int. Booleans need words here, not digits, and quoting 1,5 keeps it one
    // cell without making it a number.
    for (const char* text : {"", "id,name\n,a", "id\n1\n\r", "id\n2147483648", "id\n1.0", "id\n+-1", "average\nnan",
                             "average\n\"1,5\"", "captain\n1", "hand\nBoth"}) {
        EXPECT_THROW(CSVService::LoadObjects<Batter>(text), std::runtime_error) << text;
    }
}

// Unlike LoadObjects, the line holding just \r becomes a row, hence the count of 2; asking it for
// a column it lacks gives an empty string.
TEST_F(TablesTest, TextRowsConvertTheirCells) {
    const auto table = Config::CSVService::LoadTables(
        "text,small,list,pairs,big,hand\r\n a\\nb<br>c,-1,1||2,1:10|2:20:x|1:30,1500:3,Right\r\n\r\n");
    ASSERT_EQ(table.getRowCount(), 2);
    const auto& row = table.getDataRow(0);
    // Access by name turns \n and <br> into line breaks; access by index returns the text
    // unconverted. Both come without the leading space.
    EXPECT_EQ(row.GetString("text"), "a\nb\nc");
    EXPECT_EQ(row.GetString(0), "a\\nb<br>c");
    EXPECT_EQ(row.GetSByte("small"), -1);
    EXPECT_THROW(row.GetInt8("small"), FormatError);
    EXPECT_THAT(row.GetInt32Array("list"), ElementsAre(1, 2));
    EXPECT_THAT(row.GetStringArray(2, "||"), ElementsAre("1", "2"));
    // A third part such as the x in 2:20:x is ignored, and the first value of a repeated key wins,
    // so 1:30 is dropped.
    EXPECT_THAT(row.GetIntIntDic("pairs"), ElementsAre(Pair(1, 10), Pair(2, 20)));
    EXPECT_THROW(row.GetIntIntDic("list"), FormatError);
    // 1500:3 means 1500 times 1000^3, normalised to 1.5 times 1000^4.
    EXPECT_EQ(row.GetBigNumber("big").ToString(), "1.5 4");
    EXPECT_EQ(row.GetEnum<Hand>("hand"), Hand::Right);
    EXPECT_TRUE(row.GetBool("absent"));
    EXPECT_EQ(Logged("can not find filed: absent"), 1);
    EXPECT_EQ(table.getDataRow(1).GetString("hand"), "");
}

TEST_F(TablesTest, EncipheredTablesKeepBadAndRepeatedRowsInTheirList) {
    using PrizeTable = Config::IdentityConfigTable<Prize>;
    AddResource("config/prizes.bytes", DesEncryptor::Encrypt("id,money\n1,10\n1,20\nx,30", Settings::Current().DesKey));
    AddResource("config/plain.bytes", "id,money\n1,10");
    auto& manager = Config::ConfigManager::Instance();

    // The list keeps the three rows, including the repeated key and the unreadable id x. Lookup by
    // key finds the first row for 1, whose money is 10.
    const auto table = manager.LoadTable<PrizeTable>("prizes");
    EXPECT_EQ(table->GetConfigList().size(), 3u);
    EXPECT_EQ(table->GetConfig(1)->Money, 10);
    EXPECT_EQ(table->GetConfig(2), nullptr);
    EXPECT_EQ(Logged("has already been added. Key: 1"), 1);

    // A resource that is not enciphered yields an empty table, and that failed load does not
    // displace the table registered before it.
    EXPECT_TRUE(manager.LoadTable<PrizeTable>("plain")->GetConfigList().empty());
    EXPECT_EQ(Logged("load data table <config/plain> with exception:"), 1);
    EXPECT_EQ(manager.GetTable<PrizeTable>(), table);
    EXPECT_EQ(TakeFailures(), 2);
}

// Numbers are little-endian and counts take 32 bits. Characters are UTF-8, and a string's length
// prefix counts bytes in groups of 7 bits, low group first: 300 = 2 * 128 + 44 gives ac 02. The
// decimal is 15 with scale 1 and the sign bit set, that is -1.5.
TEST_F(TablesTest, TheBinaryEncodingHasTheseBytes) {
    const Core::Decimal price{15, 0, 0, 0x80010000};
    Core::BinaryWriter writer;
    writer.Write<std::int16_t>(0x1234);
    writer.Write(1.0f);
    writer.Write(u'é');
    writer.Write(price);
    WriteListList<int>(writer, {{5, 6}, {}});
    WriteDict(writer, engine::OrderedMap<int, std::string>{{1, "hé"}});
    writer.Write(std::string(300, 'x'));
    EXPECT_THAT(Hex(writer.Bytes()), testing::StartsWith("3412"
                                                         "0000803f"
                                                         "c3a9"
                                                         "0f000000000000000000000000000180"
                                                         "02000000"
                                                         "020000000500000006000000"
                                                         "00000000"
                                                         "01000000"
                                                         "01000000"
                                                         "0368c3a9"
                                                         "ac0278"));

    // Values carry no type marks, so they must be read in the order they were written.
    Core::BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.Read<std::int16_t>(), 0x1234);
    EXPECT_EQ(reader.ReadSingle(), 1.0f);
    EXPECT_EQ(reader.ReadChar(), u'é');
    EXPECT_EQ(reader.ReadDecimal(), price);
    EXPECT_THAT(ReadListList<int>(reader), ElementsAre(ElementsAre(5, 6), ElementsAre()));
    EXPECT_THAT((ReadDict<int, std::string>(reader)), ElementsAre(Pair(1, "hé")));
    EXPECT_EQ(reader.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(reader.BytesLeft(), 0u);
}

TEST_F(TablesTest, BinaryCountsAndLengthsAreNotBelieved) {
    const auto read = [](const char* hex, auto operation) {
        const std::string bytes = UnHex(hex);
        Core::BinaryReader reader(bytes);
        return std::invoke(operation, reader);
    };
    // In turn: a huge count with one byte behind it, a count of -1, three elements announced but
    // two present, and a count cut short.
    for (const char* list : {"ffffff7f00", "ffffffff", "030000000100000002000000", "01"}) {
        EXPECT_THROW(read(list, ReadList<int>), Core::BinaryFormatError) << list;
    }
    for (const char* text : {"", "0261", "ffffffff0761", "ffffffffff01"}) {
        EXPECT_THROW(read(text, &Core::BinaryReader::ReadString), Core::BinaryFormatError) << text;
    }
    EXPECT_THROW(read("ffffff7f", ReadListList<int>), Core::BinaryFormatError);
    // A count of -1 is accepted for a list of lists and reads as empty, whereas ReadList rejects
    // it.
    EXPECT_TRUE(read("ffffffff", ReadListList<int>).empty());
    // Two entries share the key true, which is refused rather than overwritten. The stray byte ff
    // in the next text is replaced, not refused.
    EXPECT_THROW(read("0200000001000101", ReadDict<bool, bool>), std::invalid_argument);
    EXPECT_EQ(read("0261ff", &Core::BinaryReader::ReadString), "a\uFFFD");
}

TEST_F(TablesTest, TheEditionChoosesTheLanguage) {
    AddResource("config/cfg_support_lang.csv", "id,suffix,desc,default,ready\n1,_en,English,1,1\n2,_cn,Chinese,0,1");
    AddResource("config/cfg_globalization.csv", "id,text_en\n1,One\n2,Two<br>");
    // Language 5 is not in the table, so the default, 1, is taken and saved over it.
    engine::Preferences::SetInt("language", 5);
    auto& english = NewGlobalizer();
    EXPECT_EQ(engine::Preferences::GetInt("language"), 1);
    // Spaces and a plus sign before the number are tolerated, and <br> stays as it is. Texts that
    // name no known id come back unchanged.
    EXPECT_EQ(english.GetGlobalizationText("$$ +2"), "Two<br>");
    for (const char* text : {"$$0", "$$-1", "$$3", "$$a", "$1", "1"})
        EXPECT_EQ(english.GetGlobalizationText(text), text);

    // Another identifier selects Chinese although 1 was saved. The text table has no text_cn
    // column, so a lookup returns its key.
    engine::Application::Info().Identifier = "another";
    auto& chinese = NewGlobalizer();
    EXPECT_EQ(chinese.GetCurLanguageSuffix(), "_cn");
    EXPECT_EQ(chinese.GetGlobalizationText("$$1"), "$$1");

    // Language 2 is now neither ready nor default, so the type falls to the default 5, while the
    // preference reads 2.
    AddResource("config/cfg_support_lang.csv", "id,suffix,desc,default,ready\n2,_cn,,0,0\n4,_ko,,0,1\n5,_ja,,1,1");
    EXPECT_EQ(NewGlobalizer().GetCurLanguageType(), LanguageType::Japanese);
    EXPECT_EQ(engine::Preferences::GetInt("language"), 2);
}
