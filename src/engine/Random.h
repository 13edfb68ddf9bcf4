#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// A small, fast generator that gives the same numbers for a seed on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // From `min` up to but excluding `max`; `min` when they are equal, and from `min` downwards when `max` is smaller.
    int Range(int min, int max);
    // From 0 up to but excluding 1.
    double Value();
    float Range(float min, float max);
    // Seeding a source with this gives one that goes on with the same numbers.
    std::uint64_t State() const { return _state; }

private:
    std::uint64_t _state;
};

// The game's one source of chance, on the main thread. Unless it is seeded, every run differs.
namespace Random {

void Seed(std::uint64_t seed);
RandomSource& Source();

inline int Range(int min, int max) {
    return Source().Range(min, max);
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline double Value() {
    return Source().Value();
}

// From the operating system, for keys and ids; never follows the seed.
std::string SecureBytes(std::size_t count);
// A random UUID in lower case, with hyphens.
std::string NewUuid();

}  // namespace Random
}  // namespace engine
