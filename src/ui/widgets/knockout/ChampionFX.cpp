/*
 * Looks up the career's date in a table of days and runs the matching reveal as a routine over
 * ties grouped by round. Play hides the bracket first; the routine then brings in the ties through
 * Animation0, adds flashes, lines and scores, and ends in Finish, which shows the button and
 * reports to onFinished. The tie effects are started and not awaited, so the waits here have to
 * fit the tween lengths in CLEItemFX.
 */
#include "ui/widgets/knockout/ChampionFX.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/tween/Tweens.h"
#include "game/career/GameTime.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/SoundId.h"
#include "game/config/TimeStamp.h"
#include "ui/shell/AudioManager.h"
#include "ui/widgets/effects/Transparency.h"

using namespace engine;

namespace {

// Args is deduced from the method and from the arguments, so their types must match exactly: an
// int for a float parameter doesn't compile.
template <class... Args>
void Each(const std::vector<Handle<CLEItemFX>>& ties, void (CLEItemFX::*effect)(Args...), Args... args) {
    for (const auto& tie : ties) (*tie.*effect)(args...);
}

}  // namespace

// A day on which the bracket changes.
struct ChampionFX::Step {
    std::string_view Date;
    int Title;
    const char* Sound;
    // A plain function pointer, so the lambdas of the table can capture nothing and get the widget
    // as an argument.
    Routine (*Reveal)(ChampionFX&);
};

bool ChampionFX::Play() {
    static constexpr Step Steps[] = {
        {"03/05", LangID::CLRound16_1, SoundId::Q_SCHEDULE, [](ChampionFX& fx) { return fx.Flash(); }},
        {"03/12", LangID::CLRound16_2, SoundId::Q_ADVANCE, [](ChampionFX& fx) { return fx.FlashTogether1(true); }},
        {"04/08", LangID::CLRound8_1, SoundId::Q_SCHEDULE, [](ChampionFX& fx) { return fx.FlashTogether2(false); }},
        {"04/15", LangID::CLRound8_2, SoundId::Q_ADVANCE, [](ChampionFX& fx) { return fx.FlashTogether2(true); }},
        {"05/07", LangID::CLRoundBan_1, SoundId::Q_SCHEDULE, [](ChampionFX& fx) { return fx.FlashTogether3(false); }},
        {"05/14", LangID::CLRoundBan_2, SoundId::Q_ADVANCE, [](ChampionFX& fx) { return fx.FlashTogether3(true); }},
        {"06/16", LangID::CLRoundJuesai_1, SoundId::Q_SCHEDULE,
         [](ChampionFX& fx) { return fx.FlashTogetherCenter(); }},
        {"06/22", LangID::CLRoundJuesai_2, SoundId::Q_ADVANCE, nullptr},
    };
    // Only the exact day matches, in any year: "03/06" finds no step, and Play returns before it
    // touches the title or the ties.
    const std::string today = TimeStamp::GetUnixTimeString(GameTime::NowTime, "MM/dd");
    const Step* step = std::ranges::find(Steps, today, &Step::Date);
    if (step == std::end(Steps)) return false;

    title->SetText(Lang::Get(step->Title));
    PlaySound(step->Sound);
    Init();
    return step->Reveal && StartRoutine(step->Reveal(*this));
}

void ChampionFX::Init() {
    HidButton();
    Each(TiesOf({&GetObject()}), &CLEItemFX::Init);
}

void ChampionFX::HidButton() {
    // The button and its text are both optional, and each is tested for itself.
    if (btn) {
        btn->SetActive(false);
        Transparency::SetAlpha(*btn->GetObject().GetComponent<Image>(), 0);
    }
    if (btnText) Transparency::SetAlpha(*btnText, 0);
}

void ChampionFX::ShowButton() {
    if (btn) {
        btn->SetActive(true);
        Tweens::Fade(*btn->GetObject().GetComponent<Image>(), 1, 0.3f);
    }
    if (btnText) Tweens::Fade(*btnText, 1, 0.3f);
}

void ChampionFX::Finish() {
    ShowButton();
    if (onFinished) onFinished();
}

// The ties come in from the outside inwards, and then their dates.
Routine ChampionFX::Animation0() {
    const Ties rounds[] = {TiesOf({top1, bottom1}), TiesOf({top2, bottom2}), TiesOf({top3, bottom3}), TiesOf({center})};
    for (const Ties& round : rounds) {
        Each(round, &CLEItemFX::Play);
        // Four rounds at 0.1 s and the wait below put the dates 0.5 s after the first ties.
        co_await WaitForSeconds{0.1};
    }
    co_await WaitForSeconds{0.1};
    Each(TiesOf({&GetObject()}), &CLEItemFX::DateFX);
}

// The draw of the first round: a flash runs clockwise round the bracket.
Routine ChampionFX::Flash() {
    co_await Animation0();
    for (const bool upper : {true, false}) {
        Ties half = TiesOf({upper ? top1 : bottom1});
        // The lower half runs backwards with the right badge leading, which closes the circle if
        // the template lists the ties from left to right.
        if (!upper) std::ranges::reverse(half);
        for (const auto& tie : half) {
            tie->Flash(upper);
            co_await WaitForSeconds{0.08};
        }
    }
    co_await WaitForSeconds{0.5};
    Each(TiesOf({top1, bottom1}), &CLEItemFX::FirstScoreFX);
    co_await WaitForSeconds{0.1};
    Finish();
}

Routine ChampionFX::FlashTogether1(bool advance) {
    return RevealRound(TiesOf({top1, bottom1}), {}, advance, 0.2f);
}

Routine ChampionFX::FlashTogether2(bool advance) {
    return RevealRound(TiesOf({top2, bottom2}), TiesOf({top1, bottom1}), advance, 0.25f);
}

Routine ChampionFX::FlashTogether3(bool advance) {
    return RevealRound(TiesOf({top3, bottom3}), TiesOf({top1, bottom1, top2, bottom2}), advance, 0.3f);
}

// The ties are taken by value because the routine outlives the call that starts it; references to
// the callers' temporaries would dangle at the first wait.
Routine ChampionFX::RevealRound(Ties round, Ties earlier, bool advance, float cloneScale) {
    // The outcome must be hidden before the entrance, or the badges would come in with the winner
    // already marked.
    if (advance) {
        Each(round, &CLEItemFX::SetNextIcon);
        Each(round, &CLEItemFX::DOWhite);
    }
    co_await Animation0();

    Each(earlier, &CLEItemFX::ResultLine);
    Each(round, &CLEItemFX::FlashTogether);
    // Covers the longest flash, the right badge's, which dims from 0.4 s to 1 s.
    co_await WaitForSeconds{1};

    Each(earlier, &CLEItemFX::FirstScoreFadeIn);
    Each(earlier, &CLEItemFX::SecondScoreFadeIn);
    if (advance) {
        // On an advance day the first leg is already known and just fades in, while the second
        // counts up.
        Each(round, &CLEItemFX::FirstScoreFadeIn);
        Each(round, &CLEItemFX::SecondScoreFX);
        // The count stands at its final value after 0.75 s, so the score is readable before the
        // colours name the winner.
        co_await WaitForSeconds{1};
        Each(round, &CLEItemFX::RecoverColor);
        // Longer than the 0.5 s tint. With no wait both badges would still be white and both would
        // move on.
        co_await WaitForSeconds{0.6};
        Each(round, &CLEItemFX::CloneIconAndMove, cloneScale);
    } else {
        Each(round, &CLEItemFX::FirstScoreFX);
    }
    co_await WaitForSeconds{0.1};
    // Reports while the last tweens are still running.
    Finish();
}

Routine ChampionFX::FlashTogetherCenter() {
    co_await Animation0();
    // The earlier rounds show their results without a count; only the final counts up.
    for (const auto& tie : TiesOf({top1, bottom1, top2, bottom2, top3, bottom3})) {
        tie->ResultLine();
        tie->FirstScoreFadeIn();
        tie->SecondScoreFadeIn();
    }
    for (const auto& tie : TiesOf({center})) {
        tie->FlashTogether();
        tie->FirstScoreFX();
        tie->SecondScoreFX();
    }
    co_await WaitForSeconds{0.1};
    Finish();
}

// Keeps the order of the groups given, and within a group the order of the lookup, on which the
// running flash of Flash depends.
ChampionFX::Ties ChampionFX::TiesOf(std::initializer_list<SceneObject*> groups) {
    Ties ties;
    for (const SceneObject* group : groups) {
        std::ranges::copy(group->GetComponentsInChildren<CLEItemFX>(), std::back_inserter(ties));
    }
    return ties;
}
