#include "engine/FileWriter.h"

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
        writer.Write(DataFolder() / name, bytes, [&written, name, bytes] { written.push_back(name + bytes); });
    };
    {
        const Gate gate(writer, DataFolder() / "gate");
        write("a", "1");
        write("b", "1");
        write("a", "2");
        write("c", "1");
        gate.Open();
        writer.Wait();
    }
    EXPECT_EQ(written, (std::vector<std::string>{"b1", "a2", "c1"}));
    EXPECT_EQ(Files::Read(DataFolder() / "a"), "2");
    EXPECT_FALSE(writer.HasFailures());
}

TEST_F(FileWriterTest, WhatIsQueuedIsWrittenBeforeTheWriterStops) {
    HeldWrite held(DataFolder() / "held");
    {
        FileWriter writer;
        writer.Write(DataFolder() / "held", "1");
        writer.Write(DataFolder() / "queued", "1");
        held.OpenLater();
    }
    EXPECT_EQ(Files::Read(DataFolder() / "queued"), "1");
}

TEST_F(FileWriterTest, AllWritersAreAwaitedTogetherAndTheirCallbacksLeftToTheirOwners) {
    FileWriter first;
    FileWriter second;
    bool written = false;
    {
        Gate gate(second, DataFolder() / "gate");
        first.Write(DataFolder() / "a", "1");
        second.Write(DataFolder() / "b", "1", [&] { written = true; });
        EXPECT_FALSE(second.IsIdle());
        gate.OpenLater();
        FileWriter::AwaitAll();
        EXPECT_TRUE(first.IsIdle() && second.IsIdle());
        EXPECT_EQ(Files::Read(DataFolder() / "b"), "1");
        EXPECT_FALSE(written);
    }
    EXPECT_TRUE(written);
}

}  // namespace
