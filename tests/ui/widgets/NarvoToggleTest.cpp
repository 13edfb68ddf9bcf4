/*
 * Taps the toggles of a group and compares the order of their select and deselect events, then
 * checks the helpers that change a rectangle. Handlers on the group can refuse or allow a switch.
 */
#include "ui/widgets/toggles/NarvoToggle.h"

#include "support/ScreenTest.h"
#include "ui/widgets/utilities/RectTransformExtension.h"

using namespace engine;
using namespace Narvo;
using NarvoToggleTest = ScreenTest;

TEST_F(NarvoToggleTest, OneToggleIsSelectedUnlessTheSwitchIsRefused) {
    auto& group = Template::Parse(R"(<Row class="NarvoToggleGroup">
        <Repeat count="3"><Button class="NarvoToggle"/></Repeat></Row>)")
                      .Instantiate<NarvoToggleGroup>(nullptr);
    std::string heard;
    for (const auto toggle : group.Toggles()) {
        // Selecting toggle 1 notes "+1" and deselecting it "-1", so one string shows both which
        // events came and their order.
        toggle->OnSelect.Add([&heard, toggle] { heard += fmt::format("+{}", toggle->Index()); });
        toggle->OnDeselect.Add([&heard, toggle] { heard += fmt::format("-{}", toggle->Index()); });
    }
    const auto tap = [&](int index) {
        group.IndexOf(index)->Btn()->Tap();
        // Hands over the notes and empties them, so each tap reports what has happened since the
        // previous one.
        return std::exchange(heard, {});
    };

    EXPECT_EQ(group.Index(), -1);
    EXPECT_EQ(tap(0), "+0");
    EXPECT_EQ(tap(0), "");
    // Selects without raising events: any would still be in heard and come back from the next tap,
    // which returns nothing.
    group.Init(2);
    EXPECT_TRUE(group.IndexOf(2)->IsSelected());
    group.IndexOf(0)->SetEnabled(false);
    EXPECT_EQ(tap(0), "");
    // The new toggle reports before the old one does.
    EXPECT_EQ(tap(1), "+1-2");

    group.OnHandle.Add([](auto, auto, bool& allowed) { allowed = false; });
    EXPECT_EQ(tap(2), "");
    // Runs after the refusing handler, so the last word counts. With a handler that allows it,
    // tapping the selected toggle deselects and selects it again.
    group.OnHandle.Add([](auto, auto, bool& allowed) { allowed = true; });
    EXPECT_EQ(tap(1), "-1+1");
}

TEST_F(NarvoToggleTest, ARectChangesOnePartAtATime) {
    using namespace Client::RectTransformExtension;
    Rect& rect = Rect::Create("Stretched");
    // The width of 720 comes from stretching and must survive a change of height, just as x must
    // survive a change of y.
    SetHeight(rect, 40);
    SetPosition(rect, 1, 2);
    SetPositionY(rect, 3);
    EXPECT_EQ(std::tuple(GetWidth(rect), GetHeight(rect), GetPositionX(rect), GetPositionY(rect)),
              std::tuple(720, 40, 1, 3));
}
