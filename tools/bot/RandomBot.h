#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "bot/CareerBot.h"
#include "engine/Random.h"

// Taps, types and scrolls without sense or patience. Now and then it lets the career bot show that there is still a way
// on from wherever that has led.
class RandomBot {
public:
    // What the journal says beside each of its taps, which tells them from the career bot's.
    static constexpr std::string_view Mark = "at random: ";

    RandomBot(Seat& seat, std::uint64_t seed) : _seat(seat), _chance(seed), _guide(seat, _chance.Next()) {}

    void Play(int taps);

private:
    void TapSomething(const View& view);
    View::Button ChooseButton(const View& view);
    void Pause();
    bool OneIn(int count) { return _chance.Range(0, count) == 0; }
    const auto& AnyOf(const auto& choices) { return choices[_chance.Range(0, static_cast<int>(std::size(choices)))]; }

    Seat& _seat;
    engine::RandomSource _chance;
    CareerBot _guide;
    View::Button _last;
    std::map<std::string, int> _tapsByPath;
};
