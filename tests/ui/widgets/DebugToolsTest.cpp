/*
 * Turns the debug console on, fills the log past its limit and checks the frame rate, the rows
 * kept and the clearing.
 */
#include <thread>

#include "framework/client/modules/Engine.h"
#include "support/AppTest.h"
#include "ui/widgets/debug/DebugConsole.h"

using namespace engine;
using DebugToolsTest = AppTest;

TEST_F(DebugToolsTest, TheConsoleFollowsTheLogAndTheCounterCountsFrames) {
    Start();
    EXPECT_FALSE(Scene::FindComponent<DebugConsole>());
    Narvo::Client::Engine::Initialize(true);
    // Logged while the list is closed, and more lines than it keeps: the row count must stop at
    // MaxLines.
    for (int i = 0; i < 300; ++i) Log::Info("Pitch {} <b>as logged</b>", i);
    Game->Wait(1.2);
    EXPECT_EQ(TextAt("rateText"), "60 FPS");
    EXPECT_FALSE(ShowsText("Pitch"));

    Tap("toggleBtn");
    Log::Warning("A warning that is long enough to need more than one line of the console, and so must wrap");
    // Joined at once, so the line is logged before the next frame. Its last byte is not valid
    // UTF-8, and the rest must still be shown.
    std::jthread([] { Log::Error("From another thread \xFF"); }).join();
    Game->Wait(0.1);
    Look("DebugConsole");
    EXPECT_TRUE(ShowsText("From another thread"));
    const auto& rows = Scene::FindComponent<DebugConsole>()->Child<ScrollView>("lines").Content().GetObject();
    EXPECT_EQ(rows.ChildCount(), DebugConsole::MaxLines);

    Tap("clearBtn");
    EXPECT_FALSE(ShowsText("From another thread"));
}
