/*
 * Runs the tutorial as a chain of steps, each started by StartTutorial from the id in Properties.
 * Text steps go through RunTextStep: a tap raises _index and starts the same step again, which
 * shows the next box or, past the last, saves the step and runs its follow-up. That follow-up
 * chains to another step, hides the panel or posts an event. The next-button and training steps
 * switch the general tap button off and wait for their own. Running tweens are held in four
 * handles, so that hiding the panel or giving it a new step can stop them.
 */
#include "ui/shell/tutorial/TutorialUI.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/TimeStamp.h"
#include "game/save/TutorialManager.h"
#include "services/game-layer/analytics/AppEventConst.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "ui/widgets/utilities/AnimationUtil.h"

using namespace engine;
using TutorialEnums::TutorialId;

namespace {

constexpr float ShadeAlpha = 0.2f;
constexpr double SecondsBetweenTaps = 0.5;
constexpr float SecondsPerLetter = 0.05f;
constexpr std::string_view Ellipsis = "...";

void ReportStart(TutorialId id) {
    const int number = static_cast<int>(id);
    const auto name = TutorialEnums::NameOf(id);
    // An id without a name is reported under its number, with an empty description.
    Narvo::SDK::AppEventManager::Instance().CompleteGuide(
        name.value_or(std::to_string(number)),
        {{"guide_int_id", number}, {"guide_desc", name ? AppEventConst::GuideDesc(id) : ""}});
}

std::string StoryText(int id) {
    return Lang::Get(id, {{"UserName", "<color=\"#00FF00\">" + AsTyped(User::Instance().Name()) + "</color>"}});
}

void Post(const char* event, TutorialId id) {
    Narvo::EventManager::Instance().Dispatch(event, id);
}

}  // namespace

void TutorialUI::WhenCreated() {
    // The arrow's tween moves it, so the resting place is noted here for StartTrainTutorial to
    // restore.
    _trainArrowPos = trainArrow->AnchoredPosition();
}

void TutorialUI::AddListeners() {
    OnTap(btn, {this, &TutorialUI::OnClick}, NoSound);
    OnTap(nextBtn, {this, &TutorialUI::OnNext}, NoSound);
    OnTap(trainBtn, {this, &TutorialUI::OnTrainUIOpen}, NoSound);
}

void TutorialUI::OnPropertiesSet() {
    // Tweens left from an earlier step would otherwise go on moving the widgets that the new step
    // sets up.
    StopAnimations();
    ChainTo(Properties->tutorialId);
}

void TutorialUI::WhileHiding() {
    StopAnimations();
}

void TutorialUI::StopAnimations() {
    // A Tween is a handle, so killing the copies in this list stops the running tweens themselves.
    for (const Tween& tween : {_stage, _typing, _nextArrowTween, _trainArrowTween}) tween.Kill();
}

// Moves to another step within the open panel. The id goes into Properties because later taps and
// saves read it there, and _index must return to 1: after the three boxes of ClubEnter it stands
// at 4.
void TutorialUI::ChainTo(TutorialId id) {
    Properties->tutorialId = id;
    _index = 1;
    StartTutorial(id);
}

// Called for a step's opening and again for each tap that counts, so the text steps rely on _index
// to tell how far they are.
void TutorialUI::StartTutorial(TutorialId id) {
    Log::Info("引导 StartTutorial , StartTutorial : {}", static_cast<int>(id));
    switch (id) {
        case TutorialId::Train:
        case TutorialId::RoutineTrain: StartTrainTutorial(id); break;
        case TutorialId::GameStart: StartFirstTutorial(); break;
        case TutorialId::ClubEnter: StartClubEnterTutorial(); break;
        case TutorialId::NextBtn: StartNextBtnTutorial(); break;
        case TutorialId::TrainMessage: StartTrainMessageTutorial(); break;
        case TutorialId::BattleStart: StartBattleStartTutorial(); break;
        case TutorialId::BattleEnd: StartBattleEndTutorial(); break;
        case TutorialId::TutorialEnd: StartEndTutorial(); break;
    }
    ReportStart(id);
}

void TutorialUI::OnClick() {
    // After a tap at 10.0 seconds, one at 10.4 is dropped and one at 10.5 counts. Dropped taps
    // don't set the time, so they don't lengthen the wait.
    if (Clock::RealTime() - _lastClickTimeSec < SecondsBetweenTaps) return;
    NextTutorial();
    _lastClickTimeSec = Clock::RealTime();
}

void TutorialUI::NextTutorial() {
    ++_index;
    StartTutorial(Properties->tutorialId);
}

void TutorialUI::StartFirstTutorial() {
    Log::Info("index : {}", _index);
    const auto signWithFirstClub = [this] {
        Hide();
        User::Instance().ClubManager->FirstGiveClub();
    };
    // The follow-up runs when the text frame has closed. It fades the shade out first, and hides
    // the panel and gives the club only when that is done.
    RunTextStep(
        {{LangID::TutorialLang1_1},
         {LangID::TutorialLang1_2, LangID::TutorialLang1_3},
         {LangID::TutorialLang1_4},
         {LangID::TutorialLang1_5}},
        [this, signWithFirstClub] { _stage = Tweens::Fade(*background, 0, 0.5f).OnComplete(signWithFirstClub); });
}

void TutorialUI::StartClubEnterTutorial() {
    RunTextStep({{LangID::TutorialLang2_1, LangID::TutorialLang2_2},
                 {LangID::TutorialLang2_3, LangID::TutorialLang2_4},
                 {LangID::TutorialLang2_5}},
                [this] { ChainTo(TutorialId::NextBtn); });
}

void TutorialUI::StartTrainMessageTutorial() {
    RunTextStep({{LangID::TutorialLang3_1, LangID::TutorialLang3_2}, {LangID::TutorialLang3_3}}, [this] {
        Hide();
        // The next step needs no overlay, as it merely posts an event, so it can be started after
        // hiding.
        ChainTo(TutorialId::BattleStart);
    });
}

void TutorialUI::StartBattleStartTutorial() {
    Post("TutorialCheckForBeginner", TutorialId::BattleStart);
}

void TutorialUI::StartBattleEndTutorial() {
    RunTextStep({{LangID::TutorialLang4_1, LangID::TutorialLang4_2}}, [this] {
        Hide();
        Post("TutorialCheckForBeginner", TutorialId::BattleEnd);
    });
}

void TutorialUI::StartEndTutorial() {
    RunTextStep({{LangID::TutorialLang5_1},
                 {LangID::TutorialLang5_2, LangID::TutorialLang5_3, LangID::TutorialLang5_4},
                 {LangID::TutorialLang5_5, LangID::TutorialLang5_6}},
                [this] { Hide(); });
}

// With three boxes, _index 1 opens the frame and types the first, 2 and 3 type the others at once,
// and 4 takes the closing branch.
void TutorialUI::RunTextStep(const std::vector<Box>& boxes, Tween::Callback afterwards) {
    // A tap in mid-typing drops the rest of that box and goes straight on; the text isn't
    // completed first.
    _typing.Kill();
    continueText->SetColor(Color::White.WithAlpha(0));
    tutorialText->SetActive(false);

    if (_index == 1) {
        // Taps count once the frame is open; an earlier one would skip the first box unread.
        btn->SetInteractable(false);
        // The first box is captured by copy, because the callers pass a temporary list that is
        // gone by the time the frame is open.
        _stage = ShowNormal().OnComplete([this, first = boxes.front()] {
            btn->SetInteractable(true);
            ShowText(first);
        });
    } else if (_index <= std::ssize(boxes)) {
        ShowText(boxes[static_cast<std::size_t>(_index - 1)]);
    } else {
        // Another tap during the closing would raise _index again, and save the step and start its
        // follow-up twice.
        btn->SetInteractable(false);
        // Saved before the follow-up, which may chain on and put another id into Properties.
        TutorialManager::Instance().Save(Properties->tutorialId);
        _stage = BlueBackOut().OnComplete(std::move(afterwards));
    }
}

Tween TutorialUI::ShowNormal() {
    ShowGroup(normalGo);
    background->SetAlpha(0);
    blueTextBack->SetScale({1, 0});
    return Sequence(*this)
        .Append(Tweens::Fade(*background, ShadeAlpha, 0.5f))
        .Append(Tweens::ScaleY(*blueTextBack, 1, 0.3f).SetEase(Ease::OutQuint));
}

Tween TutorialUI::BlueBackOut() {
    return Tweens::ScaleY(*blueTextBack, 0, 0.3f).SetEase(Ease::OutQuint);
}

// Lays out the typing of the whole box in one sequence. While it is being built, typed gathers the
// text that will already stand on screen when each piece begins.
void TutorialUI::ShowText(const Box& box) {
    tutorialText->SetActive(true);
    tutorialText->SetText("");
    PlaySound(SoundId::TUTORIAL_TEXT);

    const Sequence typing(*this);
    std::string typed;
    for (const int id : box) {
        if (!typed.empty()) typing.AppendInterval(0.2f);
        std::string text = StoryText(id);
        // A closing ellipsis is cut off here and typed by DoDotText at a slower pace. It also ends
        // the box, so ids after it are not typed.
        const bool dotted = text.ends_with(Ellipsis);
        if (dotted) text.resize(text.size() - Ellipsis.size());
        // The length is taken after decoding, so that a letter of several bytes counts once; ten
        // letters take half a second.
        DoText(typing, typed, text, SecondsPerLetter * static_cast<float>(Strings::Decode(text).size()));
        if (dotted) {
            DoDotText(typing, typed);
            break;
        }
    }
    _typing = typing.Append(Tweens::Fade(*continueText, 0.8f, 2));
}

void TutorialUI::DoText(const Sequence& typing, std::string& typed, const std::string& text, float seconds) {
    // Both strings are captured by value: the callback runs long after ShowText has returned, and
    // must show the text as it stood before this piece. Adding the piece to typed before the
    // capture would show it twice.
    const auto show = [this, typed, text](float share) {
        tutorialText->SetText(typed + Tweens::TypedPart(text, share));
    };
    typing.Append(Tweens::Value(*tutorialText, 0, 1, seconds, show).SetEase(Ease::Linear));
    typed += text;
}

void TutorialUI::DoDotText(const Sequence& typing, std::string& typed) {
    // Each dot waits 0.4 seconds and takes 0.1 to type, so the three need 1.5 seconds.
    for (std::size_t dot = 0; dot < Ellipsis.size(); ++dot) DoText(typing.AppendInterval(0.4f), typed, ". ", 0.1f);
}

void TutorialUI::StartNextBtnTutorial() {
    ShowGroup(nextBtnGo);
    background->SetAlpha(ShadeAlpha);
    // From here the step goes on through nextBtn alone, which is itself switched off until it has
    // fully appeared.
    btn->SetInteractable(false);
    desImage->SetAlpha(0);
    nextBtnArrow->SetColor(Color::White.WithAlpha(0));
    // An earlier run may have left the arrow away from its origin.
    nextBtnArrow->GetRect().SetAnchoredPosition({});
    nextBtn->GetRect().SetScale(0);
    nextBtn->SetInteractable(false);
    _stage = Sequence(*this)
                 .Append(Tweens::Scale(*nextBtn, 1, 0.5f))
                 .Append(Tweens::Fade(*desImage, 1, 0.5f))
                 .Join(Tweens::Fade(*nextBtnArrow, 1, 0.5f))
                 .OnComplete([this] {
                     nextBtn->SetInteractable(true);
                     _nextArrowTween = AnimationUtil::Arrow(*nextBtnArrow, 30, 10, 0.5f);
                 });
}

void TutorialUI::OnNext() {
    // Switched off at once, since a second tap would run the week again and call TimeManager's
    // Next twice.
    nextBtn->SetInteractable(false);
    _nextArrowTween.Kill();
    // Held in _stage, so hiding the panel before the callback stops the sequence with the step
    // unsaved.
    _stage = FlipThroughFirstWeek()
                 .AppendCallback([this] {
                     // No group is left on, so just the shade remains while it fades out, rests
                     // for a second and returns for the next message.
                     ShowGroup(nullptr);
                     TimeManager::Instance().Next();
                     TutorialManager::Instance().Save(TutorialId::NextBtn);
                 })
                 .Append(Tweens::Fade(*background, 0, 0.5f))
                 .AppendInterval(1)
                 .Append(Tweens::Fade(*background, ShadeAlpha, 0.5f))
                 .OnComplete([this] { ChainTo(TutorialId::TrainMessage); });
}

// Returns the sequence still open, for OnNext to append what follows the calendar.
Sequence TutorialUI::FlipThroughFirstWeek() {
    const auto firstDay = TimeStamp::GetDateTime(GameConst::FIRST_DAY_TICK.at(GameManager::Instance().Csv_Version));
    monthText->SetNumber(firstDay.Month);
    dateText->SetNumber(firstDay.Day);
    ShowGroup(&dateRT->GetObject());
    dateRT->GetRect().SetScale(0.5f);
    dateRT->SetAlpha(0);

    // The tween gives fractions, and rounding down keeps a day on show until the next is reached:
    // 3.9 still reads 3.
    const auto showDay = [this](float day) { dateText->SetNumber(FloorToInt(day)); };
    return Sequence(*this)
        .Append(Tweens::Scale(*dateRT, 1, 0.66f).SetEase(Ease::OutElastic))
        .Join(Tweens::Fade(*dateRT, 1, 0.66f))
        .Append(Tweens::Value(*dateText, 1, 7, 0.4f, showDay).SetEase(Ease::Linear))
        .AppendInterval(0.4f)
        .Append(Tweens::Scale(*dateRT, 2, 0.5f))
        .Join(Tweens::Fade(*dateRT, 0, 0.5f).SetEase(Ease::InOutQuint));
}

void TutorialUI::StartTrainTutorial(TutorialId id) {
    ShowGroup(trainGo);
    background->SetAlpha(ShadeAlpha);
    // Put back before the arrow starts, or a tween stopped half-way would shift its path.
    trainArrow->SetAnchoredPosition(_trainArrowPos);
    _trainArrowTween = AnimationUtil::Arrow(*trainArrow, 30, 10, 0.5f);
    btn->SetInteractable(false);
    TrainTextGo->SetActive(id == TutorialId::Train);
    TrainRoutineTextGo->SetActive(id == TutorialId::RoutineTrain);
    // The training screen records the other step, once its points are placed.
    if (id == TutorialId::Train) TutorialManager::Instance().Save(id);
}

void TutorialUI::OnTrainUIOpen() {
    Hide();
    Post("TutorialTrigger", Properties->tutorialId);
}

// Compares addresses, so a null group matches none and turns them all off. A new group must join
// this list, or it would stay on beside the others.
void TutorialUI::ShowGroup(const SceneObject* group) {
    for (SceneObject* each : {normalGo.Get(), nextBtnGo.Get(), trainGo.Get(), &dateRT->GetObject()}) {
        each->SetActive(each == group);
    }
}
