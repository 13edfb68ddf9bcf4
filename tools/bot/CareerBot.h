#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bot/Seat.h"
#include "engine/Random.h"

// Plays as a sensible player would, by what the screens show: spends experience, trains, heals, takes offers from
// higher leagues, retires and begins again. It finds its way from any screen, and spends no diamonds.
class CareerBot {
public:
    CareerBot(Seat& seat, std::uint64_t seed) : _seat(seat), _chance(seed) {}

    // Plays until the hub shows another date than it did at first, and returns that. Throws when there is no way there.
    std::string PlayToNextDate();
    // Does the one next thing on this screen.
    void Step(const View& view);

    // The highest league signed for, from 0; and whether it has retired a player.
    int BestLeague() const { return _bestLeague; }
    bool HasRetired() const { return _hasRetired; }
    static constexpr int TopLeague = 3;

private:
    // Each answers one panel, and returns whether it has tapped.
    bool AtHub(const View& view);
    bool AtTraining(const View& view);
    bool AtCreation(const View& view);
    bool AtCourses(const View& view);
    bool AtTrainers(const View& view);
    bool AtOffer(const View& view);
    bool AtExperience(const View& view);
    bool AtOffers(const View& view);
    bool Leave(const View& view);

    void PlanErrands(const std::string& date);
    bool RunErrand(const View& view);
    // The first of these that is within reach.
    bool TapFirst(const View& view, std::initializer_list<std::string_view> endings);
    bool TapAny(const std::vector<View::Button>& buttons);

    Seat& _seat;
    engine::RandomSource _chance;
    std::string _date;
    // The buttons to tap, in their order, before the next advance.
    std::deque<std::string> _errands;
    // Taps since another panel came to the front.
    int _tapsHere = 0;
    std::string _front;
    // Messages of the feed answered since the last advance.
    int _responses = 0;
    int _league = 0;
    int _bestLeague = 0;
    bool _hasRetired = false;
};
