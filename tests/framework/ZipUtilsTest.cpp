/*
 * Checks gzip compression against the system's gzip program in both directions, then checks that
 * truncated or altered data is refused with an exception.
 */
#include "framework/core/ZipUtils.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/TemporaryFolder.h"

using namespace Narvo;

namespace {

// Input and output pass through files, as the data may hold any byte. The folder object must live
// until the output has been read.
std::string ThroughGzip(const std::string& option, const std::string& input) {
    const engine::TemporaryFolder folder;
    engine::Files::Write(folder.Path() / "in", input);
    EXPECT_EQ(std::system(fmt::format("cd '{}' && gzip {} <in >out", folder.Path().string(), option).c_str()), 0);
    return engine::Files::Read(folder.Path() / "out").value();
}

}  // namespace

TEST(ZipUtils, TheGzipProgramReadsWhatItWritesAndTheOtherWayRound) {
    // Covers empty input, both sides of 1024 bytes and a size far above it.
    for (const std::size_t size : {0, 1, 1023, 1024, 1025, 300'000}) {
        std::string data;
        for (std::size_t i = 0; i < size; ++i) data.push_back(static_cast<char>(i * i >> 5));
        EXPECT_TRUE(ThroughGzip("-d", ZipUtils::Compress(data)) == data) << size;
        EXPECT_TRUE(ZipUtils::Uncompress(ThroughGzip("-9", data)) == data) << size;
    }
    // Members placed end to end decode to their joined contents.
    EXPECT_EQ(ZipUtils::Uncompress(ZipUtils::Compress("two ") + ZipUtils::Compress("members")), "two members");
}

TEST(ZipUtils, DamagedDataThrows) {
    const std::string good = ZipUtils::Compress("a line drive to left");
    // No proper prefix may pass, not even the empty one.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(ZipUtils::Uncompress(good.substr(0, size)), std::runtime_error) << size;
    for (const std::size_t position : {0ul, good.size() - 8, good.size() - 1}) {  // signature, checksum, length
        std::string damaged = good;
        // Flips a single bit.
        damaged[position] ^= 1;
        EXPECT_THROW(ZipUtils::Uncompress(damaged), std::runtime_error) << position;
    }
}
