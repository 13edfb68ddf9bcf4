// Each file of the data folder in turn is damaged, in each way.
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/Files.h"
#include "faults/FaultTest.h"
#include "game/career/User.h"
#include "play/Playthrough.h"
#include "sim/HeadlessGame.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The career with id n has the name at n - 1.
constexpr const char* Names[] = {"Ada First", "Bo Second"};

void Delete(const fs::path& file) {
    fs::remove(file);
}

void Empty(const fs::path& file) {
    fs::resize_file(file, 0);
}

void CutShort(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Replaces about a quarter of the bytes and keeps the length. The fixed seed makes the damage the
// same on each run, so a failure can be repeated.
void Garble(const fs::path& file) {
    std::mt19937 chance(1);
    std::string bytes = Files::Read(file).value();
    for (char& byte : bytes) {
        if (chance() % 4 == 0) byte = static_cast<char>(chance());
    }
    Files::Write(file, bytes);
}

// Builds the key, such as "file-2", under which a session tells a fact and the test later looks it
// up. Both sides must use it to agree.
std::string CareerFact(const char* fact, int id) {
    return fmt::format("{}-{}", fact, id);
}

void AddASecondCareer(Session& session) {
    HeadlessGame::LoadAccount();
    HeadlessGame::RegisterCareer({.Name = Names[1]});
    HeadlessGame::FinishTutorial();
    session.Play("wait 1");
}

// Tells what the damaged career's file holds once the game has refused it.
void TryTheDamagedCareer(Session& session, int id) {
    const auto file = session.CareerFile(id);
    // Decides which message to expect: a deleted file is reported as missing, one that is still
    // there as unreadable.
    const bool present = Files::Read(file).has_value();
    session.Play(fmt::format("tap \"Continue\"\n expect \"{}\"\n wait 3", present ? "can't be read" : "is missing"));
    Session::Tell(CareerFact("file", id), Fingerprint(file));
}

// Tells what a whole career's file holds as the game is about to load it, and the player's name in it.
void PlayTheWholeCareer(Session& session, int id) {
    // Taken before the career is opened, since playing it may save the file again.
    Session::Tell(CareerFact("file", id), Fingerprint(session.CareerFile(id)));
    session.Play("tap \"Continue\"\n expect MainUI");
    Session::Tell(CareerFact("name", id), User::Instance().Name());
    // Ends on the list of careers, where the next turn of the loop in Inspect taps the other name.
    session.Play("tap setBtn\n tap \"Switch career\"\n tap \"Confirm\"\n expect SaveUI");
}

// Goes into each career, with the file given damaged, and tells the diamonds there are.
void Inspect(Session& session) {
    const auto damaged = session.Data / session.Arguments.at(0);
    const auto name = damaged.filename();
    // Settings are written by hand, and the log is where their author looks.
    session.Game.ChecksFailures = name != "settings.json";
    // The notices come at different points: the wallet's before Play is tapped, the achievements'
    // only once the careers are listed. Each must be dismissed before the next tap.
    if (name == "wallet.db") session.Play("expect \"Diamonds reset\"\n tap \"OK\"");
    session.Play("tap \"Play\"\n expect SaveUI");
    if (name == "Achievement.json") session.Play("expect \"Achievements reset\"\n tap \"OK\"");

    for (const int id : {1, 2}) {
        session.Play(fmt::format("wait 1\n expect no SecondaryConfirmationUI\n tap \"{}\"", Names[id - 1]));
        session.CareerFile(id) == damaged ? TryTheDamagedCareer(session, id) : PlayTheWholeCareer(session, id);
    }
    Session::Tell("diamonds", DiamondPrice::Balance());
}

// Two careers, an achievement and more diamonds than a new wallet has.
class DamagedFilesTest : public FaultTest {
protected:
    void SetUp() override {
        Prepare(fmt::format("name {}, advances 12, diamonds 400", Names[0]));
        ASSERT_TRUE(Launch("add-a-second-career"));
        // Written after the careers are made, so that the settings are among the files to damage,
        // and before the copy that each round starts from.
        Files::Write(Data / "settings.json", R"({"OpeningDiamonds": 100})");
        CopyFolder(Data, _intact.Path());
    }

    // Each round restores the intact folder, damages one file and starts the game on it in a
    // program of its own, so no damage carries over to the next file.
    void DamageEachFile(void (*damage)(const fs::path&)) {
        const auto files = DataFiles();
        // Guards against passing because the list of files came out empty or short.
        ASSERT_GE(files.size(), 10U);
        for (const auto& file : files) {
            SCOPED_TRACE(file);
            CopyFolder(_intact.Path(), Data);
            damage(Data / file);
            // Taken before the launch, so that it shows the damage itself and not what the game
            // may write afterwards.
            const auto damaged = Fingerprint(Data / file);
            const auto launched = Launch("inspect", {file.string()});
            EXPECT_TRUE(launched);
            // Without a successful launch there are no complete facts to compare.
            if (launched) ExpectInspected(file, damaged);
        }
    }

private:
    void ExpectInspected(const fs::path& file, const std::string& damaged) const {
        for (const int id : {1, 2}) {
            const auto career = CareerFile(id).lexically_relative(Data);
            if (career == file) {
                EXPECT_EQ(Told(CareerFact("file", id)), damaged) << "the refused career has been changed";
            } else {
                EXPECT_EQ(Told(CareerFact("file", id)), Fingerprint(_intact.Path() / career));
                EXPECT_EQ(Told(CareerFact("name", id)), Names[id - 1]);
            }
        }
        // Checks both ways: with the wallet damaged the balance must be below 500, and with
        // another file damaged it must still be at least 500.
        EXPECT_EQ(ToldNumber("diamonds") >= 500, file.filename() != "wallet.db");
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

// The names are those given to Launch. A const object at namespace scope is visible only in its
// own source file unless it is declared extern.
extern const Session::Table DamagedFilesSessions{{"add-a-second-career", &AddASecondCareer}, {"inspect", &Inspect}};
