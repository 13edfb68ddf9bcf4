/*
 * Checks the order in which queued files are written, what happens to the queue when the writer is
 * destroyed, and when a request counts as done. The tests hold the writer up with a gate or a held
 * write, so that requests pile up in a known state. Without that, the outcome would depend on how
 * fast the writer runs.
 */
#include "engine/FileWriter.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/Files.h"
#include "support/EngineTest.h"
#include "support/WriteGate.h"

using namespace engine;

namespace {

using FileWriterTest = EngineTest;

TEST_F(FileWriterTest, FilesAreWrittenInTheOrderOfTheirLatestRequest) {
    FileWriter writer;
    std::vector<std::string> written;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        // Recording name and bytes together shows both the order and which version was written.
        writer.Write(DataFolder() / name, bytes, [&written, name, bytes] { written.push_back(name + bytes); });
    };
    {
        // The gate keeps "a1" from being written before "a2" is requested.
        const Gate gate(writer, DataFolder() / "gate");
        write("a", "1");
        write("b", "1");
        write("a", "2");
        write("c", "1");
        gate.Open();
        writer.Wait();
    }
    // The second request for "a" replaced the first and took a later place, behind "b", so "a1" is
    // missing.
    EXPECT_EQ(written, (std::vector<std::string>{"b1", "a2", "c1"}));
    EXPECT_EQ(Files::Read(DataFolder() / "a"), "2");
    EXPECT_FALSE(writer.HasFailures());
}

TEST_F(FileWriterTest, WhatIsQueuedIsWrittenBeforeTheWriterStops) {
    // Declared outside the writer's scope, so it outlives the writer's destructor, which has to
    // finish the queue.
    HeldWrite held(DataFolder() / "held");
    {
        FileWriter writer;
        writer.Write(DataFolder() / "held", "1");
        writer.Write(DataFolder() / "queued", "1");
        held.OpenLater();
    }
    EXPECT_EQ(Files::Read(DataFolder() / "queued"), "1");
}

TEST_F(FileWriterTest, ARequestIsDoneOnceItAndThoseBeforeItAreWrittenWhateverComesAfter) {
    FileWriter writer;
    HeldWrite last(DataFolder() / "last");
    std::uint64_t later = 0;
    {
        const Gate gate(writer, DataFolder() / "gate");
        const std::uint64_t first = writer.Write(DataFolder() / "a", "1");
        // This request's bytes never reach the disk; it counts as done once the newer "b" is
        // written.
        const std::uint64_t replaced = writer.Write(DataFolder() / "b", "1");
        writer.Write(DataFolder() / "b", "2");
        later = writer.Write(DataFolder() / "last", "1");
        EXPECT_EQ(writer.LastRequest(), later);
        EXPECT_FALSE(writer.HasWritten(first));
        gate.Open();
        // The writer goes on to the last write, which is held.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!writer.HasWritten(replaced) && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        EXPECT_TRUE(writer.HasWritten(replaced));
        EXPECT_EQ(Files::Read(DataFolder() / "b"), "2");
        // The last write is still held, so being done with earlier requests does not depend on
        // later ones.
        EXPECT_FALSE(writer.HasWritten(later));
        last.Open();
    }
    // It failed, as a pipe cannot be synced, and is not waited for.
    EXPECT_TRUE(writer.HasWritten(later));
}

}  // namespace
