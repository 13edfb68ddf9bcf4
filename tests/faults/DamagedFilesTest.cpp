// Each file of the data folder in turn is damaged, in each way.
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Strings.h"
#include "faults/FaultTest.h"
#include "game/career/User.h"
#include "game/save/RecordManager.h"
#include "sim/HeadlessGame.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void Delete(const fs::path& file) {
    fs::remove(file);
}

void Empty(const fs::path& file) {
    fs::resize_file(file, 0);
}

void CutShort(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

void Garble(const fs::path& file) {
    std::mt19937 chance(1);
    std::string bytes = Files::Read(file).value();
    for (char& byte : bytes) {
        if (chance() % 4 == 0) byte = static_cast<char>(chance());
    }
    Files::Write(file, bytes);
}

// Two careers, an achievement and more diamonds than a new wallet has.
class DamagedFilesTest : public FaultTest {
protected:
    static constexpr const char* Names[] = {"Ada First", "Bo Second"};

    void SetUp() override {
        Prepare(fmt::format("name {}, advances 12, diamonds 400", Names[0]));
        ASSERT_TRUE(Launch([](Playthrough& game) {
            HeadlessGame::LoadAccount();
            HeadlessGame::RegisterCareer({.Name = Names[1]});
            HeadlessGame::FinishTutorial();
            Play(game, "wait 1");
        }));
        Files::Write(Data / "settings.json", R"({"OpeningDiamonds": 100})");
        CopyFolder(Data, _intact.Path());
    }

    void DamageEachFile(void (*damage)(const fs::path&)) {
        const auto files = DataFiles();
        ASSERT_GE(files.size(), 10U);
        for (const auto& file : files) {
            SCOPED_TRACE(file);
            CopyFolder(_intact.Path(), Data);
            damage(Data / file);
            EXPECT_TRUE(Launch([&](Playthrough& game) { Inspect(game, Data / file); }));
        }
    }

private:
    void Inspect(Playthrough& game, const fs::path& damaged) {
        const auto name = damaged.filename();
        // Settings are written by hand, and the log is where their author looks.
        game.ChecksFailures = name != "settings.json";
        if (name == "wallet.db") Play(game, "expect \"Diamonds reset\"\n tap \"OK\"");
        Play(game, "tap \"Play\"\n expect SaveUI");
        if (name == "Achievement.json") Play(game, "expect \"Achievements reset\"\n tap \"OK\"");

        for (const int id : {1, 2}) {
            Play(game, fmt::format("wait 1\n expect no SecondaryConfirmationUI\n tap \"{}\"", Names[id - 1]));
            CareerFile(id) == damaged ? ExpectRefused(game, damaged) : ExpectWhole(game, id);
        }
        EXPECT_EQ(DiamondPrice::Balance() >= 500, name != "wallet.db");
    }

    static void ExpectRefused(Playthrough& game, const fs::path& file) {
        const auto before = Files::Read(file);
        Play(game, fmt::format("tap \"Continue\"\n expect \"{}\"\n wait 3", before ? "can't be read" : "is missing"));
        EXPECT_TRUE(Files::Read(file) == before);
    }

    void ExpectWhole(Playthrough& game, int id) const {
        EXPECT_TRUE(Files::Read(CareerFile(id)) ==
                    Files::Read(_intact.Path() / CareerFile(id).lexically_relative(Data)));
        Play(game, "tap \"Continue\"\n expect MainUI");
        EXPECT_EQ(User::Instance().Name(), Names[id - 1]);
        Play(game, "tap setBtn\n tap \"Switch career\"\n tap \"Confirm\"\n expect SaveUI");
    }

    TemporaryFolder _intact;
};

TEST_F(DamagedFilesTest, Deleted) {
    DamageEachFile(&Delete);
}

TEST_F(DamagedFilesTest, Emptied) {
    DamageEachFile(&Empty);
}

TEST_F(DamagedFilesTest, CutShort) {
    DamageEachFile(&CutShort);
}

TEST_F(DamagedFilesTest, Garbled) {
    DamageEachFile(&Garble);
}

}  // namespace
