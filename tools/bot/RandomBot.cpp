#include "bot/RandomBot.h"

using namespace engine;

namespace {

constexpr PixelSize Window;
constexpr int TapsBetweenProofs = 150;

// Each begins a new word: one as long as a whole name may fairly end in an ellipsis.
constexpr const char* Typings[] = {
    "Jo",         " ",     "0",        "-1",        "Maximiliano Featherstone", "<b>Ty</b> {name}",
    "%s \"\\,;'", "../..", "山田太郎", "Zoë Ñandú",
};
// Many are shorter than a panel takes to come or go, since that is where the faults are.
constexpr double Pauses[] = {0, 0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 0.5, 1};

}  // namespace

void RandomBot::Play(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        if (OneIn(TapsBetweenProofs)) {
            _seat.Note("is there a way on?");
            CareerBot(_seat, _chance.Next()).PlayToNextDate();
        }
        // Without some sensible moves in between, a run would hardly get through a week.
        while (OneIn(3)) {
            _guide.Step(_seat.Look());
            Pause();
        }
        if (OneIn(12)) {
            const int x = _chance.Range(0, Window.Width);
            const int y = _chance.Range(0, Window.Height);
            _seat.Scroll(x, y, _chance.Range(-1500, 2500));
        }
        TapSomething(_seat.Look());
        if (_last.Path.ends_with("Field") || _last.Path.ends_with("InputText"))
            _seat.Type(std::string(" ") + AnyOf(Typings));
        Pause();
    }
}

// Mostly a button; sometimes the same point again, or any point at all.
void RandomBot::TapSomething(const View& view) {
    if (OneIn(10)) {
        _last.Path = "the same point";
    } else if (OneIn(15)) {
        _last = {"a point", _chance.Range(0, Window.Width), _chance.Range(0, Window.Height)};
    } else {
        _last = ChooseButton(view);
    }
    _seat.Tap({std::string(Mark) + _last.Path, _last.X, _last.Y});
}

// The less tapped of two, which leads into the corners of the game.
View::Button RandomBot::ChooseButton(const View& view) {
    const auto& first = AnyOf(view.Buttons);
    const auto& second = AnyOf(view.Buttons);
    const auto& chosen = _tapsByPath[first.Path] <= _tapsByPath[second.Path] ? first : second;
    ++_tapsByPath[chosen.Path];
    return chosen;
}

void RandomBot::Pause() {
    if (const double seconds = OneIn(100) ? 5 : AnyOf(Pauses); seconds > 0) _seat.Wait(seconds);
}
