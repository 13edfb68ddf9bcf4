/*
 * Drives a state machine that has another one as a state, while the innermost states append what
 * happens to them to one shared string. A single comparison then checks the order of all enters,
 * updates and exits, and the log shows the calls that were refused.
 */
#include "framework/core/FiniteStateMachine.h"

#include "support/FrameworkTest.h"

using namespace Narvo::Core;

namespace {

std::string steps;

// For 'b', entering adds "+b", an update "b" and leaving "-b".
template <char Name>
struct Noting : IState {
    void OnEnter() override { steps += {'+', Name}; }
    void OnUpdate() override { steps += Name; }
    void OnExit() override { steps += {'-', Name}; }
};

struct Batting : Noting<'b'> {};
struct Fielding : Noting<'f'> {};

struct Inning : FiniteStateMachine {
    Inning() { AddState<Fielding>(); }
    // Hands its own user data down to the inner state. Inning notes nothing itself, so only
    // Fielding's steps show.
    void OnEnter() override { ChangeToState<Fielding>(UserData); }
};

using FiniteStateMachineTest = FrameworkTest;

}  // namespace

TEST_F(FiniteStateMachineTest, MachinesNestAndRememberOneStepBack) {
    FiniteStateMachine game;
    game.AddState<Batting>();
    game.AddState<Inning>();
    game.AddState<Batting>();
    game.OnUpdate();
    game.ChangeToState<Batting>();
    // Fielding is known only to Inning, not to the outer machine, so Batting stays current and
    // nothing is noted.
    game.ChangeToState<Fielding>();
    EXPECT_FALSE(game.PreviousState());

    const auto data = std::make_shared<IUserData>();
    game.ChangeToState<Inning>(data);
    // Still used after the game has left Inning, so the test relies on the machine keeping its
    // states.
    auto& inning = dynamic_cast<Inning&>(*game.CurrentState());
    EXPECT_EQ(inning.CurrentState()->UserData, data);
    EXPECT_EQ(inning.Parent.Get(), &game);
    game.OnUpdate();
    game.ChangeToPreviousState();
    EXPECT_FALSE(inning.CurrentState());
    // Going back used up the one remembered step, so this changes nothing.
    game.ChangeToPreviousState();
    // Changing to the current state leaves and enters it again, the final "-b+b", and makes it its
    // own predecessor.
    game.ChangeToState<Batting>();
    EXPECT_EQ(game.PreviousState().Get(), game.CurrentState().Get());
    EXPECT_EQ(steps, "+b-b+ff-f+b-b+b");

    engine::FrameLoop::RunFrames(1);
    for (const auto* line : {"State Batting Already Existed", "Can Not Found State Fielding", "No previous state",
                             "============= OnExit Inning ==========="})
        EXPECT_EQ(Logged(line), 1) << line;
}
