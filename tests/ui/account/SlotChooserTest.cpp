/*
 * Plays the save chooser against career files that are whole, damaged or absent. Files are
 * prepared before the app starts, and the tests then read the rows, the buttons and the disk.
 * Career ids count from 1 and rows from 0, so career 2 is Item1.
 */
#include <filesystem>

#include "engine/Files.h"
#include "game/career/User.h"
#include "game/save/RecordLogic.h"
#include "game/save/RecordManager.h"
#include "support/AppTest.h"
#include "ui/shell/account/SaveUI.h"

using namespace engine;

namespace {

struct SlotChooserTest : AppTest {
    // Uses RecordLogic's own path helper; id 2 gives the name Save2 inside PlayerDir.
    static std::filesystem::path CareerFile(int id) {
        return RecordLogic::MakeFileDir(RecordManager::PlayerDir, "Save" + std::to_string(id));
    }

    void OpenChooser() {
        Start();
        Play("tap \"Play\"\nexpect SaveUI\nwait 0.5");
    }

    static SaveListAdapter& Slots() { return Panel<SaveUI>("SaveUI").Child<SaveListAdapter>("slotList"); }
};

}  // namespace

TEST_F(SlotChooserTest, ADamagedCareerKeepsItsSlotAndFileUntilItIsDeleted) {
    PrepareCareer("name Maximiliano Featherstone, advances 8, money 123456789");
    Files::Write(CareerFile(2), "not a career");
    OpenChooser();
    Look("SaveUI");

    Tap("Item1");
    EXPECT_EQ(TextAt("Item1/NameText"), "Damaged save");
    EXPECT_EQ(TextAt("fansText"), "") << "the other career's card is gone";
    Look("SaveUI-damaged");
    Play("tap \"Continue\"\nexpect \"The file was kept\"\nexpect no NetworkDelayUI\nexpect no MainUI");
    // A failed attempt to enter must not overwrite the file.
    EXPECT_EQ(Files::Read(CareerFile(2)), "not a career");

    Play("tap SaveUI/returnBtn\ntap \"Play\"\nexpect \"Its file stays\"");
    Play("tap \"Delete\"\ntap \"Confirm\"\nexpect no \"Damaged save\"\ntap \"Continue\"\nexpect MainUI");
    EXPECT_FALSE(std::filesystem::exists(CareerFile(2)));
    // The amount proves that career 1 was entered after its damaged neighbour was deleted.
    EXPECT_EQ(User::Instance().Money(), 123456789);
}

TEST_F(SlotChooserTest, ACareerThatFailsToLoadCanBeEnteredOnceItsFileIsBack) {
    PrepareCareer("advances 1");
    const std::string whole = Files::Read(CareerFile(1)).value();
    // Cutting the file in half leaves a career that begins properly but cannot be loaded.
    Files::Write(CareerFile(1), whole.substr(0, whole.size() / 2));
    OpenChooser();
    Play("tap \"Continue\"\nexpect \"The file was kept\"\nexpect no NetworkDelayUI");

    // The chooser stays open meanwhile, so the second attempt has to read the file again.
    Files::Write(CareerFile(1), whole);
    Play("tap \"Continue\"\nexpect MainUI\nexpect no SaveUI");
}

TEST_F(SlotChooserTest, TheLastRowUnlocksASlotUpToTheLimit) {
    PrepareCareer("");
    OpenChooser();
    auto& records = RecordManager::Instance();
    Play("tap Item2\ntap CreateUI/returnBtn\nexpect SaveUI");
    EXPECT_EQ(records.GetUnlockedCount(), 0);
    // Three free slots and the row that unlocks another make four. Item2 is still a free slot, so
    // opening it unlocks nothing.
    EXPECT_EQ(Slots().ItemCount(), 4);

    Play("tap Item3\ntap CreateUI/returnBtn\nexpect SaveUI");
    // The unlocked slot remains although creation was left without a career.
    EXPECT_EQ(records.GetUnlockedCount(), 1);
    EXPECT_EQ(Slots().ItemCount(), 5);

    while (records.GetUnlockedCount() < 22) records.UnlockByVideo();
    Open("SaveUI");
    // At the limit the unlocking row is gone: 3 free and 22 unlocked slots make 25.
    EXPECT_EQ(Slots().ItemCount(), 25);
    // The last row has to be scrolled into view before it can be tapped.
    Slots().ScrollTo(24);
    Play("tap Item24\nexpect CreateUI");
    EXPECT_EQ(records.GetUnlockedCount(), 22);
}

TEST_F(SlotChooserTest, ASlotWithoutAFileIsDroppedAndThenNothingCanBeEnteredOrDeleted) {
    Start();
    Play("tap \"Play\"\nexpect CreateUI");
    // Adds a record with no career file behind it, which the chooser must drop when it opens.
    RecordManager::Instance().CreateNewChar();
    Play("tap CreateUI/returnBtn\nexpect \"No career yet\"");
    EXPECT_TRUE(RecordManager::Instance().GetRecords().empty());
    EXPECT_THROW(Game->Tap("enterBtn"), std::exception);
    EXPECT_THROW(Game->Tap("deleteBtn"), std::exception);
    Look("SaveUI-empty");
}
