/*
 * Plays the game one look at a time: PlayToNextDate reads the screen, checks the hub's date and
 * otherwise lets Step make one move. Step picks a handler by the panel in front; a handler that
 * returns false passes the view on to the fixed answers and then to Leave, except at the hub,
 * where the step just ends. Handlers share _tapsHere, the steps spent on the same front panel,
 * which makes them give up in time. A new month fills _errands, and the hub works these off before
 * it advances.
 */
#include "bot/CareerBot.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Strings.h"

using namespace engine;

namespace {

constexpr double SecondsBetweenTaps = 0.4;
// At 0.4 seconds a step this is at least 160 seconds of game time before PlayToNextDate gives up.
constexpr int MostStepsToNextDate = 400;
// After so many taps on one panel the usual button evidently leads nowhere.
constexpr int StubbornTaps = 25;
constexpr int MostScrolls = 6;
constexpr int MostResponses = 6;

// In rising order, since AtOffer takes a league's index as its rank.
constexpr std::string_view Leagues[] = {"Sandlot League", "Railway League", "Lantern League", "Crown League"};

// The panels whose answer is always the same button.
const std::map<std::string, std::string_view> FixedAnswers{
    {"LoadingUI", "playBtn_en"},     {"SaveUI", "enterBtn"},          {"PowerRecoveryUI", "freeBtn"},
    {"TreatmentUI", "freeBtn"},      {"SeasonCdUI", "freeSkipBtn"},   {"HonorGetUI", "DiamondBtn"},
    {"UserPrivacyUI", "confirmBtn"}, {"LosAngeles4amUI", "noAdvBtn"}, {"NextMatchUI", "closeBtn"},
};

std::vector<View::Button> ButtonsSaying(const View& view, std::string_view label) {
    auto buttons = view.FindAll("Button");
    std::erase_if(buttons, [&](const auto& button) { return view.Label(button) != label; });
    return buttons;
}

std::string_view MonthOf(std::string_view date) {
    return date.substr(0, date.rfind('/'));
}

}  // namespace

std::string CareerBot::PlayToNextDate() {
    for (int step = 0; step < MostStepsToNextDate; ++step) {
        const View view = _seat.Look();
        if (view.Front() == "NavigationUI" && view.Shows("MainUI")) {
            std::string date = view.Read("MainUI/Top/dateText");
            const bool moved = !_date.empty() && date != _date;
            // This must come before _date is overwritten, since PlanErrands compares the new month
            // with the old one.
            if (moved) PlanErrands(date);
            _date = date;
            if (moved) return date;
        }
        Step(view);
        _seat.Wait(SecondsBetweenTaps);
    }
    throw std::runtime_error("A dead end: the calendar does not move on from " + _date);
}

void CareerBot::Step(const View& view) {
    static const std::map<std::string, bool (CareerBot::*)(const View&)> Answers{
        {"NavigationUI", &CareerBot::AtHub},         {"CreateUI", &CareerBot::AtCreation},
        {"SkillTrainUI", &CareerBot::AtCourses},     {"PersonalTrainerUI", &CareerBot::AtTrainers},
        {"UserClubContractUI", &CareerBot::AtOffer}, {"UserTalksUI", &CareerBot::AtOffers},
        {"PropertyUI", &CareerBot::AtExperience},
    };
    const std::string front = view.Front();
    // exchange stores the new front and returns the old one, so the first step on a panel counts 0
    // and the next on the same panel 1.
    _tapsHere = std::exchange(_front, front) == front ? _tapsHere + 1 : 0;

    if (const auto answer = Answers.find(front); answer != Answers.end() && (this->*answer->second)(view)) return;
    if (const auto fixed = FixedAnswers.find(front); fixed != FixedAnswers.end() && TapFirst(view, {fixed->second}))
        return;
    if (front != "NavigationUI") Leave(view);
}

bool CareerBot::Leave(const View& view) {
    const bool left = _tapsHere < StubbornTaps && TapFirst(view, {"nextBtn", "trainBtn", "confirmBtn2", "closeBtn",
                                                                  "CloseBtn", "cancelBtn", "returnBtn", "confirmBtn"});
    // After 25 steps on one panel a random button is tried, whatever it does.
    return left || TapAny(view.Buttons);
}

bool CareerBot::AtHub(const View& view) {
    if (view.Shows("TrainUI") && AtTraining(view)) return true;
    if (RunErrand(view)) return true;
    if (!view.Shows("MainUI")) return TapFirst(view, {"mainBtn"});

    if (TapFirst(view, {"treatBtn", "powerBtn"})) return true;
    // Six answers in a row, then the seventh step resets the count and moves on, so a long feed
    // cannot hold up the calendar.
    if (++_responses <= MostResponses && TapAny(ButtonsSaying(view, "Respond"))) return true;
    _responses = 0;
    if (view.Find("rebornBtn")) _hasRetired = true;
    return TapFirst(view, {"nextMatchBtn", "nextWeekBtn", "retireBtn", "rebornBtn"});
}

// Once a month it looks at its training and at offers that have slipped down the feed; each spring, at its trainers.
void CareerBot::PlanErrands(const std::string& date) {
    if (MonthOf(date) == MonthOf(_date)) return;
    _errands = {"trainBtn"};
    // MonthOf drops the day: "2031/05/12" becomes "2031/05", so the first date seen in that month
    // adds both trainers.
    if (MonthOf(date).ends_with("/05")) _errands.insert(_errands.end(), {"btnForPowerTrainer", "btnForTechTrainer"});
    _errands.insert(_errands.end(), {"skillBtn", "userBtn", "talkBtn"});
}

bool CareerBot::RunErrand(const View& view) {
    // An errand leaves the queue before it is tried, so a button out of reach is dropped and
    // cannot block the ones behind it.
    while (!_errands.empty()) {
        const std::string errand = std::move(_errands.front());
        _errands.pop_front();
        if (errand == "skillBtn" && !view.Says("Choose a skill")) continue;
        if (TapFirst(view, {errand})) return true;
    }
    return false;
}

bool CareerBot::AtTraining(const View& view) {
    return _tapsHere < StubbornTaps && view.Read("userPointText") != "0" && TapAny(view.FindAll("addBtn"));
}

bool CareerBot::AtCreation(const View& view) {
    if (_tapsHere == 0 && TapFirst(view, {"rdNameBtn"})) return true;
    return _tapsHere < StubbornTaps && TapFirst(view, {"createBtn"});
}

// A course with a price has that on its button too.
bool CareerBot::AtCourses(const View& view) {
    if (_tapsHere > MostScrolls) return false;
    if (!TapAny(ButtonsSaying(view, "Train"))) _seat.Scroll(360, 640, 800);
    return true;
}

// The better the league, the better the trainer; one that is too dear leaves the panel open for the next one down.
bool CareerBot::AtTrainers(const View& view) {
    // In league 3 the steps try trainers 3, 2 and 1, and the fourth gives 0 and leaves; in league
    // 0 only trainer 1 is tried.
    const int grade = std::clamp(_league, 1, 3) - _tapsHere;
    return grade >= 1 && TapFirst(view, {fmt::format("Trainer{}/hireBtn", grade)});
}

bool CareerBot::AtOffers(const View& view) {
    return _tapsHere < StubbornTaps && TapAny(ButtonsSaying(view, "Respond"));
}

bool CareerBot::AtOffer(const View& view) {
    const auto sign = view.Find("confirmBtn");
    if (!sign || _tapsHere >= StubbornTaps) return false;
    const int league = static_cast<int>(std::ranges::find(Leagues, view.Read("leagueText")) - std::begin(Leagues));
    const bool hasClub = Strings::Contains(view.Read("salaryText"), "(now");
    const bool renews = view.Label(*sign) == "Re-sign";
    // With a club in league 1, a new offer from league 1 is turned down and one from league 2
    // signed; without a club any league will do, so _league can fall while _bestLeague stays.
    if (hasClub && !renews && league <= _league) return TapFirst(view, {"cancelBtn"});

    _league = league;
    _bestLeague = std::max(_bestLeague, league);
    _seat.Tap(*sign);
    return true;
}

// Experience is left over when every ability is at its best, so it tries to go on now and then.
bool CareerBot::AtExperience(const View& view) {
    // Steps 7, 15, 23 and so on return false, which sends Step on to Leave.
    return view.Read("expText") != "0" && _tapsHere % 8 != 7 && TapAny(view.FindAll("addBtn"));
}

bool CareerBot::TapFirst(const View& view, std::initializer_list<std::string_view> endings) {
    for (const auto ending : endings) {
        if (const auto button = view.Find(ending)) {
            _seat.Tap(*button);
            return true;
        }
    }
    return false;
}

bool CareerBot::TapAny(const std::vector<View::Button>& buttons) {
    if (buttons.empty()) return false;
    _seat.Tap(buttons.at(static_cast<std::size_t>(_chance.Range(0, static_cast<int>(buttons.size())))));
    return true;
}
