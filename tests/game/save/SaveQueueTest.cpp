/*
 * Checks that an object is saved once however often it was added, that a failing one neither holds
 * up the others nor is retried before RetrySeconds have passed, and that Failing is told once per
 * run of failures.
 */
#include "game/save/SaveQueue.h"

#include "engine/Clock.h"
#include "support/EngineTest.h"

namespace {

struct Saver : ISaveObject {
    void Save() override {
        ++Attempts;
        if (Fails) throw std::runtime_error("The disk is full");
        if (Then) Then();
    }

    int Attempts = 0;
    bool Fails = false;
    std::function<void()> Then;
};

struct SaveQueueTest : EngineTest {
    SaveQueue queue;
    Saver first;
    Saver second;
};

}  // namespace

TEST_F(SaveQueueTest, WritesEachObjectOnceAndWhatASaveAdds) {
    Saver withdrawn;
    // The second object joins while the queue is at work and still gets its turn in the same
    // update.
    first.Then = [this] { queue.Add(second); };
    queue.Add(first);
    queue.Add(first);
    queue.Add(withdrawn);
    withdrawn.IsDirty = false;
    queue.Update();
    EXPECT_EQ(second.Attempts, 1);
    queue.Update();
    EXPECT_EQ(first.Attempts, 1);
    EXPECT_EQ(withdrawn.Attempts, 0);
}

TEST_F(SaveQueueTest, AFailureIsToldOnceRetriedLaterAndHoldsNobodyUp) {
    int told = 0;
    queue.Failing.Add([&] { ++told; });
    first.Fails = true;
    queue.Add(first);
    queue.Add(second);
    queue.Update();
    queue.Update();
    EXPECT_TRUE(first.IsDirty);
    EXPECT_EQ(first.Attempts, 1);
    EXPECT_FALSE(second.IsDirty);

    engine::Clock::Skip(SaveQueue::RetrySeconds + 1);
    queue.Update();
    EXPECT_EQ(first.Attempts, 2);
    EXPECT_EQ(told, 1);

    first.Fails = false;
    queue.Flush();
    EXPECT_FALSE(first.IsDirty);

    first.Fails = true;
    queue.Add(first);
    queue.Update();
    EXPECT_EQ(told, 2);
    // Three attempts failed but only two were told, since the first two belong to one run of
    // failures.
    EXPECT_EQ(TakeFailures(), 3);
}
