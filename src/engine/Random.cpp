/*
 * Derives whole and fractional numbers from one 64-bit state that each Next call advances, so a
 * seed and the order of calls fix every result, while SecureBytes and NewUuid draw on the system
 * device instead.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>

#include "engine/Strings.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    if (min == max) return min;
    // Widened first, because the distance between two ints can overflow an int. Range(5, 2) has
    // span -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(min + (span > 0 ? offset : -offset));
}

double RandomSource::Value() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up
    // to 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

float RandomSource::Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

void Random::Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

RandomSource& Random::Source() {
    static RandomSource source = [] {
        std::random_device device;
        return RandomSource(std::uint64_t{device()} << 32 | device());
    }();
    return source;
}

std::string Random::SecureBytes(std::size_t count) {
    std::random_device device("/dev/urandom");
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(device()); });
    return bytes;
}

std::string Random::NewUuid() {
    auto bytes = SecureBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    auto text = Strings::ToHex(bytes);
    // Inserted from the back, so that the earlier places stay valid; the 32 digits become groups
    // of 8, 4, 4, 4 and 12.
    for (const std::size_t place : {20, 16, 12, 8}) text.insert(place, "-");
    return text;
}

}  // namespace engine
